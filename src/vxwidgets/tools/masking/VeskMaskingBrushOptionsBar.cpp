/*
 * Joins a strip of brush controls to an overflow pop-up that repeats some of them and adds more,
 * and reports both to the host as one set of signals. setupOverflowMenu() builds the pop-up once;
 * until then its members are null, and setters for its controls do nothing. orderIn() makes the
 * connections that report to the host and orderOut() drops them, so the bar is silent in between.
 * Size, feather and opacity travel from the pop-up into the strip and from there to the host,
 * which sets both copies back silently.
 */
#include <vxwidgets/tools/masking/VeskMaskingBrushOptionsBar.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/panes/panes/VeskPane.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/tools/base/ToolBarConnections_p.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>
#include <vxwidgets/tools/base/VeskBrushModeSegmentedWidget.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushButtonsWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushPropertiesWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushShapeWidget.h>
#include <vxwidgets/tools/masking/VeskMaskingBrushStyleWidget.h>

#include <QApplication>
#include <QVBoxLayout>

namespace {

/// How the bar reports a switch or a check box, as a Qt::CheckState.
int checkState(bool inOn)
{
    // Gives 2 for on and 0 for off; Qt::PartiallyChecked, 1, is not reported this way.
    return inOn ? Qt::Checked : Qt::Unchecked;
}

} // namespace

VeskMaskingBrushOptionsBar::VeskMaskingBrushOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
    , mOrderedInConnections(std::make_unique<ToolBarConnections>())
{
    // The sizes are given to the size slider, which exists only after buildForm().
    buildForm();
    useStandardBrushSizes();
    setTabFocusChildrenOnly(true);
}

// Defined here, where ToolBarConnections is a complete type, as the unique_ptr needs in order to
// delete it.
VeskMaskingBrushOptionsBar::~VeskMaskingBrushOptionsBar() = default;

// Builds the strip alone; the pop-up's panes wait for setupOverflowMenu(). The spacer before the
// right side buttons is the stretched item, so spare width goes there: the brush controls stay at
// the left and that group at the right edge. The group starts with an empty row.
void VeskMaskingBrushOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskMaskingBrushOptionsBar");
    resize(1208, 36);
    setAutoFillBackground(false);
    // clang-format off
    Row{name("horizontalLayout"), spacing(4), margins(0),
        make(mOverflowToolButton, "mOverflowToolButton"),
        make(mBrushSizeWidget, "mBrushSizeWidget"),
        make(mBrushFeatherWidget, "mBrushFeatherWidget"),
        make(mBrushOpacityWidget, "mBrushOpacityWidget"),
        make(mBrushModeWidget, "mBrushModeWidget"),
        make(mBrivantBrushButton, "mBrivantBrushButton"),
        Item(spacer(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum)).stretched(1),
        make(mRightSideButtons, "mRightSideButtons").containing(
            Row{name("horizontalLayout_2"), spacing(4), margins(0)}),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("MaskingBrushOptionsBar"));

    ToolBarRows::setUpSlider(mBrushSizeWidget, tr("Size"), tr("Set the brush size ([ ])"));
    ToolBarRows::setUpSlider(mBrushFeatherWidget, tr("Feather"), tr("Set the brush feather or hardness (shift [ ])"));
    ToolBarRows::setUpSlider(mBrushOpacityWidget, tr("Opacity"), tr("Set the brush opacity or strength (alt [ ])"));
    mBrushModeWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mBrushModeWidget->setMinimumSize(0, 24);
    mBrivantBrushButton->setMinimumSize(20, 20);
}

// Makes an empty body for a pane, with a column layout already installed. addSlider() and
// addCheckBox() add to that layout through layout(), so a body made without one would not serve
// them.
VeskPaneControlsWidget* VeskMaskingBrushOptionsBar::createPaneBody() const
{
    auto* body = new VeskPaneControlsWidget;
    auto* column = new QVBoxLayout(body);
    // Keeps the body from being made smaller than its controls need.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->setContentsMargins({});
    body->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    return body;
}

