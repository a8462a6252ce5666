#pragma once

#include <vxwidgets/controls/labels/VeskLabel.h>

#include <vxcore/catalogue/VXExploreKey.h>

#include <vector>

class VXDropTargetEventFilter;

/// The drop zone that an empty catalogue shows: "Drop Your Folders Here to Catalog" inside a dotted, rounded outline.
/// It reports what is dropped on it, folders at first; the host adds them to the catalogue.
class VXWIDGETS_EXPORT VeskLabelDropTarget : public VeskLabel
{
    Q_OBJECT

public:
    explicit VeskLabelDropTarget(QWidget* inParent = nullptr);
    ~VeskLabelDropTarget() override;

    void setAcceptFiles(bool inAccept);
    void setAcceptFolders(bool inAccept);
    void setAcceptKeys(bool inAccept);
    /// Whether dragged keys may include albums.
    void setAcceptAlbums(bool inAccept);

Q_SIGNALS:
    /// The native paths of the files and folders dropped that are accepted.
    void dropEventUrls(QStringList inUrls);
    void dropEventKeys(std::vector<VXExploreKey> inKeys);

protected:
    void paintEvent(QPaintEvent* inEvent) override;

private:
    VXDropTargetEventFilter* mDropFilter;
};
