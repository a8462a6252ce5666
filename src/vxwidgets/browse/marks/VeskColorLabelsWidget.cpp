/*
 * Lays out six colour swatches in a row and gives each its checked, unchecked and disabled colours
 * from VeskColorLabelColors, looked up by label name. After construction the widget takes no
 * further part: owners fetch the buttons through the accessors and connect to them directly. The
 * static colour maps pass on the same tables, so other painting code can match the swatches.
 */
#include <vxwidgets/browse/marks/VeskColorLabelsWidget.h>

#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskColorLabelColors.h>

#include <QHBoxLayout>

struct VeskColorLabelsWidget::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskColorButton* colorRedButton = nullptr;
    VeskColorButton* colorYellowButton = nullptr;
    VeskColorButton* colorGreenButton = nullptr;
    VeskColorButton* colorBlueButton = nullptr;
    VeskColorButton* colorPurpleButton = nullptr;
    VeskColorButton* colorNoneButton = nullptr;
};

VeskColorLabelsWidget::VeskColorLabelsWidget(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskColorLabelsWidget");
    resize(100, 16);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A newly made policy has the height-for-width flag off, so it is copied from the current
    // policy before that one is replaced.
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(0), margins(0),
        make(form.colorRedButton, "colorRedButton"),
        make(form.colorYellowButton, "colorYellowButton"),
        make(form.colorGreenButton, "colorGreenButton"),
        make(form.colorBlueButton, "colorBlueButton"),
        make(form.colorPurpleButton, "colorPurpleButton"),
        make(form.colorNoneButton, "colorNoneButton"),
    }.attachTo(this);
    // clang-format on

    const std::pair<VeskColorButton*, QString> buttons[] = {
        {form.colorRedButton, QStringLiteral("Red")},       {form.colorYellowButton, QStringLiteral("Yellow")},
        {form.colorGreenButton, QStringLiteral("Green")},   {form.colorBlueButton, QStringLiteral("Blue")},
        {form.colorPurpleButton, QStringLiteral("Purple")}, {form.colorNoneButton, QStringLiteral("None")},
    };
    // The label is a lookup key and not shown text, so it must match the table's spelling and stay
    // untranslated. For a name missing from a table, value() returns an invalid QColor.
    for (const auto& [button, label] : buttons) {
        // No button group ties the swatches together here, so checking one leaves the others as
        // they are; an owner that wants a single choice has to enforce it.
        button->setCheckable(true);
        button->setCheckedColor(VeskColorLabelColors::checkedColors().value(label));
        button->setUncheckedColor(VeskColorLabelColors::uncheckedColors().value(label));
        button->setDisabledColor(VeskColorLabelColors::disabledColors().value(label));
    }
}

VeskColorLabelsWidget::~VeskColorLabelsWidget() = default;

// Like the other accessors, returns a button that the widget owns; the pointer must not be deleted
// or used after the widget is gone.
VeskColorButton* VeskColorLabelsWidget::colorRedButton() const
{
    return mForm->colorRedButton;
}

VeskColorButton* VeskColorLabelsWidget::colorYellowButton() const
{
    return mForm->colorYellowButton;
}

VeskColorButton* VeskColorLabelsWidget::colorGreenButton() const
{
    return mForm->colorGreenButton;
}

VeskColorButton* VeskColorLabelsWidget::colorBlueButton() const
{
    return mForm->colorBlueButton;
}

VeskColorButton* VeskColorLabelsWidget::colorPurpleButton() const
{
    return mForm->colorPurpleButton;
}

// None is a swatch like the rest: nothing here clears the five colours when it is checked.
VeskColorButton* VeskColorLabelsWidget::colorNoneButton() const
{
    return mForm->colorNoneButton;
}

// Static, so a caller can get the colours without creating a widget. The map comes back by value,
// and changing it affects no swatch.
QMap<QString, QColor> VeskColorLabelsWidget::checkedColors()
{
    return VeskColorLabelColors::checkedColors();
}

QMap<QString, QColor> VeskColorLabelsWidget::uncheckedColors()
{
    return VeskColorLabelColors::uncheckedColors();
}

QMap<QString, QColor> VeskColorLabelsWidget::disabledColors()
{
    return VeskColorLabelColors::disabledColors();
}

#include "moc_VeskColorLabelsWidget.cpp"
