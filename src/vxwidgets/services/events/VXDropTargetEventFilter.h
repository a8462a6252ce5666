#pragma once

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/controls/base/VeskMimeTypes.h>
#include <vxwidgets/services/events/VXEventFilter.h>

#include <QStringList>

#include <optional>
#include <vector>

class QDropEvent;
class QMimeData;

/// Makes any widget a drop target for files, folders and catalogue keys, without subclassing it. At first it takes only
/// folders. The widget still sees every event afterwards.
class VXWIDGETS_EXPORT VXDropTargetEventFilter : public VXEventFilter
{
    Q_OBJECT

public:
    static constexpr QLatin1String kMimeTypeUrl{"text/uri-list"};
    static constexpr QLatin1String kMimeTypeKey = VeskMimeTypes::kExploreKeys;

    explicit VXDropTargetEventFilter(QWidget* inWidget);

    QWidget* parentWidget() const { return widget(); }

    void setAcceptFiles(bool inAccept) { mAcceptFiles = inAccept; }
    void setAcceptFolders(bool inAccept) { mAcceptFolders = inAccept; }
    void setAcceptKeys(bool inAccept) { mAcceptKeys = inAccept; }
    /// Whether dragged keys may include albums and smart albums.
    void setAcceptAlbums(bool inAccept) { mAcceptAlbums = inAccept; }

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

Q_SIGNALS:
    /// The native paths of those dropped files and folders that the settings admit.
    void dropEventUrls(QStringList inUrls);
    /// A drop that carries keys as well as paths reports only its keys.
    void dropEventKeys(std::vector<VXExploreKey> inKeys);

private:
    bool admitsPath(const QString& inPath) const;

    void dragEnterEvent(QDropEvent& ioEvent);
    /// Decides by the first path, if the drag has one that is local.
    std::optional<bool> dragEnterEventUrls(const QMimeData& inData) const;
    bool dragEnterEventKeys(const QMimeData& inData) const;
    void dragMoveEvent(QDropEvent& ioEvent);
    void dropEvent(QDropEvent& ioEvent);
    void doDropEventKeys(const QMimeData& inData);
    void doDropEventUrls(const QMimeData& inData);

    bool mAcceptFiles = false;
    bool mAcceptFolders = true;
    bool mAcceptKeys = false;
    bool mAcceptAlbums = false;
};
