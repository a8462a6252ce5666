#pragma once

#include <vxwidgets/browse/filmstrip/IFilmstripLeader.h>
#include <vxwidgets/services/selection/IVXSelection.h>

#include <QObject>

class FolderController;
class FolderModel;
class VeskFilmstrip;

/// Leads a filmstrip with a folder browser: the strip shows the photos of the folder that the grid shows, in the grid's
/// order, with the grid's thumbnails and selection. It is written to be copied for a browser of your own; the comments
/// in FolderLeader.cpp mark what every leader has to do.
///
///     const auto leader = makeRef<FolderLeader>(model, grid);
///     leader->lead(*strip);
///     ...
///     strip->setLeader(nullptr);   // before the leader, the model or the grid goes
class FolderLeader : public IFilmstripLeader
{
public:
    /// The grid takes the shared selection of the kind, which the strip follows: the primary one, or the secondary one
    /// for a strip whose controller is built to take that.
    FolderLeader(FolderModel& inModel, FolderController& inGrid,
                 VXSelectionTypeID inSharedKind = kVXSelectionTypePrimary);

    /// Initialises the strip with square cells over the selection of this leader's kind, leads it and shows it.
    void lead(VeskFilmstrip& ioStrip);
    /// Has the strip ask for the folder again; the grid's every new listing does this.
    void reload();

    VXExploreResultView* resultView() override;
    __VXImage* previewForItem(const VXExploreKey& inKey, const QSize& inSize, VeskBrowserRenderContext* inContext,
                              bool inNoLowQualityThumbnail, bool& outAvailable, int& outLevel, int& outTag) override;
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override;
    VXExploreKey parent(const VXExploreKey& inKey) override;
    bool isContainer(const VXExploreKey& inKey) override;
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override;
    VXExploreKey getObjectIDByPath(const VXQtPath& inPath) override;
    int requiredPreviewLevel(const VXExploreKey&) override { return 0; }
    void setFollower(IFilmstripFollower* inFollower) override;
    void followerSelectionChanged(const VXExploreKey& inKey) override;
    void followerDoubleClicked(const VXExploreKey&) override {}
    VeskBrowserItemEditHandler* editHandler() override;
    VeskBrowserMetadataDelegate* metadataDelegate() override;
    void followerVisibleKeys(const std::vector<VXExploreKey>&, bool) override {}
    bool sceneFlagExtraItems() override { return false; }
    /// The strip shows photos only, though the folder's list holds its sub-folders too.
    bool sceneFlagContainers() override { return false; }
    QImage previewForFolder(const VXExploreKey&, VeskBrowserRenderContext*, const QSize&, int) override { return {}; }
    QImage overlayForItem(const VXExploreKey&) override { return {}; }
    void stackClicked(const VXExploreKey&) override {}
    void cullRejectClicked(const VXExploreKey&) override {}

private:
    FolderModel& mModel;
    FolderController& mGrid;
    const VXSelectionTypeID mSharedKind;
    IFilmstripFollower* mFollower = nullptr;
    /// The context of the connections to the model and the grid, which thus end with the leader.
    QObject mConnections;
};
