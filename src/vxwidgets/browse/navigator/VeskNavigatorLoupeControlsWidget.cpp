/*
 * Builds the five pages of a navigator pane in a stack and ties them to two controllers, one for
 * the main view and one for the navigator. init() hands the controllers in, gives the navigator
 * its view and delegate, and lays a loupe tool over the main view. onTabSelected() then picks the
 * page and the navigation mode, and that mode decides whether the loupe reacts to the mouse. Loupe
 * moves end in the RGB read-out, while the clipping toggles follow the main view's state each time
 * it is about to compose.
 */
#include <vxwidgets/browse/navigator/VeskNavigatorLoupeControlsWidget.h>

#include <vxcore/edits/IUserSnapshotCtrlr.h>
#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxcore/view/VXColor.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewController.h>
#include <vxcore/view/VXCoreViewControllerNav.h>
#include <vxcore/view/VXCoreViewOverlayTool.h>
#include <vxwidgets/browse/info/VeskInfoNavigator.h>
#include <vxwidgets/browse/info/VeskRGBWidget.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/containers/VeskStackedWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/editors/histogram/VeskHistogramView.h>
#include <vxwidgets/services/history/VeskHistoryView.h>
#include <vxwidgets/services/history/VeskSnapshotsView.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>

// The widgets that the constructor's layouts create, filled in while the layouts are built. The
// struct holds plain pointers and deletes nothing; the widgets live in the widget tree.
struct VeskNavigatorLoupeControlsWidget::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskStackedWidget* mStackedWidget = nullptr;
    QWidget* mPageInfo = nullptr;
    VeskInfoNavigator* mNavigatorInfo = nullptr;
    QWidget* mPageNavigator = nullptr;
    QWidget* mCoreViewNav = nullptr;
    QWidget* mZoomButtonsContainer = nullptr;
    QWidget* mPageHistory = nullptr;
    VeskHistoryView* mHistoryView = nullptr;
    QWidget* mRevertContainer = nullptr;
    VeskButton* mRevertHistoryButton = nullptr;
    QWidget* mPageHistogram = nullptr;
    QWidget* mHistogramContainer = nullptr;
    QWidget* mRGBWidgetContainer = nullptr;
    VeskRGBWidget* mRGBWidgetHistogram = nullptr;
    QWidget* mPageSnapshots = nullptr;
    VeskSnapshotsView* mSnapshotsView = nullptr;
    QWidget* mNewSnapshotContainer = nullptr;
    VeskButton* mNewSnapshotButton = nullptr;
};

