/*
 * Builds a low row of controls and passes the host's colours and numbers on to them. The
 * constructor lays out the row, gives both swatches starting colours and appends the menu button.
 * After that the three setters work independently: each writes straight to its own controls, so a
 * new colour does not change the numbers, and the host has to send both.
 */
#include <vxwidgets/editors/editcolor/VeskEditColorBeforeAfterPoint.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/editors/editcolor/VeskHsvViewValuesWidget.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QHBoxLayout>

namespace {

// Fits the swatches: 20 high, with a margin of 2 above and below.
constexpr int kHeight = 24;
constexpr QSize kSwatchSize(20, 20);

// Under a fixed policy a layout gives the widget its size hint, raised to this minimum where the
// hint is smaller.
void fixSize(QWidget* ioWidget, QSize inMinimum)
{
    ioWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ioWidget->setMinimumSize(inMinimum);
}

VeskColorButton* swatch(VeskColorButton* ioButton, const QColor& inChecked, const QColor& inUnchecked = {})
{
    ioButton->setMinimumSize(kSwatchSize);
    ioButton->setCheckable(false);
    ioButton->setCheckedColor(inChecked);
    // Without a valid second colour the button keeps the unchecked colour it already has.
    if (inUnchecked.isValid())
        ioButton->setUncheckedColor(inUnchecked);
    return ioButton;
}

void showColor(VeskColorButton* ioButton, const QColor& inColor)
{
    // All three states get the colour, so the swatch looks the same whether it is checked,
    // unchecked or disabled.
    ioButton->setCheckedColor(inColor);
    ioButton->setUncheckedColor(inColor);
    ioButton->setDisabledColor(inColor);
    ioButton->update();
}

} // namespace

// Plain pointers to the controls and layout items: destroying the form deletes none of them.
struct VeskEditColorBeforeAfterPoint::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskCheckBox* pointEnabledChecbox = nullptr;
    QWidget* colorSwathContainer = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    VeskColorButton* beforeColor = nullptr;
    QSpacerItem* swatchSpacer = new QSpacerItem(4, 4, QSizePolicy::Fixed, QSizePolicy::Minimum);
    VeskColorButton* afterColor = nullptr;
    VeskHsvViewValuesWidget* mHsvValues = nullptr;
    QSpacerItem* trailingSpacer = new QSpacerItem(140, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
};

VeskEditColorBeforeAfterPoint::VeskEditColorBeforeAfterPoint(QWidget* inParent)
    : VeskFrame(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskEditColorBeforeAfterPoint");
    resize(409, kHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, kHeight);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(0);
    setCornerShapes(CornerShapeRoundFull);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(6), margins(4, 0, 4, 0),
        make(form.pointEnabledChecbox, "pointEnabledChecbox"),
        make(form.colorSwathContainer, "colorSwathContainer").containing(
            Row{name("horizontalLayout_2"), store(form.horizontalLayout_2), spacing(0), margins(2),
                make(form.beforeColor, "beforeColor"),
                form.swatchSpacer,
                make(form.afterColor, "afterColor"),
            }),
        make(form.mHsvValues, "mHsvValues"),
        form.trailingSpacer,
    }.attachTo(this);
    // clang-format on
    fixSize(form.pointEnabledChecbox, kSwatchSize);
    // The contents take 2 + 20 + 4 + 20 + 2 = 48 of the 50 pixels across.
    fixSize(form.colorSwathContainer, {50, kHeight});
    // Stand-ins until the host gives the real colours.
    swatch(form.beforeColor, QColor(170, 0, 127, 255));
    swatch(form.afterColor, QColor(0, 0, 255, 255), QColor(170, 0, 255, 255));
    form.mHsvValues->setFrameShape(QFrame::NoFrame);

    setWindowTitle(tr("VeskEditColorBeforeAfterPoint"));
    form.pointEnabledChecbox->setText({});
    form.mHsvValues->setProperty("text", tr("Group Label:"));

    // The strip owns its menu, so that it goes with the strip.
    mMenuButton = new VeskHamburgerMenuToolButton;
    mMenuButton->setObjectName("mMenuButton");
    mMenuButton->setPopupMode(QToolButton::InstantPopup);
    // QToolButton::setMenu() does not take ownership, so the menu needs a parent of its own.
    mMenu = new VeskMenu(this);
    mMenuButton->setMenu(mMenu);
    // Added after the expanding spacer, so the button sits at the right end; adding it also makes
    // the strip its parent.
    form.horizontalLayout->addWidget(mMenuButton);
}

// Defined where Form is complete, since the unique_ptr deletes it here.
VeskEditColorBeforeAfterPoint::~VeskEditColorBeforeAfterPoint() = default;

void VeskEditColorBeforeAfterPoint::setSelectedColor(const QColor& inColor)
{
    showColor(mForm->beforeColor, inColor);
}

void VeskEditColorBeforeAfterPoint::setEditedColor(const QColor& inColor)
{
    showColor(mForm->afterColor, inColor);
}

void VeskEditColorBeforeAfterPoint::setHsvLabels(float inHue, float inSaturation, float inValue)
{
    // The casts cut towards zero, so 359.9 shows as 359.
    mForm->mHsvValues->setHue(int(inHue));
    mForm->mHsvValues->setSaturation(int(inSaturation));
    // The HSV value goes into the field that the widget calls lightness.
    mForm->mHsvValues->setLightness(int(inValue));
}

#include "moc_VeskEditColorBeforeAfterPoint.cpp"
