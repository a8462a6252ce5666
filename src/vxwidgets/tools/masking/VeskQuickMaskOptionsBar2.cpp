/*
 * Builds a row with the brush controls at the left and the closing buttons at the right, and moves
 * further options to an overflow button. Changes of the forwarded controls come out as the bar's
 * signals, while the setters ending in AndBlockSignals carry values in. The constructor needs
 * buildForm() before all else, because the later steps work on the widgets it creates. Derived
 * bars reach the remaining controls through accessors, which return null until the form is built.
 */
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar2.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>
#include <vxwidgets/tools/base/VeskBrushModeSegmentedWidget.h>

VeskQuickMaskOptionsBar2::VeskQuickMaskOptionsBar2(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    buildForm();
    // A virtual call inside a constructor runs this class's version, even when a derived bar
    // overrides it.
    setupBrushSizes();
    setTabFocusChildrenOnly(true);
    ToolBarRows::setUpRoundButton(mResetButton, QStringLiteral(":/VXWidgets/ToolButtons/TOBReset.png"),
                                  VeskToolButton::BackgroundStyleTobButton);
    ToolBarRows::setUpRoundButton(mApplyButton, QStringLiteral(":/VXWidgets/ToolButtons/TOBApply.png"),
                                  VeskToolButton::BackgroundStyleTobButton);
    // Done alone gets the accent background; Apply and Reset share the other style.
    ToolBarRows::setUpRoundButton(mDoneButton, QStringLiteral(":/VXWidgets/ToolButtons/TOBSaveApply.png"),
                                  VeskToolButton::BackgroundStyleAccentButton);
    mBrushModeWidget->setBrushModeText(VXBrushModePaint, tr("Keep"), tr("Paint with green to keep."));
    mBrushModeWidget->setBrushModeText(VXBrushModeErase, tr("Erase"), tr("Paint with red to erase."));

    using Bar = VeskQuickMaskOptionsBar2;
    connect(mBrushModeWidget, &VeskBrushModeSegmentedWidget::brushModeChanged, this, &Bar::brushModeChanged);
    ToolBarRows::forwardSlider(mBrushSizeSlider, this, &Bar::brushSizeChanging, &Bar::brushSizeChanged);
    ToolBarRows::forwardCheckState(mBrushSizeWacomCheckbox, this, &Bar::brushSizeWacomStateChanged);
    ToolBarRows::forwardCheckState(mRefineEdgeCheckbox, this, &Bar::refineEdgeStateChanged);
    ToolBarRows::forwardSlider(mOverlayOpacitySlider, this, &Bar::overlayOpacityChanging, &Bar::overlayOpacityChanged);

    // The form first places these four in the row, and they are then handed over here in this
    // order. They stay reachable through the members, so the setters and accessors still refer to
    // the same widgets.
    for (QWidget* option : std::initializer_list<QWidget*>{mBrushSizeWacomCheckbox, mRefineEdgeCheckbox,
                                                           mShowHUDCheckbox, mOverlayOpacitySlider})
        mOverflowToolButton->addWidget(option);
}

VeskQuickMaskOptionsBar2::~VeskQuickMaskOptionsBar2()
{
    // Covers the five controls that the constructor connects to the bar. Links that a derived bar
    // makes from the three buttons or the HUD check box are left alone here.
    for (QObject* sender : std::initializer_list<QObject*>{mBrushModeWidget, mBrushSizeSlider, mBrushSizeWacomCheckbox,
                                                           mRefineEdgeCheckbox, mOverlayOpacitySlider})
        sender->disconnect(this);
}

// The stretched spacer sits between Apply and Reset, so spare width opens there: Apply stays
// beside the brush controls, and Reset and Done move to the far end.
void VeskQuickMaskOptionsBar2::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskQuickMaskOptionsBar2");
    resize(1315, 36);
    // clang-format off
    Row{name("horizontalLayout"), spacing(4), margins(0),
        make(mBrushModeWidget, "mBrushModeWidget"),
        make(mBrushSizeSlider, "mBrushSizeSlider"),
        make(mBrushSizeWacomCheckbox, "mBrushSizeWacomCheckbox", tr("Pressure Adjusts Size")),
        make(mRefineEdgeCheckbox, "mRefineEdgeCheckbox", tr("Refine Edge")),
        make(mShowHUDCheckbox, "mShowHUDCheckbox", tr("Show HUD")),
        make(mOverlayOpacitySlider, "mOverlayOpacitySlider"),
        make(mOverflowToolButton, "mOverflowToolButton"),
        make(mApplyButton, "mApplyButton"),
        Item(spacer(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum)).stretched(1),
        make(mResetButton, "mResetButton"),
        make(mDoneButton, "mDoneButton"),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("VeskQuickMaskOptionsBar2"));

    mBrushModeWidget->setMinimumSize(72, 22);
    mBrushModeWidget->setMaximumSize(QWIDGETSIZE_MAX, 22);
    mBrushModeWidget->setToolTip(tr("Changes the mode from Keep to Drop (Shift-X)"));
    ToolBarRows::setUpSlider(mBrushSizeSlider, tr("Size"), tr("Adjust the size of the tool ([ ])"));
    for (VeskCheckBox* box : {mBrushSizeWacomCheckbox, mRefineEdgeCheckbox, mShowHUDCheckbox})
        ToolBarRows::setUpTabletCheckBox(box);
    mOverlayOpacitySlider->setLabelText(tr("Overlay"));
    // A minimum height of 0 sets no floor, so just the width is held to at least 154.
    mOverlayOpacitySlider->setMinimumSize(154, 0);

    const std::tuple<VeskTobIconButton*, QString, QString> buttons[] = {
        {mApplyButton, tr("Apply"), tr("Creates or updates the mask preview based on your keep and drop strokes")},
        {mResetButton, tr("Reset"), tr("Clears the mask")},
        {mDoneButton, tr("Done"), tr("Creates your final mask and refines the edges")},
    };
    // One entry per button supplies its texts; the icon and background come from the constructor,
    // so a further button needs a line in both places.
    for (const auto& [button, text, toolTip] : buttons) {
        button->setMinimumSize(20, 0);
        button->setText(text);
        button->setToolTip(toolTip);
    }
}

void VeskQuickMaskOptionsBar2::setBrushModeAndBlockSignals(VXBrushMode inMode)
{
    mBrushModeWidget->setBrushModeAndBlockSignals(inMode);
}

void VeskQuickMaskOptionsBar2::setBrushSizeAndBlockSignals(int inSize)
{
    mBrushSizeSlider->setValueAndBlockSignals(inSize);
}

void VeskQuickMaskOptionsBar2::setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState)
{
    mBrushSizeWacomCheckbox->setCheckStateAndBlockSignals(inState);
}

void VeskQuickMaskOptionsBar2::setupBrushSizes()
{
    ToolBarRows::useStandardBrushSizes(mBrushSizeSlider);
}

// Returned as the Qt base class, which is enough to connect clicked. The body stands here because
// the header only forward-declares VeskTobIconButton, and the conversion to its base needs the
// full class.
QAbstractButton* VeskQuickMaskOptionsBar2::applyButton() const
{
    return mApplyButton;
}

QAbstractButton* VeskQuickMaskOptionsBar2::resetButton() const
{
    return mResetButton;
}

QAbstractButton* VeskQuickMaskOptionsBar2::doneButton() const
{
    return mDoneButton;
}

#include "moc_VeskQuickMaskOptionsBar2.cpp"