namespace {

const char kLoupeToolName[] = "Loupe Tool";
/// Read-outs come no closer together than this, so that a quick sweep over the photo costs little.
constexpr qint64 kColorReadoutIntervalMs = 50;
/// The toggles' rectangles shrink by this on every side to give the histogram its clipping marks, so the toggles
/// must be larger than twice this.
constexpr int kClipButtonInset = 10;
// An inset of 10 on each side leaves a 6 by 6 rectangle of the 26 by 26 toggle, so a change to
// either number has to keep this above zero.
constexpr int kClipButtonSize = 26;
constexpr int kClipButtonMargin = 3;
constexpr int kReadoutPointSize = 11;

// Creates the page and hands the same pointer back twice: through outPage for the form, and as the
// result, so that attachTo() can take it within the layout expression. The page has no parent
// until addPage() puts it in the stack.
QWidget* page(QWidget*& outPage, const char* inObjectName)
{
    outPage = new QWidget;
    outPage->setObjectName(QLatin1String(inObjectName));
    return outPage;
}

Forms::Item hSpacer(int inWidth)
{
    return Forms::spacer(inWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

/// What the history and the snapshots have in common; the history elides and takes no drags besides.
void setUpTable(QTableView& ioTable)
{
    ioTable.setFrameShape(QFrame::NoFrame);
    ioTable.setFrameShadow(QFrame::Plain);
    ioTable.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ioTable.setSelectionMode(QAbstractItemView::SingleSelection);
    ioTable.setSelectionBehavior(QAbstractItemView::SelectRows);
    ioTable.setShowGrid(false);
    ioTable.setWordWrap(false);
    ioTable.setCornerButtonEnabled(false);
    // Both headers are hidden but still govern the sizes of rows and columns. A minimum section
    // size of 0 lets those become smaller than the style's default minimum.
    for (QHeaderView* header : {ioTable.horizontalHeader(), ioTable.verticalHeader()}) {
        header->setVisible(false);
        header->setMinimumSectionSize(0);
        header->setHighlightSections(false);
    }
    // The last column takes whatever width the others leave, so no empty strip shows at the right
    // as the pane is resized.
    ioTable.horizontalHeader()->setStretchLastSection(true);
}

} // namespace

// The order matters: the layouts fill the form first, the pages then go into the stack, and only
// after that are the core view, the histogram and the clipping toggles created, since these are
// placed into widgets of the form. No controller exists yet, so the methods that use one check for
// null until init() has run.
VeskNavigatorLoupeControlsWidget::VeskNavigatorLoupeControlsWidget(QWidget* parent)
    : QWidget(parent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskNavigatorLoupeControlsWidget");
    setWindowTitle(tr("Form"));
    resize(276, 253);
    setMinimumSize(0, 0);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), margins(0, 4, 0, 4), spacing(0),
        make(form.mStackedWidget, "mStackedWidget"),
    }.attachTo(this);

    Row{name("horizontalLayout_5"), margins(0), spacing(0),
        make(form.mNavigatorInfo, "mNavigatorInfo"),
    }.attachTo(page(form.mPageInfo, "mPageInfo"));

    Column{name("mPageNavigatorLayout"), margins(0, 1, 0, 0), spacing(0),
        make(form.mCoreViewNav, "mCoreViewNav").stretched(100),
        make(form.mZoomButtonsContainer, "mZoomButtonsContainer").containing(
            Row{name("mZoomButtonsContainerLayout"), margins(0, 4, 0, 0), spacing(0),
                hSpacer(76).stretched(100),
                hSpacer(75),
            }),
    }.attachTo(page(form.mPageNavigator, "mPageNavigator"));

    Column{name("mPageHistoryLayout"), margins(0), spacing(0),
        make(form.mHistoryView, "mHistoryView"),
        make(form.mRevertContainer, "mRevertContainer").containing(
            Row{name("mRevertContainerLayout"), margins(0, 4, 2, 0), spacing(0),
                hSpacer(229),
                make(form.mRevertHistoryButton, "mRevertHistoryButton", tr("Revert")),
            }),
    }.attachTo(page(form.mPageHistory, "mPageHistory"));

    Column{name("mPageHistogramLayout"), margins(0, 1, 0, 0), spacing(0),
        make(form.mHistogramContainer, "mHistogramContainer"),
        make(form.mRGBWidgetContainer, "mRGBWidgetContainer").containing(
            Row{name("horizontalLayout_2"), margins(0), spacing(0),
                spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                make(form.mRGBWidgetHistogram, "mRGBWidgetHistogram"),
                spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
            }),
    }.attachTo(page(form.mPageHistogram, "mPageHistogram"));

    Column{name("mPageSnapshotsLayout"), margins(0), spacing(0),
        make(form.mSnapshotsView, "mSnapshotsView"),
        make(form.mNewSnapshotContainer, "mNewSnapshotContainer").containing(
            Row{name("horizontalLayout_3"), margins(0, 4, 2, 0), spacing(0),
                hSpacer(2),
                make(form.mNewSnapshotButton, "mNewSnapshotButton", tr("New Snapshot")),
            }),
    }.attachTo(page(form.mPageSnapshots, "mPageSnapshots"));
    // clang-format on

