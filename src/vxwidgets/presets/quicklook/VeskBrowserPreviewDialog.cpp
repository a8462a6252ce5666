/*
 * Hosts a quick look grid in a dialog and turns its clicks, keys and crumbs into controller calls
 * or a dialog result. The constructor builds the widgets through Form, then the controller on top
 * of the view. Each showing resets the closing state, replays crumb changes that came while the
 * dialog was hidden, and starts a timer whose doInit() announces the launch and updates the cells
 * in view. Close requests meet in requestClose(), which records the result; finishClose() then
 * hides the cells and ends the dialog after kCloseDelay.
 */
#include <vxwidgets/presets/quicklook/VeskBrowserPreviewDialog.h>

#include <vxwidgets/browse/location/VeskBrowseBreadcrumbBar.h>
#include <vxwidgets/browse/location/VeskBrowseOptionsBar.h>
#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/sliders/VeskGridViewSliderWidget.h>
#include <vxwidgets/presets/quicklook/VeskPresetBrowserControllerQVB.h>
#include <vxwidgets/theme/Forms_p.h>

#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/base/VXLog.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

// The cells go first and the window a moment later, so that it never closes over cells that are still drawn.
constexpr int kCloseDelay = 50;

} // namespace

// Holds the dialog's widgets and layouts. The pointers are null until setupUi() has run, so
// nothing may use them before that.
struct VeskBrowserPreviewDialog::Form
{
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* mTopWidget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    VeskBrowseOptionsBar* mOptionsBar = nullptr;
    QWidget* mBottomWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    VeskGraphicsView* mBrowserView = nullptr;
    QWidget* mBottomBar = nullptr;
    QHBoxLayout* mBottomFrameLayout = nullptr;
    VeskGridViewSliderWidget* mGridViewSliderWidget = nullptr;
    VeskButton* mCloseButton = nullptr;

    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskBrowserPreviewDialog");
        ioDialog->resize(575, 340);
        // clang-format off
        Column{name("verticalLayout_2"), store(verticalLayout_2), spacing(0), margins(1, 0, 1, 0),
            make(mTopWidget, "mTopWidget"),
            make(mBottomWidget, "mBottomWidget"),
        }.attachTo(ioDialog);
        // mTopWidget is made by the column above, so the order of these blocks matters: a
        // container has to exist before its own row or column is attached to it.
        Row{name("horizontalLayout_2"), store(horizontalLayout_2), spacing(6), margins(4),
            make(mOptionsBar, "mOptionsBar"),
            spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum).stretched(1),
        }.attachTo(mTopWidget);
        Column{name("verticalLayout"), store(verticalLayout), spacing(0), margins(0),
            make(mBrowserView, "mBrowserView"),
            make(mBottomBar, "mBottomBar"),
        }.attachTo(mBottomWidget);
        Row{name("mBottomFrameLayout"), store(mBottomFrameLayout), spacing(6), margins(4),
            make(mGridViewSliderWidget, "mGridViewSliderWidget"),
            spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum).stretched(1),
            make(mCloseButton, "mCloseButton"),
        }.attachTo(mBottomBar);
        // clang-format on
        mBrowserView->setFocusPolicy(Qt::NoFocus);
        mBrowserView->setAcceptDrops(false);
        mBrowserView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mBrowserView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mBrowserView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        mBottomBar->setMinimumSize(0, 0);
        mCloseButton->setMinimumSize(50, 20);
        ioDialog->setWindowTitle(tr("Dialog"));
        mCloseButton->setText(tr("Close"));
    }

    // Form is no QObject, so its texts go through the dialog's tr() and are looked up in the
    // dialog's translation context.
    static QString tr(const char* inText) { return VeskBrowserPreviewDialog::tr(inText); }
};