// inValue is only a starting value, set silently; the host's setters replace it later.
VeskHSliderEditWidget* VeskMaskingBrushOptionsBar::addSlider(VeskPaneControlsWidget* ioBody, const QString& inLabel,
                                                             int inValue) const
{
    auto* slider = new VeskHSliderEditWidget(ioBody);
    slider->setLabelText(inLabel);
    slider->setValueAndBlockSignals(inValue);
    ioBody->layout()->addWidget(slider);
    return slider;
}

VeskCheckBox* VeskMaskingBrushOptionsBar::addCheckBox(VeskPaneControlsWidget* ioBody, const QString& inText) const
{
    auto* box = new VeskCheckBox(inText, ioBody);
    ioBody->layout()->addWidget(box);
    return box;
}

void VeskMaskingBrushOptionsBar::setupOverflowMenu(QWidget* inBrushShapeWidget)
{
    // The pop-up is built once. On a later call inBrushShapeWidget is ignored too;
    // addBrushShapeWidget() is the way to exchange it.
    if (mPropertiesWidget)
        return;
    mOverflowToolButton->setTitle(tr("Masking Brush Options"));

    mStyleWidget = new VeskMaskingBrushStyleWidget;
    mStylesPane = mOverflowToolButton->addPane(mStyleWidget, tr("Styles"));

    mPropertiesWidget = new VeskMaskingBrushPropertiesWidget;
    mPropertiesPane = mOverflowToolButton->addPane(mPropertiesWidget, tr("Properties"));

    mBrivantBrushBody = createPaneBody();
    mThresholdSlider = addSlider(mBrivantBrushBody, tr("Color Threshold"), 4);
    mTransitionSlider = addSlider(mBrivantBrushBody, tr("Transition"), 10);
    // Takes both sliders together, so it has to wait until the second one exists.
    VeskHSliderEditWidget::alignLabelsAndSliders({mThresholdSlider, mTransitionSlider});
    mBrivantBrushPane = mOverflowToolButton->addPane(mBrivantBrushBody, tr("Brivant Brush"));
    mBrivantBrushPane->setOnOffVisible(true);

    mSpacingBody = createPaneBody();
    mSpacingSlider = addSlider(mSpacingBody, tr("Amount"), 0);
    mSpacingPane = mOverflowToolButton->addPane(mSpacingBody, tr("Manual Spacing"));
    mSpacingPane->setOnOffVisible(true);
    mSpacingPane->setOnOffEnabled(true);
    // Manual spacing starts switched off, without a report.
    mSpacingPane->setOnOffCheckedAndBlockSignals(false);

    mPressureBody = createPaneBody();
    mBrushSizeWacomCheckBox = addCheckBox(mPressureBody, tr("Pressure Adjusts Size"));
    mBrushOpacityWacomCheckBox = addCheckBox(mPressureBody, tr("Pressure Adjusts Opacity"));
    mPressurePane = mOverflowToolButton->addPane(mPressureBody, tr("Pressure"));

    mShapeWidget = new VeskMaskingBrushShapeWidget;
    mShapeWidget->setContentWidget(inBrushShapeWidget);
    mShapePane = mOverflowToolButton->addPane(mShapeWidget, tr("Shape"));

    mButtonsWidget = new VeskMaskingBrushButtonsWidget;
    mOverflowToolButton->addWidget(mButtonsWidget);

    // The panes start collapsed. A saved state therefore has to be restored after this method, or
    // the loop would fold up what was restored.
    for (VeskPane* pane : {mStylesPane, mPropertiesPane, mShapePane, mBrivantBrushPane, mSpacingPane, mPressurePane})
        pane->setExpanded(false);
}

// Before setupOverflowMenu() there is no pane to take the widget, and the call does not keep it
// for later.
void VeskMaskingBrushOptionsBar::addBrushShapeWidget(QWidget* inWidget)
{
    if (mShapeWidget)
        mShapeWidget->setContentWidget(inWidget);
}