    form.mCoreViewNav->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    form.mCoreViewNav->setMinimumSize(0, 104);
    form.mCoreViewNav->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form.mZoomButtonsContainer->setMinimumSize(0, 0);
    form.mRevertContainer->setMinimumSize(0, 0);
    form.mHistogramContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QFont readoutFont = form.mRGBWidgetHistogram->font();
    readoutFont.setPointSize(kReadoutPointSize);
    form.mRGBWidgetHistogram->setFont(readoutFont);

    setUpTable(*form.mHistoryView);
    form.mHistoryView->setDragEnabled(false);
    form.mHistoryView->setDragDropMode(QAbstractItemView::NoDragDrop);
    form.mHistoryView->setTextElideMode(Qt::ElideRight);
    setUpTable(*form.mSnapshotsView);

    // The order of this list gives the pages their index in the stack, which makes the information
    // page number 0, the one selected just below. Later selections go by pointer and don't depend
    // on the order.
    for (QWidget* page :
         {form.mPageInfo, form.mPageNavigator, form.mPageHistory, form.mPageHistogram, form.mPageSnapshots})
        addPage(page);
    form.mStackedWidget->setCurrentIndex(0);

    // createHistogramView() has to run before createClippingButtons(), which makes the toggles
    // children of the histogram view.
    createCoreView();
    createHistogramView();
    createClippingButtons();

    connect(form.mRevertHistoryButton, &QAbstractButton::clicked, this,
            &VeskNavigatorLoupeControlsWidget::historyRevertSelected);
    // The controller is looked up at the time of the click, so one that the snapshots view gets
    // later is used as well. Without one the click does nothing.
    connect(form.mNewSnapshotButton, &QAbstractButton::clicked, this, [this] {
        if (IUserSnapshotCtrlr* snapshots = mForm->mSnapshotsView->userSnapshotCtrlr())
            snapshots->newUserSnapshot();
    });
}

// The connections go first, so that nothing the releases below set off can call back into a widget
// that is half gone. The loupe and the navigator are released while the references are still held,
// because releaseLoupeTool() needs the main controller to remove its layer and releaseNavigator()
// needs the navigation controller to clear its view and delegate.
VeskNavigatorLoupeControlsWidget::~VeskNavigatorLoupeControlsWidget()
{
    if (mCoreViewController) {
        if (VXCoreView* view = mCoreViewController->view())
            view->disconnect(this);
        mCoreViewController->disconnect(this);
    }
    releaseLoupeTool();
    releaseNavigator();
    mCoreViewController.reset();
    mCoreViewControllerNav.reset();
}

// Both the view and its layout are created only if absent, so a second call changes nothing. The
// side margins of one pane line width keep the view from covering the lines at the pane's left and
// right edges.
void VeskNavigatorLoupeControlsWidget::createCoreView()
{
    if (!mCoreView) {
        mCoreView = new VXCoreView;
        mCoreView->setObjectName(QStringLiteral("Navigator"));
    }
    if (!mCoreViewLayout) {
        const int line = VeskStyleTheme::instance().paneLineWidth();
        mCoreViewLayout = new QVBoxLayout(mForm->mCoreViewNav);
        mCoreViewLayout->setContentsMargins(line, 0, line, 0);
        mCoreViewLayout->setSpacing(0);
        mCoreViewLayout->addWidget(mCoreView);
    }
}

void VeskNavigatorLoupeControlsWidget::createHistogramView()
{
    if (!mHistogramView) {
        mHistogramView = new VeskHistogramView;
        mHistogramView->setObjectName(QStringLiteral("HistogramView"));
    }
    if (!mHistogramLayout) {
        const int line = VeskStyleTheme::instance().paneLineWidth();
        mHistogramLayout = new QVBoxLayout(mForm->mHistogramContainer);
        mHistogramLayout->setContentsMargins(line, 0, line, 0);
        mHistogramLayout->setSpacing(0);
        mHistogramLayout->addWidget(mHistogramView);
    }
}