VeskBrowserPreviewDialog::VeskBrowserPreviewDialog(VeskBrowserModel* inModel, const VXExploreKey& inKey,
                                                   int inNumColumns, const QString& inDisplayProfile, QWidget* inParent,
                                                   VeskBrowserMetadataDelegate* inMetadataDelegate,
                                                   Qt::WindowFlags inFlags)
    : QDialog(inParent, inFlags)
    , ui(std::make_unique<Form>())
{
    ui->setupUi(this);
    ui->mBrowserView->setGridMode(GridMode::VerticalGrid);
    ui->mGridViewSliderWidget->setRange(3, 12);
    // The slider's signal is connected only at the end of the constructor, so this value doesn't
    // reach onGridViewValueChanged(); the controller gets inNumColumns directly.
    ui->mGridViewSliderWidget->setValue(inNumColumns);
    // There is no controller yet, so this call only stores the delegate; it is passed on once the
    // controller has been made.
    setMetadataDelegate(inMetadataDelegate);

    mController = new VeskPresetBrowserControllerQVB(inNumColumns, ui->mBrowserView, inModel, this);
    mController->activate();
    mController->setMetadataDelegate(mMetadataDelegate.get());
    mController->setDisplayProfile(inDisplayProfile);
    // Connected before the model is set and the location opened, so that crumbs announced on the
    // way aren't lost. The dialog is still hidden then, and addJumpItemSlot() queues them.
    connect(mController, &VeskBrowserController::addJumpItemSignal, this, &VeskBrowserPreviewDialog::addJumpItemSlot);
    mController->setModel(inModel, false, {});
    if (inModel) {
        mController->makeViewCurrent();
        logIfFailed(reopen(inModel, inKey), __LINE__);
    }

    mResult = 0;
    mDialogInitTimer = new QTimer(this);
    mDialogInitTimer->setObjectName(QStringLiteral("mDialogInitTimer"));
    // A zero interval fires as soon as the event loop is free again. showEvent() starts the timer
    // anew for each look.
    mDialogInitTimer->setInterval(0);
    mDialogInitTimer->setSingleShot(true);
    // Queued, so that the first paint of the shown dialog comes before the work of the first look.
    connect(mDialogInitTimer, &QTimer::timeout, this, &VeskBrowserPreviewDialog::doInit, Qt::QueuedConnection);

    ui->mOptionsBar->setNumberOfItemsText(QString());
    connect(ui->mOptionsBar, &VeskBrowseOptionsBar::breadcrumbClicked, this, &VeskBrowserPreviewDialog::jumpToDirSlot);
    ui->mOptionsBar->breadcrumbBar()->showOnlyBackButton();

    connect(ui->mCloseButton, &VeskButton::clicked, this, &VeskBrowserPreviewDialog::closeSlot);
    connect(mController, &VeskBrowserController::activateItemSignal, this, &VeskBrowserPreviewDialog::activateItemSlot);
    connect(ui->mGridViewSliderWidget, &VeskSizeSliderBase::valueChanged, this,
            &VeskBrowserPreviewDialog::onGridViewValueChanged);
}

VeskBrowserPreviewDialog::~VeskBrowserPreviewDialog()
{
    // The controller has this dialog as its parent and so is destroyed after the dialog's own
    // members. It must let go of the delegate before the reference here is dropped.
    mController->setMetadataDelegate(nullptr);
    mMetadataDelegate.reset();
}

// inLine is the caller's line, so that the log points to the call that failed rather than to this
// helper.
void VeskBrowserPreviewDialog::logIfFailed(int inStatus, int inLine) const
{
    // A missing location is an ordinary outcome here; anything else is worth a line in the log.
    if (inStatus != kVXSuccess && inStatus != kVXErrorCancelled)
        VXLogEvent(inStatus, __FILE__, inLine);
}

int VeskBrowserPreviewDialog::reopen(VeskBrowserModel* inModel, const VXExploreKey& inKey)
{
    // Handed its present model again, the controller only scrolls to the top, so the location is opened as such.
    if (inModel == mController->model() && inKey.isValid()) {
        mController->clearSelectedBrowseItems(false);
        return mController->openContainer({inKey});
    }
    // Reached for a different model, and for an invalid key with the present one.
    return mController->reinitialize(inKey, inModel);
}

bool VeskBrowserPreviewDialog::reinitialize(VeskBrowserModel* inModel, const VXExploreKey& inKey)
{
    // A null model counts as success and leaves the present contents and crumbs alone.
    if (!inModel)
        return true;
    // Each look starts a trail of its own: the crumbs of the last one would lead back to places this one never went.
    addJumpItemSlot(true, {}, {});
    const VXErrorStatus status = reopen(inModel, inKey);
    logIfFailed(status, __LINE__);
    // The grid is laid out again even if the location couldn't be opened. A cancelled opening
    // isn't logged, but still returns false.
    mController->updateGrid(true);
    return status == kVXSuccess;
}

void VeskBrowserPreviewDialog::showMultiSearchResults(VeskBrowserControllerScene* inScene)
{
    mController->showMultiSearchResults(inScene);
    // The empty key marks this crumb as a search, which jumpToDirSlot() answers by closing the
    // dialog.
    mController->resetJump({}, tr("Search Results"));
}

VeskBrowserModel* VeskBrowserPreviewDialog::model() const
{
    return mController->model();
}

// The part of the scene that the viewport shows at present, not the whole scene. mapToScene()
// yields a polygon, hence the bounding rectangle.
QRectF VeskBrowserPreviewDialog::sceneRect() const
{
    const VeskGraphicsView* view = ui->mBrowserView;
    return view->mapToScene(view->viewport()->rect()).boundingRect();
}

void VeskBrowserPreviewDialog::setMetadataDelegate(VeskBrowserMetadataDelegate* inDelegate)
{
    mMetadataDelegate.reset(inDelegate);
    if (mController)
        mController->setMetadataDelegate(inDelegate);
}

void VeskBrowserPreviewDialog::setAccept()
{
    requestClose(true);
}

void VeskBrowserPreviewDialog::setReject()
{
    requestClose(false);
}

void VeskBrowserPreviewDialog::closeSlot()
{
    requestClose(false);
}

