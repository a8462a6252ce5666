/*
 * Builds a filmstrip from a view, a model and a controller and ties them to one leader. The
 * constructor makes just the hidden view; an initialiser then adds the model and the controller,
 * which setLeader() and setVisible() need. A leader is handed to the model and the controller in
 * turn, and hiding the strip drops the model's resized thumbnails.
 */
#include <vxwidgets/browse/filmstrip/VeskFilmstrip.h>

#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripModel.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>

namespace {

/// Room for a thumbnail and its labels.
constexpr int kMinimumHeight = 155;
/// How long the leader's reloads are collected.
constexpr int kUpdateInterval = 200;

} // namespace

VeskFilmstrip::VeskFilmstrip(QObject* inParent)
    : QObject(inParent)
{
    // A parent that isn't a widget casts to null; the view then has no parent and the destructor
    // deletes it.
    mView = new VeskGraphicsView(qobject_cast<QWidget*>(inParent));
    mView->setObjectName("mView");
    mView->setFrameShape(QFrame::NoFrame);
    mView->setFrameShadow(QFrame::Plain);
    mView->setLineWidth(0);
    mView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mView->setMinimumHeight(kMinimumHeight);
    mView->hide();
    mView->setGridMode(GridMode::HorizontalStrip);
}

VeskFilmstrip::~VeskFilmstrip()
{
    // The controller works on the model, so it goes first.
    delete mController;
    delete mModel;
    // Without a parent nobody else would delete it.
    if (mView && !mView->parent())
        delete mView.get();
}

VeskGraphicsView* VeskFilmstrip::view() const
{
    return mView;
}

int VeskFilmstrip::initController(const ControllerFactory& inFactory)
{
    mModel = new VeskFilmstripModel;
    // The new controller is used at once, so the factory must not return null; the strip deletes
    // it later.
    mController = inFactory(mView, mModel, this);
    mController->makeViewCurrent();
    mController->setUpdateTimer(kUpdateInterval);
    return 0;
}

int VeskFilmstrip::initDefaultController()
{
    return initController([](VeskGraphicsView* inView, VeskFilmstripModel* inModel, VeskFilmstrip* inFacade) {
        return new VeskFilmstripController(inView, inModel, inFacade, false);
    });
}

void VeskFilmstrip::setLeader(IFilmstripLeader* inLeader)
{
    Q_ASSERT_X(mController && mModel, "VeskFilmstrip::setLeader", "an initialiser must run first");
    mLeader = inLeader;
    // stopAllTimers(), not shutdownTimers(): a later leader needs the timers again.
    if (!inLeader)
        mController->stopAllTimers();
    // The model comes first because the leader may call the follower from within the controller's
    // setLeader().
    mModel->setLeader(inLeader);
    mController->setLeader(inLeader);
}

void VeskFilmstrip::setVisible(bool inVisible)
{
    Q_ASSERT_X(mModel, "VeskFilmstrip::setVisible", "an initialiser must run first");
    mView->setVisible(inVisible);
    if (!inVisible)
        mModel->clearLocalResizedImageCache();
}

void VeskFilmstrip::horizontallyCenterSelection()
{
    if (mController)
        mController->horizontallyCenterSelection();
}