// The toggles lie on top of the histogram as its children and are in no layout;
// updateClippingButtons() positions them. The slots are connected to clicked() rather than
// toggled(), so the setChecked() calls that mirror the main view's state don't count as a user's
// click.
void VeskNavigatorLoupeControlsWidget::createClippingButtons()
{
    const QImage clipBox = VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/HistoClipBox.png"));
    mClipDarkButton = new VeskToolButton(mHistogramView);
    mClipDarkButton->setObjectName(QStringLiteral("mClipDarkButton"));
    mClipLightButton = new VeskToolButton(mHistogramView);
    mClipLightButton->setObjectName(QStringLiteral("mClipLightButton"));
    for (VeskToolButton* button : {mClipDarkButton, mClipLightButton}) {
        button->initOnOffStyle(clipBox, VeskIconPalette::IconTintingForeground);
        button->setFixedSize(kClipButtonSize, kClipButtonSize);
        button->setCheckable(true);
        button->setChecked(false);
        button->setToolTip(tr("Show clipping view"));
    }
    connect(mClipDarkButton, &QAbstractButton::clicked, this, &VeskNavigatorLoupeControlsWidget::onClipDarkChecked);
    connect(mClipLightButton, &QAbstractButton::clicked, this, &VeskNavigatorLoupeControlsWidget::onClipLightChecked);
}

// Lets go of the earlier main view before the new controller is stored, then connects and installs
// in a fixed order. Either argument may be null: the steps that need that controller are then left
// out.
void VeskNavigatorLoupeControlsWidget::init(VXCoreViewController* inController, VXCoreViewControllerNav* inNav)
{
    // Taking the old connections off first also covers a second call with the same controller,
    // which would otherwise run each slot twice for one signal.
    if (mCoreViewController) {
        if (VXCoreView* view = mCoreViewController->view())
            disconnect(view, &VXCoreView::aboutToCompose, this, &VeskNavigatorLoupeControlsWidget::onAboutToCompose);
        disconnect(mCoreViewController.get(), &VXCoreViewController::roiChangedRI, this,
                   &VeskNavigatorLoupeControlsWidget::onROIChangedRI);
        disconnect(mCoreViewController.get(), &VXCoreViewController::viewCenterChangedRI, this,
                   &VeskNavigatorLoupeControlsWidget::onViewCenterChangedRI);
    }
    // The loupe belongs to the main view that holds it now, whichever comes next.
    releaseLoupeTool();
    mCoreViewController.reset(inController);
    // This comes before installLoupeTool(), which asks the navigation controller for its mode to
    // decide whether the new loupe starts enabled.
    setCoreViewControllerNav(inNav);

    // The view is set here and not in setCoreViewControllerNav(), which sets only the delegate and
    // returns early when the controller is unchanged.
    if (mCoreViewControllerNav)
        mCoreViewControllerNav->setNavigatorView(mCoreView);
    if (mCoreViewController) {
        if (VXCoreView* view = mCoreViewController->view())
            connect(view, &VXCoreView::aboutToCompose, this, &VeskNavigatorLoupeControlsWidget::onAboutToCompose);
        connect(mCoreViewController.get(), &VXCoreViewController::roiChangedRI, this,
                &VeskNavigatorLoupeControlsWidget::onROIChangedRI);
        connect(mCoreViewController.get(), &VXCoreViewController::viewCenterChangedRI, this,
                &VeskNavigatorLoupeControlsWidget::onViewCenterChangedRI);
    }
    // The layer is added to the controller stored above, so this has to follow the reset. The
    // navigator learns of the main controller last, when its view and delegate are in place.
    installLoupeTool();
    if (mCoreViewControllerNav)
        mCoreViewControllerNav->setViewController(mCoreViewController.get());
}

