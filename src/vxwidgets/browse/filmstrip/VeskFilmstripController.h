#pragma once

#include <vxwidgets/browse/filmstrip/IFilmstripLeader.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/elements/BItemLabelOptions.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>
#include <vxwidgets/services/selection/IVXSharedSelection.h>

#include <unordered_set>

class VeskBrowserCache;
class VeskFilmstripControllerListener;
class VeskFilmstripFollower;

/// Lays a filmstrip out as one row of cells and keeps it in step with its leader, a browser of the host. The strip
/// shares a selection with every view of the same kind: a change made elsewhere scrolls the strip to the most-selected
/// photo, and one made in the strip is reported to the leader. A raw photo and the JPEG beside it count as one for
/// metadata commands. VeskFilmstrip makes it; derive from it through VeskFilmstrip::initController().
class VXWIDGETS_EXPORT VeskFilmstripController : public VeskBrowserController,
                                                 public IVXMessageBusListener<VXSelectionChangeMsg>
{
    Q_OBJECT

public:
    /// inOtherSelectionKind takes the secondary shared selection rather than the primary one.
    VeskFilmstripController(VeskGraphicsView* inView, VeskBrowserModel* inModel, QObject* inParent,
                            bool inOtherSelectionKind);
    ~VeskFilmstripController() override;

    /// Makes a follower for a new leader and registers it there; null stops following.
    void setLeader(IFilmstripLeader* inLeader);
    IFilmstripLeader* leader() const { return mLeader.get(); }
    /// While it is not empty, every selection change goes to the leader and the strip doesn't move.
    void setContext(const QString& inContext) { mContext = inContext; }
    QString context() const { return mContext; }
    void setLabelOptions(const BItemLabelOptions& inOptions) { mLabelOptions = inOptions; }
    void setMetadata(const VXExploreKey& inKey, const BItemMetadataParams& inParams);
    /// Whether a metadata command on a selected photo reaches the whole selection.
    void setUseMultiselectionWhenChangingMetadata(bool inUse) { mUseMultiselectionWhenChangingMetadata = inUse; }
    bool useMultiselectionWhenChangingMetadata() const { return mUseMultiselectionWhenChangingMetadata; }
    /// Relays the strip, with the most-selected photo in the middle.
    void horizontallyCenterSelection();

    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override;
    /// Brings the cell just into view, without centring it.
    void ensureItemVisible(const VXExploreKey& inKey) override;
    using VeskBrowserController::ensureItemVisible;
    /// Leaves out folders.
    void selectionKeys(VXExploreKey& outMostSelectedKey, std::vector<VXExploreKey>& outKeys) override;
    std::vector<VXExploreKey> selectionKeys() override;
    void getMetadataActionSelection(const VXExploreKey& inKey, std::vector<VXExploreKey>& outKeys) override;
    /// The key and the JPEG grouped with it.
    std::vector<VXExploreKey> allGroupedKeysForPrimaryKey(const VXExploreKey& inKey) override;
    std::vector<VXExploreKey> allSelectedAndGroupedKeys() override;
    void stackClicked(const VXExploreKey& inKey) override;
    void cullRejectClicked(const VXExploreKey& inKey) override;
    /// Without a leader the strip is empty.
    VXErrorStatus updateForModelChanges() override;

    /// Selection changes; see the class comment.
    void message(const std::vector<VXSelectionChangeMsg>& inMessages) override;

public Q_SLOTS:
    void onReloadMetadata(const VXExploreKey& inKey);
    /// Delete does nothing in a strip.
    void keyPressed(QKeyEvent* inEvent) override;

protected Q_SLOTS:
    void onViewResize(QResizeEvent* inEvent);
    void onRekey(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey);
    void onDoubleClick(const VXExploreKey& inKey);
    void onImageReady(const VXExploreKey& inKey);

protected:
    void ensureItemVisibleAndCentered(const VXExploreKey& inKey, bool inCenter);
    /// The scroll value that puts the cell in the middle, a whole number of cells; -1 for none.
    int horizontallyCenterItem(int inIndex);
    /// May be asked from any thread.
    bool isKeyInVisibleCache(const VXExploreKey& inKey) const;
    void updateVisibleKeyCache();
    void updatePositions(bool inSnapToRow) override;
    void configureBrowserItem(BrowserItem* inCell, VeskBrowserModelItem* inItem) override;

private:
    friend class VeskFilmstripControllerListener;

    void handleSelectionChange(const VXSelectionChangeMsg& inFirst);
    /// Unregisters the follower from the leader that holds it, and deletes it.
    void dropFollower();
    VeskBrowserCache* modelCache() const;
    void relayAndShow(bool inCenter);
    /// What the leader knows of the cell's photo: its metadata, whether it can be rotated, and the edit handler.
    void configureForLeader(BrowserItem* inCell, bool inFillMetadata = true);

    BItemLabelOptions mLabelOptions;
    VXRef<IFilmstripLeader> mLeader;
    std::unique_ptr<VeskFilmstripFollower> mFollower;
    VXRef<VeskFilmstripControllerListener> mExploreListener;
    QString mContext;
    mutable QMutex mVisibleKeysMutex;
    std::unordered_set<VXExploreKey> mVisibleKeyCache;
    bool mUseMultiselectionWhenChangingMetadata = false;
};