// Connects the strip, and the pop-up if it exists. The connections are collected in
// mOrderedInConnections for orderOut() to drop. If setupOverflowMenu() runs after this call, the
// pop-up's controls stay unconnected until the next orderIn(), so it should come first.
void VeskMaskingBrushOptionsBar::orderIn()
{
    ToolBarConnections& live = *mOrderedInConnections;
    live.forwardSlider(mBrushSizeWidget, this, &VeskMaskingBrushOptionsBar::brushSizeChanging,
                       &VeskMaskingBrushOptionsBar::brushSizeChanged);
    live.forwardSlider(mBrushFeatherWidget, this, &VeskMaskingBrushOptionsBar::brushFeatherChanging,
                       &VeskMaskingBrushOptionsBar::brushFeatherChanged);
    live.forwardSlider(mBrushOpacityWidget, this, &VeskMaskingBrushOptionsBar::brushOpacityChanging,
                       &VeskMaskingBrushOptionsBar::brushOpacityChanged);
    live.connect(mBrivantBrushButton, &QAbstractButton::clicked, this,
                 &VeskMaskingBrushOptionsBar::onBrivantBrushButtonClicked);
    live.connect(mBrushModeWidget, &VeskBrushModeSegmentedWidget::brushModeChanged, this,
                 &VeskMaskingBrushOptionsBar::brushModeChanged);
    if (mPropertiesWidget)
        connectPopup();
}

// Connects the pop-up's controls in two ways: size, feather and opacity move the strip's sliders,
// and the rest report directly. It reads the members that setupOverflowMenu() fills, and must not
// run before it.
void VeskMaskingBrushOptionsBar::connectPopup()
{
    using Bar = VeskMaskingBrushOptionsBar;
    ToolBarConnections& live = *mOrderedInConnections;
    const VeskMaskingBrushPropertiesWidget& properties = *mPropertiesWidget;

    // One choice in this combo box can reach the host twice, as an index and as a mode. The
    // strip's own mode buttons share the second signal, so the host hears a mode in the same way
    // from either place.
    live.connect(properties.brushModeComboBox(), &VeskLabeledComboWidget::currentIndexChanged, this,
                 &Bar::brushModeIndexChanged);
    live.connect(properties.brushModeComboBox(), &VeskLabeledBrushModeComboWidget::brushModeChanged, this,
                 &Bar::brushModeChanged);

    // The pop-up's copies move the strip's, which report to the host; the host sets both back silently.
    const auto intoStrip = [&live, this](const auto* inSlider, auto* inStripControl) {
        using Slider = std::remove_cvref_t<decltype(*inSlider)>;
        // The strip's control is captured by value because the handler outlives this call.
        // Forwarding the pop-up's slider to the host as well would report each move twice.
        const auto copy = [inStripControl](int inValue) { inStripControl->setValue(inValue); };
        live.connect(inSlider, &Slider::valueChanging, this, copy);
        live.connect(inSlider, &Slider::valueChanged, this, copy);
    };
    // Dragging the pop-up's size to 40 sets the strip's slider to 40, which reports the size; the
    // host then answers with setBrushSizeAndBlockSignals(), which starts no new round.
    intoStrip(properties.sizeSlider(), mBrushSizeWidget);
    intoStrip(properties.featherSlider(), mBrushFeatherWidget);
    intoStrip(properties.opacitySlider(), mBrushOpacityWidget);

    live.forwardSlider(properties.flowSlider(), this, &Bar::brushFlowChanging, &Bar::brushFlowChanged);
    live.forwardSlider(properties.angleSlider(), this, &Bar::brushAngleChanging, &Bar::brushAngleChanged);
    live.forwardSlider(mThresholdSlider, this, &Bar::brivantBrushThresholdChanging, &Bar::brivantBrushThresholdChanged);
    live.forwardSlider(mTransitionSlider, this, &Bar::brivantBrushTransitionChanging,
                       &Bar::brivantBrushTransitionChanged);
    live.connect(mBrivantBrushPane, &VeskPane::onOffChanged, this, &Bar::onBrivantBrushPaneSwitched);
    // Spacing reports only where it ends.
    live.connect(mSpacingSlider, &VeskHSliderEditWidget::valueChanged, this, &Bar::brushSpacingChanged);
    live.connect(mSpacingPane, &VeskPane::onOffChanged, this, &Bar::onSpacingPaneSwitched);
    // Qt 6.4's check box has no checkStateChanged(); stateChanged() carries the same Qt::CheckState as an int.
    live.connect(mBrushSizeWacomCheckBox, &QCheckBox::stateChanged, this, &Bar::brushSizeWacomStateChanged);
    live.connect(mBrushOpacityWacomCheckBox, &QCheckBox::stateChanged, this, &Bar::brushOpacityWacomStateChanged);
    live.connect(mButtonsWidget, &VeskMaskingBrushButtonsWidget::invertClicked, this, &Bar::invertClicked);
    live.connect(mButtonsWidget, &VeskMaskingBrushButtonsWidget::resetClicked, this, &Bar::resetClicked);
    live.connect(mButtonsWidget, &VeskMaskingBrushButtonsWidget::showMaskClicked, this, &Bar::showMaskClicked);
}