void VeskNavigatorLoupeControlsWidget::setCoreViewController(VXCoreViewController* inController)
{
    if (inController == mCoreViewController.get())
        return;
    const bool hadLoupe = bool(mLoupeTool);
    const VXRef<VXCoreViewController> kept(inController);
    releaseLoupeTool();
    mCoreViewController = kept;
    if (hadLoupe)
        installLoupeTool();
}

// Swaps the navigation controller and makes the histogram view the delegate of the new one. The
// same controller again is left as it is; null only lets go of the earlier one.
void VeskNavigatorLoupeControlsWidget::setCoreViewControllerNav(VXCoreViewControllerNav* inNav)
{
    if (inNav == mCoreViewControllerNav.get())
        return;
    // The new controller is counted before the old one is let go, so it stays alive even if the
    // old one held the last other reference to it. releaseNavigator() works on the member, so it
    // must run before the assignment.
    const VXRef<VXCoreViewControllerNav> kept(inNav);
    releaseNavigator();
    mCoreViewControllerNav = kept;
    if (mCoreViewControllerNav)
        mCoreViewControllerNav->setDelegate(mHistogramView);
}

// Removes the layer from the controller held at this moment, so callers must run it before they
// replace or reset mCoreViewController. Without a loupe it does nothing, which makes repeated
// calls harmless.
void VeskNavigatorLoupeControlsWidget::releaseLoupeTool()
{
    if (!mLoupeTool)
        return;
    // The callback captures this widget. It is cleared first so that a tool kept alive by some
    // other reference can no longer call into the widget.
    mLoupeTool->setMouseCB({});
    if (mCoreViewController)
        mCoreViewController->removeToolLayer(mLoupeTool.get());
    mLoupeTool.reset();
    // The release of a button pressed over the old view will not arrive here any more. Left set,
    // the flag would stop the colour read-out on the next view.
    mMouseDown = false;
}

// Clears the delegate and the view only where they are still this widget's own, so a controller
// that has since been given others keeps them. The reference itself stays; the caller replaces or
// resets it.
void VeskNavigatorLoupeControlsWidget::releaseNavigator()
{
    if (!mCoreViewControllerNav)
        return;
    if (mCoreViewControllerNav->delegate() == mHistogramView)
        mCoreViewControllerNav->setDelegate(nullptr);
    if (mCoreViewControllerNav->navigatorView() == mCoreView)
        mCoreViewControllerNav->setNavigatorView(nullptr);
}

// Expects that releaseLoupeTool() has run, since it overwrites mLoupeTool without taking an
// earlier layer off. The tool is added disabled and invisible and is enabled only once it is in
// the controller.
void VeskNavigatorLoupeControlsWidget::installLoupeTool()
{
    if (!mCoreViewController)
        return;
    mLoupeTool = makeRef<VXCoreViewOverlayTool>();
    mLoupeTool->setEnabled(false);
    mLoupeTool->setVisible(false);
    mLoupeTool->setMouseCB([this](QMouseEvent* inEvent) { onLoupeMouse(inEvent); });
    mCoreViewController->addToolLayer(mLoupeTool.get(), QLatin1String(kLoupeToolName));
    // A loupe that moves to another main view keeps the state of the page that is shown.
    mLoupeTool->setEnabled(currentPageHistogram() && mCoreViewControllerNav
                           && mCoreViewControllerNav->mode() == NavModeLoupe);
}

// The page is switched before updateClippingButtons() runs, because that method returns at once
// unless the histogram page is current. Names are compared exactly, including case, so "histogram"
// matches no branch and both page and mode stay as they were.
void VeskNavigatorLoupeControlsWidget::onTabSelected(QString inTabName)
{
    Form& form = *mForm;
    if (inTabName == kNavTabName) {
        setCurrentPage(form.mPageNavigator);
        setNavMode(NavModeNavigator);
        updateClippingButtons();
    } else if (inTabName == kHistogramTabName) {
        setCurrentPage(form.mPageHistogram);
        setNavMode(NavModeLoupe);
        updateClippingButtons();
    } else if (inTabName == kInfoTabName) {
        setCurrentPage(form.mPageInfo);
        setNavMode(NavModeOff);
    } else if (inTabName == kHistoryTabName) {
        setCurrentPage(form.mPageHistory);
        setNavMode(NavModeOff);
    } else if (inTabName == kSnapshotsTabName) {
        setCurrentPage(form.mPageSnapshots);
        setNavMode(NavModeOff);
    }
}

