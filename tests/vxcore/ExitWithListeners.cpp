// A host that keeps a listener in a static of its own, made at load before any of the library's services, and that
// ends normally: the static is destroyed after the services, and still leaves its service then. The program fails on
// a crash, under the address sanitizer on any use of a service that is gone, and when the listener was never heard.
//
//     test_vxcore_exit shortcuts|catalogue|presets|previews|models

#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/ml/VXCoreMLInferenceService.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QSemaphore>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

/// Something that a host keeps for as long as the process runs. heard() waits until its service has reached it.
class Holder
{
public:
    virtual ~Holder() = default;
    virtual bool heard() = 0;
};

/// As the hosting guide's ActionShortcuts: it joins the manager when made and leaves it when destroyed.
class ShortcutHolder : public Holder, public IVXShortcutManagerListener
{
public:
    ShortcutHolder() { VXShortcutManager::instance()->addListener(this); }
    ~ShortcutHolder() override { VXShortcutManager::instance()->removeListener(this); }

    void keySequenceChanged(const QKeySequence&, const QKeySequence&) override { ++mChanges; }

    bool heard() override
    {
        VXShortcutManager::instance()->setKeySequence(VX9::ShortcutKey::ToolCrop, QKeySequence(Qt::CTRL | Qt::Key_F9));
        return mChanges > 0;
    }

private:
    int mChanges = 0;
};

template <typename Message>
class Follower : public IVXMessageBusListener<Message>
{
public:
    void message(const std::vector<Message>&) override { mHeard.release(); }

    bool waitUntilHeard() { return mHeard.tryAcquire(1, 10'000); }

private:
    QSemaphore mHeard;
};

class CatalogueHolder : public Holder
{
public:
    CatalogueHolder()
    {
        VXExploreService::startup();
        VXExploreService::sharedInstance()->addListener(mFollower.get(), 10);
    }
    ~CatalogueHolder() override
    {
        if (VXExploreService* catalogue = VXExploreService::sharedInstance())
            catalogue->removeListener(mFollower.get(), true);
    }

    bool heard() override
    {
        VXExploreService::sharedInstance()->announceChange({});
        return mFollower->waitUntilHeard();
    }

private:
    VXRef<Follower<_VXExploreServiceChange>> mFollower = makeRef<Follower<_VXExploreServiceChange>>();
};

class PresetHolder : public Holder
{
public:
    PresetHolder() { presets()->addListener(mFollower.get()); }
    ~PresetHolder() override { presets()->removeListener(mFollower.get()); }

    bool heard() override
    {
        const QTemporaryDir folder;
        presets()->open(folder.path());
        return mFollower->waitUntilHeard();
    }

private:
    static VXRef<VXNDService> presets() { return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef()); }

    VXRef<Follower<VXNDServiceMsg>> mFollower = makeRef<Follower<VXNDServiceMsg>>();
};

class PreviewHolder : public Holder
{
public:
    PreviewHolder()
    {
        VXPreviewSvc::startup();
        mSubscription = VXPreviewSvc::instance()->subscribeInline([](const VXPreviewResult&) {});
    }
    ~PreviewHolder() override
    {
        if (const std::shared_ptr<VXPreviewSvc> previews = VXPreviewSvc::instance())
            previews->clearProcessingByClient(mSubscription.clientID());
        mSubscription.close();
    }

    bool heard() override { return mSubscription.clientID() != 0; }

private:
    VXPreviewSubscription mSubscription;
};

class ModelHolder : public Holder
{
public:
    ModelHolder()
    {
        VXCoreMLInferenceService::sharedInstance()->addModelsDiscoveredCallback([this](const void*) { ++mCalls; },
                                                                                this);
    }
    ~ModelHolder() override { VXCoreMLInferenceService::sharedInstance()->removeModelsDiscoveredCallback(this); }

    bool heard() override
    {
        VXCoreMLInferenceService::sharedInstance()->addManifest({});
        return mCalls > 0;
    }

private:
    int mCalls = 0;
};

const std::map<std::string, std::function<std::unique_ptr<Holder>()>> kHolders{
    {"shortcuts", [] { return std::make_unique<ShortcutHolder>(); }},
    {"catalogue", [] { return std::make_unique<CatalogueHolder>(); }},
    {"presets", [] { return std::make_unique<PresetHolder>(); }},
    {"previews", [] { return std::make_unique<PreviewHolder>(); }},
    {"models", [] { return std::make_unique<ModelHolder>(); }},
};

std::unique_ptr<Holder> sHolder;

} // namespace

int main(int argc, char* argv[])
{
    const auto holder = argc == 2 ? kHolders.find(argv[1]) : kHolders.end();
    if (holder == kHolders.end()) {
        std::fputs("Name one of: shortcuts catalogue presets previews models\n", stderr);
        return EXIT_FAILURE;
    }
    // No application object either, whose end would shut some services down: they are left running, as a host that
    // never shuts them down leaves them.
    sHolder = holder->second();
    if (!sHolder->heard()) {
        std::fprintf(stderr, "The %s listener heard nothing\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