void VeskMaskingBrushOptionsBar::orderOut()
{
    // A number still being typed is committed as its field gives up the focus, which hiding the bar makes it do only
    // after the connections are gone: the field would show a size that the tool never heard of.
    commitTyping();
    // Must stay after commitTyping(), whose last value still travels over these connections.
    mOrderedInConnections->dropAll();
}

void VeskMaskingBrushOptionsBar::commitTyping()
{
    // The pop-up is a window of its own, which QWidget::isAncestorOf() does not look into.
    QWidget* focus = QApplication::focusWidget();
    // Climbs from the focused widget through its parents, which also leads out of a pop-up window
    // to the bar that owns it. If no widget has the focus the loop does not run, and a focus
    // outside the bar is left alone.
    for (const QWidget* holder = focus; holder; holder = holder->parentWidget()) {
        if (holder == this) {
            focus->clearFocus();
            return;
        }
    }
}

// Runs when the user works the pane's switch. It does not touch the strip's button;
// setBrivantBrushStateAndBlockSignals(), called by the host, brings switch and button together.
void VeskMaskingBrushOptionsBar::onBrivantBrushPaneSwitched(bool inOn)
{
    mBrivantBrushBody->setEnabled(inOn);
    setupBrushSizes();
    Q_EMIT brivantBrushStateChanged(checkState(inOn));
}

void VeskMaskingBrushOptionsBar::onSpacingPaneSwitched(bool inOn)
{
    mSpacingBody->setEnabled(inOn);
    Q_EMIT brushSpacingEnabledChanged(checkState(inOn));
}

void VeskMaskingBrushOptionsBar::onBrivantBrushButtonClicked()
{
    // The button has already changed when clicked() arrives, so this is the new state.
    const bool checked = mBrivantBrushButton->isChecked();
    // The body exists only once the pop-up is built, while the strip's button works without it.
    if (mBrivantBrushBody) {
        const VXQtSignalBlocker blocker(mBrivantBrushBody);
        mBrivantBrushBody->setEnabled(checked);
    }
    setupBrushSizes();
    Q_EMIT brivantBrushStateChanged(checkState(checked));
}

// Called at each change of the Brivant brush, from the strip, the pane or the host. The standard
// sizes serve both states.
void VeskMaskingBrushOptionsBar::setupBrushSizes()
{
    useStandardBrushSizes();
}

void VeskMaskingBrushOptionsBar::useStandardBrushSizes()
{
    ToolBarRows::useStandardBrushSizes(mBrushSizeWidget);
}

