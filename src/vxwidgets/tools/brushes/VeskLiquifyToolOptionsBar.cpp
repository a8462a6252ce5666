/*
 * Builds a one-row bar of two sliders, an overlay combo, a mesh switch and a Delete button, and
 * passes their changes on as signals of the bar. The constructor creates the children, fills and
 * styles them, wires them up and last moves the two tablet check boxes into the overflow pop-up.
 * The bar keeps no copy of a value, so the children hold the whole state. Plain setters write
 * through a child's ordinary setter, while those ending in AndBlockSignals change it without a
 * report to the host.
 */
#include <vxwidgets/tools/brushes/VeskLiquifyToolOptionsBar.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>

VeskLiquifyToolOptionsBar::VeskLiquifyToolOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    // Every member pointer is null until this has run, so nothing that touches a child may move
    // above it.
    buildForm();
    // The rows carry no data, so their order is what the index in overlayModeIndexChanged() means.
    // They are filled before that signal is connected, which keeps the filling quiet.
    mOverlayModeComboBox->clear();
    mOverlayModeComboBox->addItem(tr("Auto"));
    mOverlayModeComboBox->addItem(tr("Selected"));
    // Calls the plain function and not the virtual setupBrushSizes(): a subclass's override cannot
    // be reached while this constructor runs, so a subclass with other sizes has to set them in
    // its own constructor.
    useStandardBrushSizes();
    setTabFocusChildrenOnly(true);

    mDeleteButton->setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/TOBMinus.png")));
    mDeleteButton->setBackgroundStyle(VeskToolButton::BackgroundStyleTobButton);
    // showMeshCheckBoxChanged() passes on the state that clicked() carries, and that is false at
    // every click for a button that is not checkable.
    mShowMeshCheckBox->setCheckable(true);
    mShowMeshCheckBox->setChecked(false);
    mShowMeshCheckBox->setButtonStyle(VeskToolButton::IconOnOffStyle);
    mShowMeshCheckBox->setBackgroundStyle(VeskToolButton::BackgroundStyleToolButton);
    mShowMeshCheckBox->setIconTinting(VeskIconPalette::IconTintingOnAlternateOffForeground);
    mShowMeshCheckBox->initOnOffStyle(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/TOBShowGrid.png")),
                                      VeskIconPalette::IconTintingOnAlternateOffForeground);

    using Bar = VeskLiquifyToolOptionsBar;
    ToolBarRows::forwardSlider(mBrushSizeWidget, this, &Bar::brushSizeChanging, &Bar::brushSizeChanged);
    ToolBarRows::forwardCheckState(mBrushSizeWacomCheckBox, this, &Bar::brushSizeWacomStateChanged);
    ToolBarRows::forwardSlider(mBrushOpacityWidget, this, &Bar::brushOpacityChanging, &Bar::brushOpacityChanged);
    ToolBarRows::forwardCheckState(mBrushOpacityWacomCheckBox, this, &Bar::brushOpacityWacomStateChanged);
    // QAbstractButton emits clicked() for a click but not for setChecked(), so only the user's own
    // switching of the mesh is reported.
    connect(mShowMeshCheckBox, &QAbstractButton::clicked, this, &Bar::showMeshCheckBoxChanged);
    connect(mOverlayModeComboBox, &VeskLabeledComboWidget::currentIndexChanged, this, &Bar::overlayModeIndexChanged);
    connect(mDeleteButton, &QAbstractButton::clicked, this, &Bar::deleteClicked);

    // buildForm() laid these two out in the row with the rest; here they move to the pop-up. The
    // members still point to them, so their setters and signals work as before.
    mOverflowToolButton->addWidget(mBrushSizeWacomCheckBox);
    mOverflowToolButton->addWidget(mBrushOpacityWacomCheckBox);
}

// Calling disconnect(this) on a sender drops all its connections to this bar, so the list names
// the senders and not the signals. A child that the constructor newly connects has to be added to
// it.
VeskLiquifyToolOptionsBar::~VeskLiquifyToolOptionsBar()
{
    // The check boxes live in the pop-up, which may go after the bar's own signals.
    for (QObject* sender : std::initializer_list<QObject*>{mBrushSizeWidget, mBrushOpacityWidget,
                                                           mBrushSizeWacomCheckBox, mBrushOpacityWacomCheckBox,
                                                           mShowMeshCheckBox, mOverlayModeComboBox, mDeleteButton})
        sender->disconnect(this);
}

void VeskLiquifyToolOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskLiquifyToolOptionsBar");
    resize(776, 36);
    setAutoFillBackground(false);
    // clang-format off
    Row{name("horizontalLayout"), spacing(4), margins(0),
        make(mBrushSizeWidget, "mBrushSizeWidget"),
        make(mBrushOpacityWidget, "mBrushOpacityWidget"),
        make(mOverlayModeComboBox, "mOverlayModeComboBox"),
        make(mBrushSizeWacomCheckBox, "mBrushSizeWacomCheckBox", tr("Tablet Adjusts Size")),
        make(mBrushOpacityWacomCheckBox, "mBrushOpacityWacomCheckBox", tr("Tablet Adjusts Pressure")),
        make(mRightSideButtons, "mRightSideButtons").containing(
            Row{name("horizontalLayout_2"), spacing(4), margins(0),
                make(mShowMeshCheckBox, "mShowMeshCheckBox"),
                make(mOverflowToolButton, "mOverflowToolButton"),
                make(mDeleteButton, "mDeleteButton"),
            }),
        Item(spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum)).stretched(1),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("LiquifyToolOptionsBar"));

    ToolBarRows::setUpSlider(mBrushSizeWidget, tr("Size"), tr("Set the brush size ([ ])"));
    // Users read "Pressure" where the members and signals say opacity; both mean this one slider.
    ToolBarRows::setUpSlider(mBrushOpacityWidget, tr("Pressure"), tr("Set the brush pressure (alt [ ])"));
    mOverlayModeComboBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mOverlayModeComboBox->setMinimumHeight(22);
    mOverlayModeComboBox->setLabelObjectName(QStringLiteral("mOverlayModeLabel"));
    mOverlayModeComboBox->setLabelText(tr("Overlay"));
    mOverlayModeComboBox->setToolTip(tr("Set the overlay mode"));
    ToolBarRows::setUpTabletCheckBox(mBrushSizeWacomCheckBox);
    ToolBarRows::setUpTabletCheckBox(mBrushOpacityWacomCheckBox);
    mShowMeshCheckBox->setToolTip(tr("Show and hide mesh overlay "));
}

void VeskLiquifyToolOptionsBar::setupBrushSizes()
{
    useStandardBrushSizes();
}

void VeskLiquifyToolOptionsBar::useStandardBrushSizes()
{
    ToolBarRows::useStandardBrushSizes(mBrushSizeWidget);
}

void VeskLiquifyToolOptionsBar::setBrushSize(int brushSize)
{
    mBrushSizeWidget->setValue(brushSize);
}

void VeskLiquifyToolOptionsBar::setBrushSizeAndBlockSignals(int inSize)
{
    mBrushSizeWidget->setValueAndBlockSignals(inSize);
}

void VeskLiquifyToolOptionsBar::setBrushOpacity(int brushOpacity)
{
    mBrushOpacityWidget->setValue(brushOpacity);
}

void VeskLiquifyToolOptionsBar::setBrushOpacityAndBlockSignals(int inOpacity)
{
    mBrushOpacityWidget->setValueAndBlockSignals(inOpacity);
}

void VeskLiquifyToolOptionsBar::setBrushSizeWacomState(Qt::CheckState state)
{
    mBrushSizeWacomCheckBox->setCheckState(state);
}

void VeskLiquifyToolOptionsBar::setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState)
{
    mBrushSizeWacomCheckBox->setCheckStateAndBlockSignals(inState);
}

void VeskLiquifyToolOptionsBar::setBrushOpacityWacomState(Qt::CheckState state)
{
    mBrushOpacityWacomCheckBox->setCheckState(state);
}

void VeskLiquifyToolOptionsBar::setBrushOpacityWacomStateAndBlockSignals(Qt::CheckState inState)
{
    mBrushOpacityWacomCheckBox->setCheckStateAndBlockSignals(inState);
}

void VeskLiquifyToolOptionsBar::setOverlayModeIndexAndBlockSignals(int inIndex)
{
    mOverlayModeComboBox->setCurrentIndexAndBlockSignals(inIndex);
}

void VeskLiquifyToolOptionsBar::setOverlayModeComboBoxEnabled(bool inEnabled)
{
    mOverlayModeComboBox->setEnabled(inEnabled);
}

void VeskLiquifyToolOptionsBar::setOverlayModeButtonVisible(bool inVisible)
{
    mOverlayModeComboBox->setVisible(inVisible);
}

// Answers false while the bar or its window is not shown, even after
// setOverlayModeButtonVisible(true), because isVisible() also depends on the parents.
bool VeskLiquifyToolOptionsBar::isOverlayModeButtonVisible() const
{
    return mOverlayModeComboBox->isVisible();
}

void VeskLiquifyToolOptionsBar::setShowMeshStateAndBlockSignals(bool inShow)
{
    // Holds back toggled() too, which setChecked() emits when the state changes.
    const VXQtSignalBlocker blocker(mShowMeshCheckBox);
    mShowMeshCheckBox->setChecked(inShow);
}

void VeskLiquifyToolOptionsBar::setShowMeshCheckBoxEnabled(bool inEnabled)
{
    mShowMeshCheckBox->setEnabled(inEnabled);
}

// Acts on Delete alone. Enabled and visible are separate states, so bringing the button back takes
// both an enable and a show.
void VeskLiquifyToolOptionsBar::disableAndHideDeleteAndDoneButtons()
{
    mDeleteButton->setEnabled(false);
    mDeleteButton->hide();
}

#include "moc_VeskLiquifyToolOptionsBar.cpp"
