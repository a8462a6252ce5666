/*
 * Checks the facade through which a host drives the preset browser: view modes, selection,
 * navigation and model settings go in, and a listener hears what the controller signals. Most
 * tests build a scene with a browser, put a facade over it, call the facade or emit the
 * controller's signals by hand, and then compare logs or the state of the views. The listener and
 * the scene's browser keep logs that are emptied when taken, so each comparison covers just the
 * steps since the last take. The last test runs over a plain catalogue, where the facade has no
 * adapter to pass things to.
 */
#include "ViewsFixture.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/IVXPreferences.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/presets/facade/IVxPresetBrowserListener.h>
#include <vxwidgets/presets/facade/VeskPresetBrowserFacade.h>

#include "../kvr/PresetCatalogue.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>

namespace {

using Test::ViewsScene;

class Preferences : public IVXPreferences
{
public:
    void synchronize() override {}
    void setInt(const QString& inKey, int inValue) override { values[inKey] = inValue; }
    // A missing key leaves ioValue as it was, so whatever the caller put there beforehand serves
    // as the default.
    void getInt(const QString& inKey, int& ioValue) override
    {
        if (values.contains(inKey))
            ioValue = values[inKey];
    }
    QHash<QString, int> values;
};

/// Notes each call as one line.
class Listener : public IVxPresetBrowserListener
{
public:
    void presetActivated(IVxPresetBrowser* inBrowser, const std::string& inUuid, bool inDoubleClicked) override
    {
        QVERIFY(inBrowser);
        calls << QStringLiteral("activated %1 %2").arg(QString::fromStdString(inUuid)).arg(inDoubleClicked);
    }
    void modifierKeyEvent(int inEvent) override { calls << QStringLiteral("modifier %1").arg(inEvent); }
    void masterOpacityUndo(float inOld, float inNew) override
    {
        calls << QStringLiteral("opacity %1 %2").arg(inOld).arg(inNew);
    }
    void presetHovered(const std::string& inUuid, bool inInSelection, int inModifiers) override
    {
        calls << QStringLiteral("hovered %1 %2 %3")
                     .arg(QString::fromStdString(inUuid))
                     .arg(inInSelection)
                     .arg(inModifiers);
    }
    void browserLeft() override { calls << "left"; }
    void browserEntered() override { calls << "entered"; }

    QStringList take() { return std::exchange(calls, {}); }
    QStringList calls;
};

/// A facade over a scene's browser, released with the test.
struct Facade
{
    Facade(ViewsScene& inScene, IVXPreferences* inPreferences)
        : facade(new VeskPresetBrowserFacade(inScene.browser.get(), inPreferences))
    {
    }
    // Gives back the reference that new left with this object. The tests declare a Facade after
    // its scene, so it is released before the browser it points to goes.
    ~Facade() { facade->Release(); }
    VeskPresetBrowserFacade* operator->() const { return facade; }
    VeskPresetBrowserFacade* facade;
};

} // namespace

class FacadeTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void viewAndColumnModesGoToThePreferences()
    {
        ViewsScene scene;
        const auto preferences = makeRef<Preferences>();
        Facade facade(scene, preferences.get());
        facade->SetListView();
        QCOMPARE(preferences->values.value("ViewMode"), 1);
        QVERIFY(scene.views().isListMode());
        QCOMPARE(facade->GetViewMode(), 1);
        facade->SetThumbnailView();
        QCOMPARE(facade->GetViewMode(), 0);
        QVERIFY(!scene.views().isListMode());
        facade->SetColumnMode(3);
        QCOMPARE(preferences->values.value("LastBrowserColumnMode"), 3);
        QCOMPARE(facade->GetColumnMode(), 3);

        // Without preferences the views still switch.
        Facade bare(scene, nullptr);
        // The first facade put the scene back to thumbnails, so list mode here can only come from
        // this call. GetViewMode still answers 0 below, with no preferences to hold the mode.
        bare->SetListView();
        QVERIFY(scene.views().isListMode());
        QCOMPARE(bare->GetViewMode(), 0);
    }

    void oneListenerHearsTheController()
    {
        ViewsScene scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        Facade facade(scene, nullptr);
        Listener first, second;
        facade->AddListener(&first);
        facade->AddListener(&second);
        // Taking the first listener away after the second came must not cut off the second. The
        // first one's log has to stay empty through the signals that follow.
        facade->RemoveListener(&first);
        VeskPresetBrowserController& controller = scene.controller();
        const VXExploreKey film = ViewsScene::key(scene.film);
        const QString uuid = QString::fromStdString(scene.film);

        Q_EMIT controller.activateItemSignal(film);
        Q_EMIT controller.activateItemSignal(VXExploreKey());
        Q_EMIT controller.doubleClickPreviewSignal(film);
        QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        Q_EMIT controller.KeyPressed(&other);
        Q_EMIT controller.KeyPressed(&altDown);
        Q_EMIT controller.KeyReleased(&altUp);
        Q_EMIT controller.newMasterOpacityUndoSignal(0.5f, 0.25f);
        Q_EMIT controller.enterBrowserSignal();
        Q_EMIT controller.leaveBrowserSignal();
        // Nine signals give seven lines: the empty key and the A key are dropped. The flag after
        // the uuid is 0 for an activation and 1 for a double-click preview, and Alt gives 3 when
        // pressed and 4 when released.
        QCOMPARE(second.take(), (QStringList{"activated " + uuid + " 0", "activated " + uuid + " 1", "modifier 3",
                                             "modifier 4", "opacity 0.5 0.25", "entered", "left"}));
        QVERIFY(first.calls.isEmpty());

        // A category is not reported; a preset is, with whether it is selected.
        Q_EMIT controller.hoverItemSignal(ViewsScene::key(scene.looks));
        Q_EMIT controller.hoverItemSignal(film);
        scene.views().openCategory(ViewsScene::key(scene.looks));
        // The test waits for film to be in the grid before selecting it there. The hover before
        // this is noted with 0 for not selected, the one after the selection with 1.
        QVERIFY(QTest::qWaitFor([&] { return scene.controller().gridKeysContains(film, true); }));
        facade->selectPresetNoEmit(scene.film);
        Q_EMIT controller.hoverItemSignal(film);
        QCOMPARE(second.take(), (QStringList{"hovered " + uuid + " 0 0", "hovered " + uuid + " 1 0"}));

        // Alt held over the grid: pressed, hovered with it, and let go.
        QTest::keyPress(scene.browser->view(), Qt::Key_Alt, Qt::AltModifier);
        Q_EMIT controller.hoverItemSignal(film);
        QTest::keyRelease(scene.browser->view(), Qt::Key_Alt, Qt::NoModifier);
        // The test sends the press of Alt twice, as a modifier and as the key.
        const QStringList withAlt = second.take();
        QCOMPARE(withAlt.first(), "modifier 3");
        // The 1 stands for selected and the 3 is the number that pressing Alt reports; without Alt
        // the hovers above ended in 0.
        QVERIFY(withAlt.contains("hovered " + uuid + " 1 3"));
        QCOMPARE(withAlt.last(), "modifier 4");

        facade->RemoveListener(&second);
        Q_EMIT controller.activateItemSignal(film);
        QVERIFY(second.calls.isEmpty());
    }

    void aPresetSelectedByTheHostReplacesTheOneSelected()
    {
        ViewsScene scene;
        QVERIFY(Test::showAndActivate(*scene.browser));
        Facade facade(scene, nullptr);
        Listener listener;
        facade->AddListener(&listener);
        VeskPresetBrowserController& controller = scene.controller();
        scene.views().openCategory(ViewsScene::key(scene.looks));
        const VXExploreKey film = ViewsScene::key(scene.film);
        const VXExploreKey warm = ViewsScene::key(scene.warm);
        QVERIFY(QTest::qWaitFor([&] { return controller.gridKeysContains(film, true); }));
        QSignalSpy changed(&controller, &VeskBrowserController::browseItemSelectionChanged);

        // film and then warm checks that the selection is replaced and not added to; warm a second
        // time checks that selecting the selected preset does not clear it.
        for (const VXExploreKey& preset : {film, warm, warm}) {
            facade->selectPresetNoEmit(VXNDModelAdapter::keyToUuid(preset));
            QCOMPARE(controller.selectionKeys(), std::vector{preset});
            QCOMPARE(controller.mostSelectedKey(), preset);
        }
        // The host made these selections itself, so neither the controller's signal nor a listener
        // call echoes them back.
        QCOMPARE(changed.count(), 0);
        QVERIFY(listener.calls.isEmpty());
    }

    void displayStateAndBackSteps()
    {
        ViewsScene scene;
        const std::string outdoor = scene.store.addCategory("Outdoor", scene.looks);
        const std::string alpine = scene.store.addCategory("Alpine", outdoor);
        scene.store.addPreset("Snow", alpine);
        QVERIFY(Test::showAndActivate(*scene.browser));
        Facade facade(scene, nullptr);
        QCOMPARE(facade->presetBrowserDisplayState(), IVxPresetBrowser::kPresetBrowserViewStateCategories);

        scene.views().openCategory(ViewsScene::key(scene.looks));
        QVERIFY(scene.showsContainer(scene.looks));
        QCOMPARE(facade->presetBrowserDisplayState(), IVxPresetBrowser::kPresetBrowserViewStateTopLevelCategory);
        for (const std::string& deeper : {outdoor, alpine}) {
            scene.controller().openCategory(ViewsScene::key(deeper));
            QVERIFY(scene.showsContainer(deeper));
        }
        // In Alpine, two levels below Looks, the state reads Categories, the same as with nothing
        // open, so the state alone does not tell the two apart.
        QCOMPARE(facade->presetBrowserDisplayState(), IVxPresetBrowser::kPresetBrowserViewStateCategories);

        scene.browser->take();
        facade->showTopLevelCategories();
        const QStringList steps = scene.browser->take();
        // The log was emptied before the call, so these are its own steps back. It may take
        // several, but has to stop within 11, with the current container equal to the top open
        // one.
        QVERIFY(!steps.isEmpty() && steps.size() <= 11);
        QCOMPARE(scene.controller().getCurrentContainer(), scene.controller().getTopOpenContainer());

        facade->showCategory("Looks");
        facade->showCategories();
        // The earlier take emptied the log, so showCategory noted nothing and showCategories a
        // single step back.
        QCOMPARE(scene.browser->take(), QStringList{"back"});
    }

    void theModelsShareGoesToTheAdapter()
    {
        ViewsScene scene;
        Facade facade(scene, nullptr);
        QVERIFY(Test::showAndActivate(*scene.browser));
        scene.views().openCategory(ViewsScene::key(scene.looks));
        QVERIFY(QTest::qWaitFor([&] { return scene.controller().sortedKeys().size() == 2; }));
        facade->setPluginFilter({"plug-in"});
        std::vector<std::string> filter{"stale"};
        facade->getPluginFilter(filter);
        QCOMPARE(filter, std::vector<std::string>{"plug-in"});
        const auto preset = VXRef<VXNDPresetWrapper>::adopt(facade->getPresetCopy(scene.warm));
        QVERIFY(preset);
        QCOMPARE(preset->name(), "Warm");
        QVERIFY(facade->doesBrowserSupportThumbs());
        facade->setDoesBrowserSupportThumbs(false);
        QVERIFY(!facade->doesBrowserSupportThumbs());

        QImage placeholder(8, 8, QImage::Format_RGB32);
        // A new QImage has undefined pixels and QImage compares by content, so the image is filled
        // to give the comparison below a fixed value.
        placeholder.fill(Qt::red);
        facade->setPlaceholderImage(placeholder);
        QImage stored;
        scene.adapter->getPlaceholderImage(stored);
        QCOMPARE(stored, placeholder);
    }

    void withoutAnAdapterTheModelsShareIsEmpty()
    {
        Test::PresetCatalogue catalogue;
        catalogue.addCategory("Looks");
        VeskPresetBrowser browser;
        browser.setController(new VeskPresetBrowserController(2, browser.view(), &catalogue, false, &browser));
        browser.addModel(&catalogue, VeskGroupButtonsWidget::Presets, false, false, {}, {});
        // Held as a plain pointer and not in a Facade, because the test counts the references
        // itself. The QPointer turns null once the object is destroyed, which is how the end of
        // its life is seen.
        auto* facade = new VeskPresetBrowserFacade(&browser, nullptr);
        QPointer<QObject> watch(facade);
        std::vector<std::string> filter{"stale"};
        facade->setPluginFilter({"plug-in"});
        facade->getPluginFilter(filter);
        // Without an adapter the filter set just before is not kept, and the stale entry is
        // cleared, so the caller gets an empty vector and not its own old contents.
        QVERIFY(filter.empty());
        QVERIFY(!facade->getPresetCopy("p0"));
        facade->ClearProcessing();
        facade->setPlaceholderImage(QImage());

        // Counted: the last reference destroys it.
        facade->AddRef();
        // The count goes from 1 to 2 with AddRef, back to 1 here, where the facade has to survive,
        // and to 0 with the second Release.
        facade->Release();
        QVERIFY(watch);
        facade->Release();
        QVERIFY(!watch);
    }
};

VX_TEST_SUITE(FacadeTest)
#include "FacadeTest.moc"