// Sets the strip's slider with its signals on, so that a change can reach the host while the bar
// is ordered in. The pop-up's copy is not touched here; the variant that blocks signals sets both.
// Feather and opacity follow the same pattern.
void VeskMaskingBrushOptionsBar::setBrushSize(int brushSize)
{
    mBrushSizeWidget->setValue(brushSize);
}

void VeskMaskingBrushOptionsBar::setBrushSizeAndBlockSignals(int inSize)
{
    mBrushSizeWidget->setValueAndBlockSignals(inSize);
    // The pop-up's copy has to be set as well, or it would show the old size the next time it
    // opens.
    if (mPropertiesWidget)
        mPropertiesWidget->sizeSlider()->setValueAndBlockSignals(inSize);
}

// With signals on, a change of the box is reported as brushSizeWacomStateChanged() while the bar
// is ordered in. Before the pop-up is built the state is dropped, not kept for later.
void VeskMaskingBrushOptionsBar::setBrushSizeWacomState(Qt::CheckState state)
{
    if (mBrushSizeWacomCheckBox)
        mBrushSizeWacomCheckBox->setCheckState(state);
}

void VeskMaskingBrushOptionsBar::setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState)
{
    if (mBrushSizeWacomCheckBox)
        mBrushSizeWacomCheckBox->setCheckStateAndBlockSignals(inState);
}

void VeskMaskingBrushOptionsBar::setBrushFeather(int brushFeather)
{
    mBrushFeatherWidget->setValue(brushFeather);
}

void VeskMaskingBrushOptionsBar::setBrushFeatherAndBlockSignals(int inFeather)
{
    mBrushFeatherWidget->setValueAndBlockSignals(inFeather);
    if (mPropertiesWidget)
        mPropertiesWidget->featherSlider()->setValueAndBlockSignals(inFeather);
}

void VeskMaskingBrushOptionsBar::setBrushOpacity(int brushOpacity)
{
    mBrushOpacityWidget->setValue(brushOpacity);
}

void VeskMaskingBrushOptionsBar::setBrushOpacityAndBlockSignals(int inOpacity)
{
    mBrushOpacityWidget->setValueAndBlockSignals(inOpacity);
    if (mPropertiesWidget)
        mPropertiesWidget->opacitySlider()->setValueAndBlockSignals(inOpacity);
}

void VeskMaskingBrushOptionsBar::setBrushOpacityWacomState(Qt::CheckState state)
{
    if (mBrushOpacityWacomCheckBox)
        mBrushOpacityWacomCheckBox->setCheckState(state);
}

void VeskMaskingBrushOptionsBar::setBrushOpacityWacomStateAndBlockSignals(Qt::CheckState inState)
{
    if (mBrushOpacityWacomCheckBox)
        mBrushOpacityWacomCheckBox->setCheckStateAndBlockSignals(inState);
}

// Flow has no control in the strip, so a value given before setupOverflowMenu() is lost and must
// be set again afterwards. The same holds for angle, spacing, threshold and transition.
void VeskMaskingBrushOptionsBar::setBrushFlowAndBlockSignals(int inFlow)
{
    if (mPropertiesWidget)
        mPropertiesWidget->flowSlider()->setValueAndBlockSignals(inFlow);
}

void VeskMaskingBrushOptionsBar::setBrushAngleAndBlockSignals(int inAngle)
{
    if (mPropertiesWidget)
        mPropertiesWidget->angleSlider()->setValueAndBlockSignals(inAngle);
}

void VeskMaskingBrushOptionsBar::setBrushSpacingAndBlockSignals(int inSpacing)
{
    if (mSpacingSlider)
        mSpacingSlider->setValueAndBlockSignals(inSpacing);
}

