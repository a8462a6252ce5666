#pragma once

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
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>

namespace Gallery {

/// Gives a folder browser the selection that the filmstrips of a kind share.
inline VXRef<IVXSelection> stripSelection(VXSelectionTypeID inKind, const void* inHolder)
{
    const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
    return VXRef<IVXSelection>::adopt(factory->getSelection({inKind, quintptr(inHolder)}));
}

/// Ends the row of a strip under a grid where the grid's cells end: while the grid shows its scroll bar, the row stops
/// short of the bar's column instead of running on under it.
inline void endUnderGrid(QBoxLayout* ioStripRow, QAbstractScrollArea* inGrid)
{
    class Follower : public QObject
    {
    public:
        Follower(QBoxLayout* ioRow, QScrollBar* inBar)
            : QObject(inBar)
            , mRow(ioRow)
            , mBar(inBar)
        {
            inBar->installEventFilter(this);
        }

        bool eventFilter(QObject*, QEvent* inEvent) override
        {
            const QEvent::Type type = inEvent->type();
            if (mRow && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize)) {
                QMargins margins = mRow->contentsMargins();
                margins.setRight(mBar->isVisible() ? mBar->width() : 0);
                mRow->setContentsMargins(margins);
            }
            return false;
        }

    private:
        QPointer<QBoxLayout> mRow;
        QScrollBar* mBar;
    };
    new Follower(ioStripRow, inGrid->verticalScrollBar());
}

/// Lets a filmstrip follow a folder browser of the gallery: the strip shows the photos that the grid shows, in its
/// order, with the grid's thumbnails and selection.
class FolderLeader : public IFilmstripLeader
{
public:
    FolderLeader(FolderModel& inModel, FolderController& inGrid)
        : mModel(inModel)
        , mGrid(inGrid)
    {
        QObject::connect(&inModel, &VeskBrowserModel::itemImageReadySignal, &inGrid, [this](const VXExploreKey& inKey) {
            if (mFollower)
                mFollower->itemImageReady(inKey);
        });
        // A new folder, a filter or a sort changes what the grid lays out.
        QObject::connect(&inGrid, &VeskBrowserController::itemsInitialized, &inGrid, [this] { reload(); });
    }

    void reload()
    {
        VXExploreResultView::Items photos;
        for (const VXExploreKey& key : mGrid.sortedKeys()) {
            if (VXExploreService::isPhotoAnalog(key.itemType()))
                photos.push_back(makeRef<VXExplorePhoto>(key, mModel.getObjectPathByID(key)));
        }
        mResult = makeRef<VXExploreResultView>(std::move(photos));
        if (mFollower)
            mFollower->reloadModel();
    }

    /// Builds the strip with a square cell style, led by this.
    void lead(VeskFilmstrip& ioStrip, bool inOtherSelectionKind)
    {
        ioStrip.initController([=](VeskGraphicsView* inView, VeskFilmstripModel* inModel, VeskFilmstrip* inFacade) {
            return new VeskFilmstripController(inView, inModel, inFacade, inOtherSelectionKind);
        });
        const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        style->setImplementation(VeskBrowserCellStyle::Square);
        ioStrip.controller()->setCellStyle(style.get());
        ioStrip.controller()->activate();
        ioStrip.setLeader(this);
        ioStrip.setVisible(true);
        reload();
    }

    /// Whether a strip still waits for its items, for the thumbnails of those it shows, or to paint them: cells repaint
    /// on a timer, so the strip counts as done a moment after its last thumbnail came.
    bool isStripBusy(const VeskFilmstrip& inStrip) const
    {
        const std::vector<VXExploreKey>& shown = inStrip.controller()->visibleKeys();
        const auto lacksThumbnail = [&inStrip](const VXExploreKey& inKey) {
            int level = 0;
            int extra = 0;
            return inStrip.model()->cache()->get(inKey, level, extra).isNull();
        };
        if (shown.empty() || std::ranges::any_of(shown, lacksThumbnail)) {
            mComplete.invalidate();
            return true;
        }
        if (!mComplete.isValid())
            mComplete.start();
        return mComplete.elapsed() < kPaintDelay;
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
    /// The grid shares the selection, so it only has to show the change.
    void followerSelectionChanged(const VXExploreKey& inKey) override
    {
        mGrid.ensureItemVisible(inKey);
        Q_EMIT mGrid.browseItemSelectionChanged();
    }
    void followerDoubleClicked(const VXExploreKey&) override {}
    VeskBrowserItemEditHandler* editHandler() override { return mGrid.editHandler(); }
    VeskBrowserMetadataDelegate* metadataDelegate() override { return mGrid.metadateDelegate(); }
    void followerVisibleKeys(const std::vector<VXExploreKey>&, bool) override {}
    bool sceneFlagExtraItems() override { return false; }
    bool sceneFlagContainers() override { return false; }
    QImage previewForFolder(const VXExploreKey&, VeskBrowserRenderContext*, const QSize&, int) override { return {}; }
    QImage overlayForItem(const VXExploreKey&) override { return {}; }
    void stackClicked(const VXExploreKey&) override {}
    void cullRejectClicked(const VXExploreKey&) override {}

private:
    /// Longer than the controller's delay before it repaints cells whose pictures came.
    static constexpr int kPaintDelay = 300;

    FolderModel& mModel;
    FolderController& mGrid;
    VXRef<VXExploreResultView> mResult;
    IFilmstripFollower* mFollower = nullptr;
    mutable QElapsedTimer mComplete;
};

} // namespace Gallery
