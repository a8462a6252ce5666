/*
 * Builds a one-row bar of size, feather and opacity sliders and a dust switch, and passes their
 * changes on as signals of the bar. The constructor creates the children, gives the switch its
 * picture, connects everything and then sorts the check boxes: the tablet one goes to the overflow
 * pop-up, the legacy one is hidden until a subclass asks for it. The children hold all the state,
 * and each setter writes straight to one of them.
 */
#include <vxwidgets/tools/brushes/VeskRetouchBrushOptionsBar.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>

VeskRetouchBrushOptionsBar::VeskRetouchBrushOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    // Creates the children, which the rest of the constructor uses without checking for null.
    buildForm();
    QIcon dust;
    // One picture serves both states: QIcon falls back on the Off pixmap when a button asks for
    // the On one.
    dust.addPixmap(
        QPixmap::fromImage(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/TOBVisualizeDust.png"))),
        QIcon::Normal, QIcon::Off);
    mVisualizeDustButton->setIcon(dust);
    // The picture is drawn at the size of the bars' other on-off icons; at the button's own default it would come out
    // at half their height.
    mVisualizeDustButton->setIconSize({24, 24});
    ToolBarRows::useStandardBrushSizes(mBrushSizeWidget);
    setTabFocusChildrenOnly(true);

    using Bar = VeskRetouchBrushOptionsBar;
    ToolBarRows::forwardSlider(mBrushSizeWidget, this, &Bar::brushSizeChanging, &Bar::brushSizeChanged);
    ToolBarRows::forwardCheckState(mBrushSizeWacomCheckBox, this, &Bar::brushSizeWacomStateChanged);
    ToolBarRows::forwardCheckState(mInpaintLegacyCheckBox, this, &Bar::inpaintLegacyStateChanged);
    ToolBarRows::forwardSlider(mBrushFeatherWidget, this, &Bar::brushFeatherChanging, &Bar::brushFeatherChanged);
    ToolBarRows::forwardSlider(mBrushOpacityWidget, this, &Bar::brushOpacityChanging, &Bar::brushOpacityChanged);
    mOverflowToolButton->addWidget(mBrushSizeWacomCheckBox);
    // Hidden but already connected, so a subclass that calls addInpaintLegacyCheckBox() need not
    // wire it, and setInpaintLegacyState() works on the box even while it is out of sight.
    mInpaintLegacyCheckBox->hide();
    // Uses clicked() and not toggled(), because the latter would also fire when code changes the
    // state.
    connect(mVisualizeDustButton, &QAbstractButton::clicked, this, &Bar::visualizeDustStateChanged);
}

// Qt deletes the children after this body, in the base class. Cutting their connections first
// keeps a late change in a child from being sent out by a half-destroyed bar.
VeskRetouchBrushOptionsBar::~VeskRetouchBrushOptionsBar()
{
    for (QObject* sender :
         std::initializer_list<QObject*>{mBrushSizeWidget, mBrushSizeWacomCheckBox, mInpaintLegacyCheckBox,
                                         mBrushFeatherWidget, mBrushOpacityWidget, mVisualizeDustButton})
        sender->disconnect(this);
}

void VeskRetouchBrushOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskRetouchBrushOptionsBar");
    resize(1211, 36);
    setAutoFillBackground(false);
    // clang-format off
    Row{name("horizontalLayout"), spacing(4), margins(0),
        make(mBrushSizeWidget, "mBrushSizeWidget"),
        make(mBrushSizeWacomCheckBox, "mBrushSizeWacomCheckBox", tr("Pressure Adjusts Size")),
        make(mInpaintLegacyCheckBox, "mInpaintLegacyCheckBox", tr("Legacy")),
        make(mBrushFeatherWidget, "mBrushFeatherWidget"),
        make(mBrushOpacityWidget, "mBrushOpacityWidget"),
        make(mVisualizeDustButton, "mVisualizeDustButton"),
        make(mOverflowToolButton, "mOverflowToolButton"),
        Item(spacer(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum)).stretched(1),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("RetouchBrushOptionsBar"));

    ToolBarRows::setUpSlider(mBrushSizeWidget, tr("Size"), tr("Set the brush size ([ ])"));
    ToolBarRows::setUpTabletCheckBox(mBrushSizeWacomCheckBox);
    // Legacy is no tablet option, but it takes the same set-up as the box that it may join in the
    // pop-up.
    ToolBarRows::setUpTabletCheckBox(mInpaintLegacyCheckBox);
    ToolBarRows::setUpSlider(mBrushFeatherWidget, tr("Feather"), tr("Set the feather or hardness (shift [ ])"));
    ToolBarRows::setUpSlider(mBrushOpacityWidget, tr("Opacity"), tr("Set the opacity or strength (alt [ ])"));
    mVisualizeDustButton->setText(tr("Visualize Dust"));
    mVisualizeDustButton->setToolTip(tr("Visualize Dust"));
    mVisualizeDustButton->setButtonStyle(VeskToolButton::IconOnOffStyle);
    mVisualizeDustButton->setIconTinting(VeskIconPalette::IconTintingOnAlternateOffForeground);
}

