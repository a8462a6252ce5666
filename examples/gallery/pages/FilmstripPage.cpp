#include "Page.h"
#include "samples/SamplePhotos.h"

#include <FolderController.h>
#include <FolderModel.h>
#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstrip.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripModel.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QBoxLayout>

#include <mutex>

namespace {

using namespace Gallery;

constexpr int kColumns = 6;

/// The gallery's folder browser, with the selection that filmstrips share.
class LeadingController : public FolderController
{
public:
    using FolderController::FolderController;

    void shareSelection()
    {
        const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
        mSelection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrimary, quintptr(this)}));
    }
};

/// Lets a filmstrip follow the folder browser: the strip shows the folder's photos with the browser's thumbnails.
class GridLeader : public IFilmstripLeader
{
public:
    GridLeader(FolderModel& inModel, LeadingController& inGrid)
        : mModel(inModel)
        , mGrid(inGrid)
    {
        QObject::connect(&inModel, &VeskBrowserModel::itemImageReadySignal, &inGrid, [this](VXExploreKey inKey) {
            if (IFilmstripFollower* follower = mFollower)
                follower->itemImageReady(inKey);
        });
        QObject::connect(&inGrid, &FolderController::folderChanged, &inGrid, [this] { reload(); });
    }

    void reload()
    {
        mResult.reset();
        if (VXExploreService* catalogue = VXExploreService::sharedInstance())
            catalogue->queryCopy(mGrid.folder(), {}, *mResult.out());
        if (mFollower)
            mFollower->reloadModel();
    }

    VXExploreResultView* resultView() override { return mResult.get(); }
    __VXImage* previewForItem(const VXExploreKey& inKey, const QSize& inSize, VeskBrowserRenderContext*, bool,
                              bool& outAvailable, int& outLevel, int& outTag) override
    {
        outAvailable = true;
        outLevel = 0;
        outTag = 0;
        const QImage image = mModel.imageForItem(inKey, mGrid.renderContext(), inSize, false);
        return image.isNull() ? nullptr : makeRef<__VXImage>(image).detach();
    }
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override
    {
        return mModel.labelForItem(inKey, inType);
    }
    VXExploreKey parent(const VXExploreKey& inKey) override { return mModel.parent(inKey); }
    bool isContainer(const VXExploreKey& inKey) override { return mModel.isContainer(inKey); }
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override { return mModel.getObjectPathByID(inKey); }
    VXExploreKey getObjectIDByPath(const VXQtPath& inPath) override { return mModel.getObjectIDByPath(inPath); }
    int requiredPreviewLevel(const VXExploreKey&) override { return 0; }
    void setFollower(IFilmstripFollower* inFollower) override { mFollower = inFollower; }
    void followerSelectionChanged(const VXExploreKey& inKey) override
    {
        mGrid.ensureItemVisible(inKey);
        Q_EMIT mGrid.browseItemSelectionChanged();
    }
    void followerDoubleClicked(const VXExploreKey&) override {}
    VeskBrowserItemEditHandler* editHandler() override { return nullptr; }
    VeskBrowserMetadataDelegate* metadataDelegate() override { return nullptr; }
    void followerVisibleKeys(const std::vector<VXExploreKey>&, bool) override {}
    bool sceneFlagExtraItems() override { return false; }
    bool sceneFlagContainers() override { return false; }
    QImage previewForFolder(const VXExploreKey&, VeskBrowserRenderContext*, const QSize&, int) override { return {}; }
    QImage overlayForItem(const VXExploreKey&) override { return {}; }
    void stackClicked(const VXExploreKey&) override {}
    void cullRejectClicked(const VXExploreKey&) override {}

private:
    FolderModel& mModel;
    LeadingController& mGrid;
    VXRef<VXExploreResultView> mResult;
    IFilmstripFollower* mFollower = nullptr;
};

/// The folder browser with a filmstrip under it that follows its folder and selection.
class FilmstripPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy)

public:
    FilmstripPage()
    {
        mView->setGridMode(GridMode::VerticalGrid);
        mGrid.shareSelection();

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(mView, 1);
        layout->addWidget(mStrip->view());

        mStrip->initDefaultController();
        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        style->setImplementation(VeskBrowserCellStyle::Square);
        mStrip->controller()->setCellStyle(style.get());
        mStrip->controller()->activate();
        mStrip->setLeader(mLeader.get());
        mStrip->setVisible(true);
        mLeader->reload();
        // The third photo is selected, so the strip shows it marked.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::vector<VXExploreKey> keys = mGrid.sortedKeys();
                if (keys.size() > 2)
                    mGrid.selectBrowseItem(keys[2], true, kVXMostSelected);
            },
            Qt::QueuedConnection);
    }

    ~FilmstripPage() override { mStrip->setLeader(nullptr); }

    bool isBusy() const
    {
        const std::vector<VXExploreKey>& shown = mStrip->controller()->visibleKeys();
        const auto lacksThumbnail = [this](const VXExploreKey& inKey) {
            int level = 0;
            int extra = 0;
            return mStrip->model()->cache()->get(inKey, level, extra).isNull();
        };
        return mModel.isLoading() || shown.empty() || std::ranges::any_of(shown, lacksThumbnail);
    }

private:
    VeskGraphicsView* const mView = new VeskGraphicsView;
    FolderModel mModel{photoFolder()};
    LeadingController mGrid{kColumns, mView, &mModel};
    VeskFilmstrip* const mStrip = new VeskFilmstrip(this);
    const VXRef<GridLeader> mLeader = makeRef<GridLeader>(mModel, mGrid);
};

const Page kPage(Area::Browse, "Filmstrip", []() -> QWidget* { return new FilmstripPage; });

} // namespace

#include "FilmstripPage.moc"
