#pragma once

#include <support/PresetStore.h>

#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/controls/buttons/VeskGroupButtonsWidget.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>

#include <QTest>

#include <memory>

namespace Test {

/// A preset browser that notes what its faces hand on to it, and answers for the quick view as told.
class LoggingBrowser : public VeskPresetBrowser
{
public:
    bool needsFavoriteIcon(const VXExploreKey& inKey) override
    {
        log << "favorite icon " + QString::fromStdString(inKey.value());
        return true;
    }
    void toggleFavorite(const VXExploreKey& inKey) override
    {
        log << "toggle " + QString::fromStdString(inKey.value());
    }
    bool isQvbAvailable() override
    {
        log << "qvb available";
        return true;
    }
    void onSubviewShowQvb(const VXExploreKey& inKey) override { log << "qvb " + QString::fromStdString(inKey.value()); }
    void onClickedBack() override
    {
        log << "back";
        VeskPresetBrowser::onClickedBack();
    }

    QStringList take() { return std::exchange(log, {}); }

    QStringList log;
};

/// The store's categories "Looks" and "Portraits" with a few presets, a browser over them as a host assembles it, on
/// the tab it is given; tab 0 leaves the browser without an addModel(), so that no tab is current.
struct ViewsScene
{
    explicit ViewsScene(int inTab = VeskGroupButtonsWidget::Presets)
    {
        auto params = makeRef<VeskBrowserPreviewParams>();
        QImage pixels(64, 48, QImage::Format_RGB32);
        pixels.fill(Qt::darkCyan);
        params->setBaseImage(makeRef<__VXImage>(pixels).get());
        adapter->setPhotoThumbnail(params.get(), {}, false);
        browser->setController(
            new VeskPresetBrowserController(2, browser->view(), adapter.get(), false, browser.get()));
        browser->activate();
        if (inTab != 0)
            browser->addModel(adapter.get(), inTab, false, false, {}, {});
        browser->resize(320, 480);
    }

    ~ViewsScene()
    {
        browser.reset();
        adapter.reset();
    }

    VeskPresetBrowserController& controller() const { return *browser->controller(); }
    VeskPresetBrowserViewController& views() const { return *browser->presetBrowserViewController(); }
    static VXExploreKey key(const std::string& inUuid) { return VXNDModelAdapter::uuidToKey(inUuid); }

    bool showsContainer(const std::string& inUuid) const
    {
        return QTest::qWaitFor([&] { return controller().getCurrentContainer() == key(inUuid); });
    }

    PresetStore store;
    std::string looks = store.addCategory("Looks");
    std::string portraits = store.addCategory("Portraits");
    std::string film = store.addPreset("Film", looks);
    std::string warm = store.addPreset("Warm", looks);
    std::string soft = store.addPreset("Soft", portraits);
    std::unique_ptr<VXNDModelAdapter> adapter = std::make_unique<VXNDModelAdapter>(nullptr);
    std::unique_ptr<LoggingBrowser> browser = std::make_unique<LoggingBrowser>();
};

} // namespace Test