void VeskRetouchBrushOptionsBar::setupBrushSizes()
{
    ToolBarRows::useStandardBrushSizes(mBrushSizeWidget);
}

void VeskRetouchBrushOptionsBar::setMaximumBrushSize(int inSize)
{
    ToolBarRows::setMaximumBrushSize(mBrushSizeWidget, inSize);
}

void VeskRetouchBrushOptionsBar::setMinimumBrushSize(int inSize)
{
    ToolBarRows::setMinimumBrushSize(mBrushSizeWidget, inSize);
}

void VeskRetouchBrushOptionsBar::setBrushSize(int brushSize)
{
    mBrushSizeWidget->setValue(brushSize);
}

// Protected in this class, as are the other four setters of this kind, so a host uses
// setBrushSize() while a subclass can also write quietly.
void VeskRetouchBrushOptionsBar::setBrushSizeAndBlockSignals(int inSize)
{
    mBrushSizeWidget->setValueAndBlockSignals(inSize);
}

void VeskRetouchBrushOptionsBar::setBrushSizeWacomState(Qt::CheckState state)
{
    mBrushSizeWacomCheckBox->setCheckState(state);
}

void VeskRetouchBrushOptionsBar::setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState)
{
    mBrushSizeWacomCheckBox->setCheckStateAndBlockSignals(inState);
}

void VeskRetouchBrushOptionsBar::setInpaintLegacyState(Qt::CheckState state)
{
    mInpaintLegacyCheckBox->setCheckState(state);
}

void VeskRetouchBrushOptionsBar::setInpaintLegacyStateAndBlockSignals(Qt::CheckState inState)
{
    mInpaintLegacyCheckBox->setCheckStateAndBlockSignals(inState);
}

void VeskRetouchBrushOptionsBar::setBrushFeather(int brushFeather)
{
    mBrushFeatherWidget->setValue(brushFeather);
}

void VeskRetouchBrushOptionsBar::setBrushFeatherAndBlockSignals(int inFeather)
{
    mBrushFeatherWidget->setValueAndBlockSignals(inFeather);
}

void VeskRetouchBrushOptionsBar::setBrushOpacity(int brushOpacity)
{
    mBrushOpacityWidget->setValue(brushOpacity);
}

void VeskRetouchBrushOptionsBar::setBrushOpacityAndBlockSignals(int inOpacity)
{
    mBrushOpacityWidget->setValueAndBlockSignals(inOpacity);
}

void VeskRetouchBrushOptionsBar::setVisualizeDustState(bool inIsChecked)
{
    // Lasts to the end of the function, so toggled() is held back as well for anyone who listens
    // to the button itself.
    const VXQtSignalBlocker blocker(mVisualizeDustButton);
    mVisualizeDustButton->setChecked(inIsChecked);
}

void VeskRetouchBrushOptionsBar::setOpacityAndFeatherVisible(bool bVisible)
{
    // Enabled and visible change together, so after this call neither slider is left hidden but
    // enabled. The size slider and the dust switch keep their state.
    for (QWidget* slider : {mBrushFeatherWidget, mBrushOpacityWidget}) {
        slider->setEnabled(bVisible);
        slider->setVisible(bVisible);
    }
    setTabFocusChildrenOnly(bVisible);
}

void VeskRetouchBrushOptionsBar::setStandardSizeIncrements(bool /*standard*/)
{
    // Does the work of setupBrushSizes() without calling it, so a subclass that overrides that
    // function does not change what happens here.
    ToolBarRows::useStandardBrushSizes(mBrushSizeWidget);
}

void VeskRetouchBrushOptionsBar::addInpaintLegacyCheckBox()
{
    // Lifts the hide() made in the constructor, which would otherwise keep the box out of sight in
    // the pop-up too.
    mInpaintLegacyCheckBox->show();
    mOverflowToolButton->addWidget(mInpaintLegacyCheckBox);
}

#include "moc_VeskRetouchBrushOptionsBar.cpp"
