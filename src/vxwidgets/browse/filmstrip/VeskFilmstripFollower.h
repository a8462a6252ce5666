#pragma once

#include <vxwidgets/browse/filmstrip/IFilmstripLeader.h>

#include <QObject>

class VeskFilmstripController;

/// What the leader of a filmstrip calls. Its calls may come from any thread: those that change the strip become
/// signals, which reach the controller queued, on its own thread. The controller makes one for each leader.
class VXWIDGETS_EXPORT VeskFilmstripFollower : public QObject, public IFilmstripFollower
{
    Q_OBJECT

public:
    explicit VeskFilmstripFollower(VeskFilmstripController* inController);

    void reloadModel() override;
    /// Only while the strip is visible.
    void itemImageReady(const VXExploreKey& inKey) override;
    void browserItemUpdated(const VXExploreKey& inKey) override;
    void reloadItemMetadata(const VXExploreKey& inKey) override;
    void rekeyItem(const VXExploreKey& inOldKey, const VXExploreKey& inNewKey) override;
    int updateForModelChanges() override;
    std::vector<VXExploreKey> visibleKeys() override;
    void setMessage(const QString& inMessage) override;
    void setSortParams(const VXExploreSortParams& inParams) override;

Q_SIGNALS:
    void needsReload();
    void itemImageReadySignal(VXExploreKey inKey);
    void browserItemUpdate(VXExploreKey inKey);
    void reloadMetadata(VXExploreKey inKey);
    void rekeySignal(VXExploreKey inOldKey, VXExploreKey inNewKey);

private:
    VeskFilmstripController* const mController;
};
