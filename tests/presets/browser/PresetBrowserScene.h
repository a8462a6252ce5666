#pragma once

#include <support/PresetStore.h>

#include <vxcore/presets/VXNDService.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/presets/browser/VeskKVRStackableViewController.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/menus/IVXPresetBrowserMenuContext.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>
#include <vxwidgets/theme/VeskPopupShadow.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace Test {

/// The host's side of the context menus: undoable changes go to an undo stack of its own; no host function is set,
/// so every entry runs the browser's own flow.
class MenuContext : public IVXPresetBrowserMenuContext
{
public:
    QWidget* parentWidget() override { return nullptr; }
    void pushUndoCommand(QUndoCommand* inCommand) override { undoStack.push(inCommand); }
    IVXPreferences* preferences() override { return nullptr; }
    bool isMenuItemEnabled(const QString&) override { return true; }
    ContextFunction deletePresetFunction() override { return {}; }
    PresetFunction updatePresetFunction() override { return {}; }
    PresetFunction usePresetFunction() override { return {}; }
    PresetFunction insertPresetFunction() override { return {}; }
    PresetFunction renamePresetFunction() override { return {}; }
    ContextFunction importPresetFunction() override { return {}; }
    PresetFunction exportPresetFunction() override { return {}; }
    ExportCategoryFunction exportCategoryFunction() override { return {}; }
    PresetFunction setCategoryPreviewFunction() override { return {}; }
    bool showUpdatePresetItem() override { return false; }

    QUndoStack undoStack;
};

/// Plays the user in the context menus that the code under test runs: each menu that pops up is noted by its entries,
/// then the entry that the script names is chosen, or the menu is closed when it names none.
class MenuScript : public QObject
{
public:
    explicit MenuScript(QStringList inChoices = {})
        : mChoices(std::move(inChoices))
    {
        connect(&mPoll, &QTimer::timeout, this, &MenuScript::poll);
        mPoll.start(5);
    }

    QList<QStringList> menus;
    /// Where each menu's card, its shadow left out, showed its top left corner.
    QList<QPoint> places;

private:
    void poll()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        QStringList texts;
        QAction* chosen = nullptr;
        const QString choice = mChoices.isEmpty() ? QString() : mChoices.takeFirst();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text();
            if (action->text() == choice)
                chosen = action;
        }
        menus << texts;
        const QMargins shadow = VeskPopupShadow::margins(menu);
        places << menu->pos() + QPoint(shadow.left(), shadow.top());
        // Chosen from the menu's own loop once this slot is done, as a click would.
        QMetaObject::invokeMethod(
            menu,
            [menu, chosen] {
                if (chosen) {
                    menu->setActiveAction(chosen);
                    QTest::keyClick(menu, Qt::Key_Return);
                } else {
                    menu->close();
                }
            },
            Qt::QueuedConnection);
    }

    QStringList mChoices;
    QTimer mPoll;
};

inline VXRef<VeskBrowserPreviewParams> samplePhotoParams()
{
    auto params = makeRef<VeskBrowserPreviewParams>();
    QImage pixels(64, 48, QImage::Format_RGB32);
    pixels.fill(Qt::darkCyan);
    params->setBaseImage(makeRef<__VXImage>(pixels).get());
    return params;
}

/// A preset browser over the shared store, assembled as a host does it. The store outlives every browser.
class BrowserOverStore
{
public:
    explicit BrowserOverStore(std::unique_ptr<VXNDModelAdapter> inAdapter = std::make_unique<VXNDModelAdapter>(nullptr))
        : adapter(std::move(inAdapter))
        , browser(std::make_unique<VeskPresetBrowser>())
    {
        adapter->setPhotoThumbnail(samplePhotoParams().get(), {}, false);
        browser->setController(
            new VeskPresetBrowserController(2, browser->view(), adapter.get(), false, browser.get()));
        browser->activate();
        browser->addModel(adapter.get(), VeskGroupButtonsWidget::Presets, false, false, {}, {});
        browser->resize(320, 560);
        browser->setMenuClientContext(context.get());
    }

    ~BrowserOverStore()
    {
        // The browser and its controller go before the model that they ask.
        browser.reset();
        adapter.reset();
    }

    VeskPresetBrowserController& controller() const { return *browser->controller(); }
    VeskPresetBrowserViewController& views() const { return *browser->presetBrowserViewController(); }
    int currentIndex() const { return views().stackableViewController()->currentViewId(); }
    VeskSearchEdit& searchEdit() const { return *browser->findChild<VeskSearchEdit*>("mSearchEdit"); }
    VeskKVRCategoryPhotoHeader& header() const
    {
        return *browser->findChild<VeskKVRCategoryPhotoHeader*>("mCategoryHeader");
    }
    static VXExploreKey key(const std::string& inUuid) { return VXNDModelAdapter::uuidToKey(inUuid); }

    /// Opens a category from the overview, as a click on its row does, and waits for its grid.
    bool openCategory(const std::string& inUuid)
    {
        views().openCategory(key(inUuid));
        return QTest::qWaitFor([&] { return controller().getCurrentContainer() == key(inUuid); });
    }

    /// The presets that the grid shows, by name, in its order.
    QStringList gridNames() const
    {
        QStringList names;
        for (const VXExploreKey& item : controller().sortedKeys())
            if (!adapter->isContainer(item))
                names << adapter->labelForItem(item, VeskBrowserLabelType::Name);
        return names;
    }

    VXRef<MenuContext> context = makeRef<MenuContext>();
    std::unique_ptr<VXNDModelAdapter> adapter;
    std::unique_ptr<VeskPresetBrowser> browser;
};

} // namespace Test
