#pragma once

#include <vxwidgets/browse/filmstrip/IFilmstripLeader.h>

#include <QObject>
#include <QPointer>

#include <functional>

class VeskFilmstripController;
class VeskFilmstripModel;
class VeskGraphicsView;

/// What a host creates to get a filmstrip: one row of thumbnails that shows what another browser of the host, the
/// leader, shows, with the leader's selection. Put view() into a layout, call one of the initialisers once, then give
/// it the leader and show it.
///
///     auto* strip = new VeskFilmstrip(window);
///     layout->addWidget(strip->view());
///     strip->initDefaultController();
///     strip->setLeader(leader);
///     strip->setVisible(true);
///
/// The strip asks the leader for its list only when the leader tells it to, so the leader has work to do:
/// - In setFollower(), it calls the new follower's reloadModel(); until then the strip stays empty. The reload comes
///   through the strip's event queue, once setLeader() has returned. It calls reloadModel() again whenever its list
///   changes, and itemImageReady() whenever it has a new picture of a photo.
/// - resultView() hands out the list it shows, in its order.
/// - Its browser holds the shared selection that the strip's controller takes (VXSelectionFactory, kind
///   kVXSelectionTypePrimary, or kVXSelectionTypeSecondary for a controller built to take the other kind): a change
///   made in the browser then moves the strip, and one made in the strip comes to followerSelectionChanged().
/// - After setFollower(nullptr), which comes when the strip stops following, it calls the follower no more.
class VXWIDGETS_EXPORT VeskFilmstrip : public QObject
{
    Q_OBJECT

public:
    using ControllerFactory =
        std::function<VeskFilmstripController*(VeskGraphicsView*, VeskFilmstripModel*, VeskFilmstrip*)>;

    /// Builds the view, hidden, as a child of the parent if that is a widget.
    explicit VeskFilmstrip(QObject* inParent);
    /// Deletes the controller and then the model; the view goes with its parent.
    ~VeskFilmstrip() override;

    /// For a host's own controller class. An empty factory throws std::bad_function_call. Returns 0.
    int initController(const ControllerFactory& inFactory);
    int initDefaultController();

    /// Null stops following; the strip then stays empty until the next leader. The strip holds the references.
    void setLeader(IFilmstripLeader* inLeader);
    /// A hidden strip keeps no resized thumbnails.
    void setVisible(bool inVisible);
    void horizontallyCenterSelection();

    VeskGraphicsView* view() const;
    VeskFilmstripController* controller() const { return mController; }
    IFilmstripLeader* leader() const { return mLeader; }
    VeskFilmstripModel* model() const { return mModel; }

private:
    QPointer<VeskGraphicsView> mView;
    VeskFilmstripController* mController = nullptr;
    IFilmstripLeader* mLeader = nullptr;
    VeskFilmstripModel* mModel = nullptr;
};