// Hands the mode to the navigation controller, if there is one, and switches the loupe to match:
// on for NavModeLoupe, off for the other two. Leaving the loupe also makes the main controller
// announce its visible region again, so that listeners get the current one without waiting for the
// next zoom or scroll.
void VeskNavigatorLoupeControlsWidget::setNavMode(NavMode inMode)
{
    switch (inMode) {
    case NavModeOff:
    case NavModeNavigator:
        if (mCoreViewControllerNav)
            mCoreViewControllerNav->setMode(inMode);
        setLoupeToolEnabled(false);
        emitROIChanged();
        break;
    case NavModeLoupe:
        if (mCoreViewControllerNav)
            mCoreViewControllerNav->setMode(inMode);
        setLoupeToolEnabled(true);
        break;
    }
}

void VeskNavigatorLoupeControlsWidget::setLoupeToolEnabled(bool inEnabled)
{
    if (!mLoupeTool)
        return;
    mLoupeTool->setEnabled(inEnabled);
    // A loupe switched off in the middle of a drag misses the release, so the flag is cleared
    // here. Otherwise moves would give no read-out when the histogram is shown again, until the
    // next click.
    if (!inEnabled)
        mMouseDown = false;
}

void VeskNavigatorLoupeControlsWidget::emitROIChanged()
{
    if (mCoreViewController)
        mCoreViewController->emitROIChangedRI();
}

// The loupe's mouse callback. It follows the button so that a drag gives no read-out, and reads
// the colour for moves with no button held. The mode is checked again here, apart from the tool's
// own enabled state, so no event is handled outside NavModeLoupe.
void VeskNavigatorLoupeControlsWidget::onLoupeMouse(QMouseEvent* inEvent)
{
    if (!inEvent || !mCoreViewControllerNav || mCoreViewControllerNav->mode() != NavModeLoupe)
        return;
    switch (inEvent->type()) {
    case QEvent::MouseButtonPress:
        mMouseDown = true;
        break;
    case QEvent::MouseButtonRelease:
        mMouseDown = false;
        break;
    case QEvent::MouseMove: {
        if (mMouseDown)
            break;
        // The first move after the start reads at once; a read-out that failed off the photo still counts.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // With a read-out at 0 ms, a move at 50 ms is still skipped and one at 51 ms reads again.
        // Before the first read-out the time is invalid, and the limit does not apply.
        if (mLastColorReadout.isValid() && mLastColorReadout.msecsTo(now) <= kColorReadoutIntervalMs)
            break;
        int red = 0;
        int green = 0;
        int blue = 0;
        // When no colour can be sampled, the read-out keeps the last values shown instead of
        // falling to 0, 0, 0.
        if (calcColor(inEvent, red, green, blue))
            mForm->mRGBWidgetHistogram->setValues(red, green, blue);
        mLastColorReadout = now;
        break;
    }
    default:
        break;
    }
}

// Returns false, with the three outputs untouched, when a controller, loupe, view or default layer
// is absent or the point yields no sample. The caller can therefore rely on the values only after
// true.
bool VeskNavigatorLoupeControlsWidget::calcColor(QMouseEvent* inEvent, int& outRed, int& outGreen, int& outBlue) const
{
    if (!inEvent || !mCoreViewController || !mLoupeTool)
        return false;
    VXCoreView* view = mLoupeTool->view();
    if (!view || !view->defaultLayer())
        return false;
    // The position passes through two steps: from the pointer's place to the tool's pixels, then
    // through the view's default layer to world coordinates, which sampleColorAtWorld() takes.
    const _VXPointF pixel = mLoupeTool->pointToPix(inEvent->position());
    const _VXPointF world = view->defaultLayer()->localToWorld(pixel);
    VXColor color;
    if (!mCoreViewController->sampleColorAtWorld(world, color))
        return false;
    outRed = color.red();
    outGreen = color.green();
    outBlue = color.blue();
    return true;
}