void VeskMaskingBrushOptionsBar::setBrushSpacingCheckBoxAndBlockSignals(Qt::CheckState inState)
{
    // The pane's switch has two states, so Qt::PartiallyChecked counts as off.
    if (mSpacingPane)
        mSpacingPane->setOnOffCheckedAndBlockSignals(inState == Qt::Checked);
}

void VeskMaskingBrushOptionsBar::setBrushSpacingEnabled(bool /*inEnabled*/) {}

// Sets both places that show the mode. The strip's buttons take it even when there is no pop-up.
void VeskMaskingBrushOptionsBar::setBrushModeAndBlockSignals(VXBrushMode inMode)
{
    if (mPropertiesWidget)
        mPropertiesWidget->brushModeComboBox()->setBrushModeAndBlockSignals(inMode);
    mBrushModeWidget->setBrushModeAndBlockSignals(inMode);
}

// Qt::Checked turns on the pane's switch and the strip's button, and Qt::Unchecked turns both off.
// Neither handler runs, so the host does not get brivantBrushStateChanged() for its own call.
void VeskMaskingBrushOptionsBar::setBrivantBrushStateAndBlockSignals(Qt::CheckState inState)
{
    if (mBrivantBrushPane)
        mBrivantBrushPane->setOnOffCheckedAndBlockSignals(inState == Qt::Checked);
    {
        // Blocks the button only for the change itself; the inner braces end it before the sizes
        // are set.
        const VXQtSignalBlocker blocker(mBrivantBrushButton);
        mBrivantBrushButton->setChecked(inState != Qt::Unchecked);
    }
    setupBrushSizes();
}

void VeskMaskingBrushOptionsBar::setBrivantBrushThresholdAndBlockSignals(int inThreshold)
{
    if (mThresholdSlider)
        mThresholdSlider->setValueAndBlockSignals(inThreshold);
}

void VeskMaskingBrushOptionsBar::setBrivantBrushTransitionAndBlockSignals(int inTransition)
{
    if (mTransitionSlider)
        mTransitionSlider->setValueAndBlockSignals(inTransition);
}

void VeskMaskingBrushOptionsBar::setOpacityLabel(const QString& inText)
{
    mBrushOpacityWidget->setLabelText(inText);
}

// Adds to the pop-up's combo box only; the strip's mode buttons are not changed. Call it after
// setupOverflowMenu(), as an earlier mode is dropped. clearBrushModes() has the same limits.
void VeskMaskingBrushOptionsBar::addBrushMode(VXBrushMode inMode, const QString& inText)
{
    if (mPropertiesWidget)
        mPropertiesWidget->brushModeComboBox()->addBrushMode(inMode, inText);
}

void VeskMaskingBrushOptionsBar::clearBrushModes()
{
    if (mPropertiesWidget)
        mPropertiesWidget->brushModeComboBox()->clearBrushModes();
}

void VeskMaskingBrushOptionsBar::saveOverflowState(QByteArray& outState) const
{
    mOverflowToolButton->savePaneState(outState);
}

// Belongs after setupOverflowMenu(), which adds the panes and collapses them.
void VeskMaskingBrushOptionsBar::restoreOverflowState(const QByteArray& inState)
{
    mOverflowToolButton->retorePaneState(inState);
}

// Null until setupOverflowMenu() has run, so callers must test the result. The same goes for
// brushAngleWidget() and styleMenuPopup().
VeskHSliderEditWidget* VeskMaskingBrushOptionsBar::brushFlowWidget() const
{
    return mPropertiesWidget ? mPropertiesWidget->flowSlider() : nullptr;
}

VeskHSliderEditWidget* VeskMaskingBrushOptionsBar::brushAngleWidget() const
{
    return mPropertiesWidget ? mPropertiesWidget->angleSlider() : nullptr;
}

VeskLabeledPopupMenuButton* VeskMaskingBrushOptionsBar::styleMenuPopup() const
{
    return mStyleWidget ? mStyleWidget->styleMenuPopup() : nullptr;
}

#include "moc_VeskMaskingBrushOptionsBar.cpp"
