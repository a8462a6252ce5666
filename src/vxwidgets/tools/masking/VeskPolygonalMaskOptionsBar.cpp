/*
 * Shows a mode combo and a feather slider in one row and passes their changes on as the bar's own
 * signals. The constructor runs buildForm() first, since that fills in the control pointers, then
 * sets up the modes, and connects last. Values flow the other way through the setters, which hand
 * them straight to the controls; the BlockSignals variant serves a host that wants no echo of its
 * own change.
 */
#include <vxwidgets/tools/masking/VeskPolygonalMaskOptionsBar.h>

#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

VeskPolygonalMaskOptionsBar::VeskPolygonalMaskOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    buildForm();
    mBrushModeComboBox->clearBrushModes();
    mBrushModeComboBox->addBrushMode(VXBrushModePaint, tr("Add"));
    mBrushModeComboBox->addBrushMode(VXBrushModeErase, tr("Remove"));
    // Chosen before the connections below exist, so the starting mode sends nothing through the
    // bar.
    mBrushModeComboBox->setBrushModeAndBlockSignals(VXBrushModeErase);
    setTabFocusChildrenOnly(true);

    using Bar = VeskPolygonalMaskOptionsBar;
    connect(mBrushModeComboBox, &VeskLabeledComboWidget::currentIndexChanged, this, &Bar::brushModeIndexChanged);
    connect(mBrushModeComboBox, &VeskLabeledBrushModeComboWidget::brushModeChanged, this, &Bar::brushModeChanged);
    connect(mBrushFeatherWidget, &VeskPopupSliderEditWidget::valueChanged, this, &Bar::brushFeatherChanged);
}

VeskPolygonalMaskOptionsBar::~VeskPolygonalMaskOptionsBar()
{
    // The base class destructors run after this body and the controls can outlive it, so their
    // links to the bar are cut while its signals are still valid.
    mBrushModeComboBox->disconnect(this);
    mBrushFeatherWidget->disconnect(this);
}

void VeskPolygonalMaskOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskPolygonalMaskOptionsBar");
    resize(1179, 36);
    setAutoFillBackground(false);
    // clang-format off
    Row{name("horizontalLayout"), spacing(4), margins(0),
        make(mBrushModeComboBox, "mBrushModeComboBox"),
        make(mBrushFeatherWidget, "mBrushFeatherWidget"),
        Item(spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum)).stretched(1),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("PolOptionsBar"));

    // Equal minimum and maximum heights of 22 pin the height, while the width may grow from 72.
    mBrushModeComboBox->setMinimumSize(72, 22);
    mBrushModeComboBox->setMaximumSize(QWIDGETSIZE_MAX, 22);
    mBrushModeComboBox->setLabelObjectName(QStringLiteral("mBrushModeLabel"));
    mBrushModeComboBox->setLabelText(tr("Mode"));
    mBrushModeComboBox->setToolTip(tr("Select Add to restore or Remove to erase (X)"));
    ToolBarRows::setUpSlider(mBrushFeatherWidget, tr("Feather"), tr("Set the brush feather or hardness (shift [ ])"));
}

void VeskPolygonalMaskOptionsBar::setBrushMode(VXBrushMode brushMode)
{
    mBrushModeComboBox->setBrushMode(brushMode);
}

void VeskPolygonalMaskOptionsBar::setBrushFeather(int brushFeather)
{
    mBrushFeatherWidget->setValue(brushFeather);
}

void VeskPolygonalMaskOptionsBar::setBrushFeatherAndBlockSignals(int inFeather)
{
    mBrushFeatherWidget->setValueAndBlockSignals(inFeather);
}

#include "moc_VeskPolygonalMaskOptionsBar.cpp"