// The main controller holds the one true clipping state, and the toggles only mirror it. Without a
// controller clipping counts as off.
bool VeskNavigatorLoupeControlsWidget::clippingShown() const
{
    return mCoreViewController && mCoreViewController->clippingDisplayState();
}

// The checked argument is ignored, since both toggles stand for one shared state. The new state is
// the opposite of the controller's: with clipping on, a click on either toggle asks for off and
// unchecks both.
void VeskNavigatorLoupeControlsWidget::onClipDarkChecked(bool)
{
    setClippingButtonState(!clippingShown());
}

void VeskNavigatorLoupeControlsWidget::onClipLightChecked(bool)
{
    setClippingButtonState(!clippingShown());
}

void VeskNavigatorLoupeControlsWidget::setClippingButtonState(bool inOn)
{
    // The wish is announced before the blocker is put on this widget, because it is this widget's
    // own signal. It goes out on every page; only the toggles wait for the histogram page.
    Q_EMIT enableClippingMask(inOn);
    if (!currentPageHistogram())
        return;
    const VXQtSignalBlocker blocker(this);
    mClipDarkButton->setChecked(inOn);
    mClipLightButton->setChecked(inOn);
}

void VeskNavigatorLoupeControlsWidget::onAboutToCompose()
{
    updateHistogram();
}

// Runs each time the main view is about to compose and copies the controller's clipping state to
// both toggles. This is how they catch up with a change made elsewhere, or with one made while
// another page was shown.
void VeskNavigatorLoupeControlsWidget::updateHistogram()
{
    if (!currentPageHistogram())
        return;
    const bool shown = clippingShown();
    const VXQtSignalBlocker blocker(this);
    mClipDarkButton->setChecked(shown);
    mClipLightButton->setChecked(shown);
}

// Places the toggles in the histogram's top corners and tells the histogram where its clipping
// marks go. It runs on every resize and show, and again when the histogram tab is selected, since
// the calls made while another page is current return early.
void VeskNavigatorLoupeControlsWidget::updateClippingButtons()
{
    if (!currentPageHistogram())
        return;
    const int width = mHistogramView->width();
    mClipDarkButton->move(kClipButtonMargin, 0);
    // With a histogram 270 wide, the right toggle goes to x = 270 - 3 - 26 = 241, which leaves a
    // margin of 3 on the right as on the left.
    mClipLightButton->move(width - kClipButtonMargin - mClipLightButton->width(), 0);
    const QMargins inset(kClipButtonInset, kClipButtonInset, kClipButtonInset, kClipButtonInset);
    // The toggles are children of the histogram view, so their geometry is already in its
    // coordinates. The left toggle at (3, 0) with size 26 gives a rectangle at (13, 10) of size 6
    // by 6.
    mHistogramView->setShadowClippingButtonRect(mClipDarkButton->geometry().marginsRemoved(inset));
    mHistogramView->setHighlightClippingButtonRect(mClipLightButton->geometry().marginsRemoved(inset));
}

void VeskNavigatorLoupeControlsWidget::onNavigatorZoomStopChanged(VXPreviewZoomStop zoomStop)
{
    if (!mCoreViewController)
        return;
    switch (zoomStop) {
    case kVXPreviewZoomStopFit:
        mCoreViewController->zoomToFit(true);
        break;
    case kVXPreviewZoomStop25Percent:
        mCoreViewController->zoomToScale(0.25f, true);
        break;
    case kVXPreviewZoomStop50Percent:
        mCoreViewController->zoomToScale(0.5f, true);
        break;
    case kVXPreviewZoomStop100Percent:
    case kVXPreviewZoomStopActualPixels:
        mCoreViewController->zoomToScale(1.0f, true);
        break;
    }
}