void VeskBrowserPreviewDialog::requestClose(bool inAccept)
{
    // Set even while a close is under way, because the delayed step reads it only when it fires.
    // If Escape is followed by an activated item within the 50 ms, mResult goes from 0 to 1 and
    // the dialog ends accepted.
    mResult = inAccept ? 1 : 0;
    // Without a model there is no queue of thumbnails to drop.
    if (inAccept && model())
        model()->clearWaitingQueue(true);
    // If the first look is still queued, doInit() now takes its closing branch instead of
    // announcing a launch.
    mActive = false;
    finishClose();
}

void VeskBrowserPreviewDialog::finishClose()
{
    // Lets one delayed step through per showing; showEvent() clears the flag again.
    if (std::exchange(mClosing, true))
        return;
    mController->setItemsVisible(false);
    // With this as the context object, the step is dropped if the dialog is destroyed before the
    // delay is over.
    QTimer::singleShot(kCloseDelay, this, [this] {
        if (mResult == 1)
            finalAccept();
        else
            finalReject();
    });
}

void VeskBrowserPreviewDialog::handleTransition()
{
    doInit();
}

void VeskBrowserPreviewDialog::doInit()
{
    if (mActive) {
        Q_EMIT qvbLaunchedSignal();
        mController->updateViewportItems();
        return;
    }
    finishClose();
}

void VeskBrowserPreviewDialog::finalAccept()
{
    accept();
}

void VeskBrowserPreviewDialog::finalReject()
{
    reject();
}

void VeskBrowserPreviewDialog::activateItemSlot(VXExploreKey inKey)
{
    // Stored before the close begins, since the host reads it after Accepted. A rejected look
    // doesn't clear it, so the key may then be that of an earlier look.
    mSelectedKey = inKey;
    setAccept();
}

// Also reached from the plus and minus keys, which step the slider rather than the controller.
void VeskBrowserPreviewDialog::onGridViewValueChanged(int inValue)
{
    mController->setNumColumns(inValue);
}

void VeskBrowserPreviewDialog::jumpToDirSlot(VXExploreKey inKey)
{
    // The crumb of a search has no location: going back to it means leaving.
    if (!inKey.isValid()) {
        requestClose(false);
        return;
    }
    // The crumbs of preset categories carry guid keys, and lead back to the top rather than into a category.
    mController->backSlot(inKey.isGuid() ? VXExploreKey() : inKey);
}

void VeskBrowserPreviewDialog::addJumpItemSlot(bool inReset, VXExploreKey inKey, QString inText)
{
    // While the dialog is visible, changes go straight to the bar. While it is hidden they are
    // queued, and a reset empties the queue, as it would wipe those crumbs anyway. With two crumbs
    // waiting, a reset without text leaves one record, which on showing clears the bar and adds
    // nothing.
    if (isVisible()) {
        if (inReset)
            ui->mOptionsBar->reset();
        if (!inText.isEmpty())
            ui->mOptionsBar->addBreadcrumb(inText, inKey);
        return;
    }
    if (inReset)
        mPendingJumps.clear();
    mPendingJumps.append({inReset, inKey, inText});
}

// Cases that return end here; those that break go on to the controller. QDialog's own handler
// isn't called: its Escape would reject at once, without hiding the cells first.
void VeskBrowserPreviewDialog::keyPressEvent(QKeyEvent* inEvent)
{
    const bool ctrl = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    switch (inEvent->key()) {
    case Qt::Key_Escape:
        requestClose(false);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (ctrl) {
            ui->mOptionsBar->back();
            return;
        }
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ui->mGridViewSliderWidget->stepUp();
        break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        ui->mGridViewSliderWidget->stepDown();
        return;
    }
    mController->keyPressed(inEvent);
}

void VeskBrowserPreviewDialog::resizeEvent(QResizeEvent* inEvent)
{
    if (!isVisible())
        return;
    // One value for every dialog: a second quick look of the same size needs no new layout.
    static QSize sLastSize(-1, -1);
    if (inEvent->size() == sLastSize)
        return;
    sLastSize = inEvent->size();
    QDialog::resizeEvent(inEvent);
    if (!mController)
        return;
    // Resized images made for the old cell size go before the grid is laid out anew.
    mController->clearLocalResizedCache();
    mController->updateGrid(true);
    // A new layout can move the selected cell out of sight; with true as the first argument the
    // controller scrolls to it.
    mController->ensureVisibleAfterReinit(true, true);
}

void VeskBrowserPreviewDialog::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    mActive = true;
    // The dialog is reused, and with the flag left over from the last close finishClose() would
    // return at once and this look could never end.
    mClosing = false;
    if (mController->lastSelectedKey().isSet())
        mController->clearSelectedBrowseItems(false);
    // The queue is emptied before the replay. The dialog counts as visible by now, so
    // addJumpItemSlot() writes to the bar instead of queueing the records again.
    const QList<JumpRecord> pending = std::exchange(mPendingJumps, {});
    for (const JumpRecord& record : pending)
        addJumpItemSlot(record.inReset, record.inKey, record.inText);
    setFocus(Qt::ActiveWindowFocusReason);
    mController->updateGrid(true);
    // Undoes the hiding done by the last finishClose().
    mController->setItemsVisible(true);
    mDialogInitTimer->start();
}