void VeskNavigatorLoupeControlsWidget::resizeEvent(QResizeEvent* inEvent)
{
    QWidget::resizeEvent(inEvent);
    updateClippingButtons();
}

void VeskNavigatorLoupeControlsWidget::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    updateClippingButtons();
    // Every show rather than the first: the pane may come back on another screen, whose profile the histogram needs.
    if (mFirstShow && mCoreViewControllerNav)
        mCoreViewControllerNav->navigatorShown();
}

// Like the two accessors below, this returns a widget created in the constructor, so it is not
// null. The widget belongs to this one and must not be used after it is gone.
VeskInfoNavigator* VeskNavigatorLoupeControlsWidget::infoNavigator() const
{
    return mForm->mNavigatorInfo;
}

VeskHistoryView* VeskNavigatorLoupeControlsWidget::historyNavigator() const
{
    return mForm->mHistoryView;
}

VeskSnapshotsView* VeskNavigatorLoupeControlsWidget::snapshotsView() const
{
    return mForm->mSnapshotsView;
}

void VeskNavigatorLoupeControlsWidget::addPage(QWidget* inPage)
{
    mForm->mStackedWidget->addWidget(inPage);
}

void VeskNavigatorLoupeControlsWidget::removePage(QWidget* inPage)
{
    mForm->mStackedWidget->removeWidget(inPage);
}

// The page must have been put in the stack with addPage() before it can be made current.
void VeskNavigatorLoupeControlsWidget::setCurrentPage(QWidget* inPage)
{
    mForm->mStackedWidget->setCurrentWidget(inPage);
}

QWidget* VeskNavigatorLoupeControlsWidget::histogramWidget() const
{
    return mHistogramView;
}

bool VeskNavigatorLoupeControlsWidget::currentPageNavigator() const
{
    return mForm->mStackedWidget->currentWidget() == mForm->mPageNavigator;
}

// Decides whether the clipping toggles are updated and whether a newly installed loupe may be
// enabled. It looks only at the stack's current page, so it can be true while the pane itself is
// hidden.
bool VeskNavigatorLoupeControlsWidget::currentPageHistogram() const
{
    return mForm->mStackedWidget->currentWidget() == mForm->mPageHistogram;
}

// This core reports its zoom and position through the controllers themselves, keeps no profile of its own and
// draws its own background, so these have nothing to do.
void VeskNavigatorLoupeControlsWidget::onROIChangedRI(_VXRectF) {}
// init() connects this slot and the one above to the main controller's signals, so their
// parameters have to stay compatible with those signals.
void VeskNavigatorLoupeControlsWidget::onViewCenterChangedRI(_VXPointF) {}
void VeskNavigatorLoupeControlsWidget::onImagingSceneChanged(void*, VXPreviewScene) {}
void VeskNavigatorLoupeControlsWidget::onImagingCenterPositionChanged(void*, _VXPoint) {}
void VeskNavigatorLoupeControlsWidget::setBackgroundColor(QColor) {}
void VeskNavigatorLoupeControlsWidget::setColorProfile(__VXColorProfile*) {}
void VeskNavigatorLoupeControlsWidget::refresh() {}
void VeskNavigatorLoupeControlsWidget::shutdown() {}
void VeskNavigatorLoupeControlsWidget::shutdownAppQuit() {}
void VeskNavigatorLoupeControlsWidget::updateImagingModel() {}
void VeskNavigatorLoupeControlsWidget::hideLoupeAndHistogram() {}
void VeskNavigatorLoupeControlsWidget::releaseCoreViewWidget() {}
void VeskNavigatorLoupeControlsWidget::updateRGBReadout(_VXPoint) {}
void VeskNavigatorLoupeControlsWidget::updateZoomButtons() {}
