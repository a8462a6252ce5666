/*
 * Shows a labelled width field and height field for whole pixel values, from 1 to 30000 until a
 * host sets other limits. The fields themselves hold the values and limits, and the methods here
 * only read or write them. A field's valueChanged goes out as widthChanged or heightChanged. Names
 * such as width() and setMinimumWidth() hide the QWidget functions of the same name: on this class
 * they mean the number in the field, while through a QWidget pointer they still mean the size on
 * screen.
 */
#include <vxwidgets/tools/crop/VeskWidthHeightWidgetBase.h>

#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

namespace {

constexpr int kLabelHeight = 29;
constexpr QSize kFieldSize(40, 20);
constexpr int kMinimum = 1;
constexpr int kMaximum = 30000;
constexpr int kInitialValue = 10000;
/// How much wider a field grows for every point that the user adds to the font size.
constexpr int kFieldWidthPerPoint = 4;

} // namespace

struct VeskWidthHeightWidgetBase::Form
{
    VeskLabel* mWidthLabel = nullptr;
    VeskIntLineEdit* mWidthLineEdit = nullptr;
    VeskLabel* mHeightLabel = nullptr;
    VeskIntLineEdit* mHeightLineEdit = nullptr;

    // Form is no QObject, so the label texts use the outer class's tr() and share its translation
    // context.
    void setupUi(QWidget* ioForm)
    {
        using namespace Forms;
        setDefaultName(ioForm, "VeskWidthHeightWidgetBase");
        ioForm->resize(155, 29);
        ioForm->setWindowTitle(QStringLiteral("Form"));
        // clang-format off
        Row{name("horizontalLayout"), margins(0), spacing(2),
            make(mWidthLabel, "mWidthLabel", VeskWidthHeightWidgetBase::tr("Width")),
            make(mWidthLineEdit, "mWidthLineEdit"),
            make(mHeightLabel, "mHeightLabel", VeskWidthHeightWidgetBase::tr("Height")),
            make(mHeightLineEdit, "mHeightLineEdit"),
        }.attachTo(ioForm);
        // clang-format on
        for (VeskLabel* label : {mWidthLabel, mHeightLabel}) {
            label->setMinimumSize(0, kLabelHeight);
            // Only the height is fixed; the width stays free for longer translated texts.
            label->setMaximumSize(QWIDGETSIZE_MAX, kLabelHeight);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        for (VeskIntLineEdit* field : {mWidthLineEdit, mHeightLineEdit}) {
            field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            // Equal minimum and maximum fix the field at 40 by 20 pixels, whatever the size
            // policy; the constructor later moves both widths.
            field->setMinimumSize(kFieldSize);
            field->setMaximumSize(kFieldSize);
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            field->setBorderStyle(VeskIntLineEdit::BorderHighlight);
        }
    }
};

VeskWidthHeightWidgetBase::VeskWidthHeightWidgetBase(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);

    for (VeskIntLineEdit* field : {mForm->mWidthLineEdit, mForm->mHeightLineEdit}) {
        // The limits go in before the value, so that 10000 is set against the range meant for it.
        field->setMinimum(kMinimum);
        field->setMaximum(kMaximum);
        field->setValue(kInitialValue);
    }
    // Connected after the initial values, so filling the fields here emits neither signal.
    connect(mForm->mWidthLineEdit, &VeskIntLineEdit::valueChanged, this, &VeskWidthHeightWidgetBase::widthChanged);
    connect(mForm->mHeightLineEdit, &VeskIntLineEdit::valueChanged, this, &VeskWidthHeightWidgetBase::heightChanged);
    mForm->mWidthLineEdit->setToolTip(tr("Width in pixels"));
    mForm->mHeightLineEdit->setToolTip(tr("Height in pixels"));

    // Larger user fonts need wider fields; the modifier is signed, so smaller fonts narrow them.
    const int extraWidth = kFieldWidthPerPoint * VeskFont::userSelectedFontPointSizeModifier();
    for (VeskIntLineEdit* field : {mForm->mWidthLineEdit, mForm->mHeightLineEdit}) {
        // These are pixel widths on screen, not value limits. Both move by the same amount so that
        // the width stays fixed: a modifier of 2 adds 8 and gives 48, one of -2 gives 32. The
        // modifier is read only here, during construction.
        field->setMinimumWidth(field->minimumWidth() + extraWidth);
        field->setMaximumWidth(field->maximumWidth() + extraWidth);
    }
}

VeskWidthHeightWidgetBase::~VeskWidthHeightWidgetBase()
{
    // A focused field commits its text when the window closes, which comes after this part of the widget is gone.
    mForm->mWidthLineEdit->disconnect(this);
    // QWidget's destructor deletes the child fields after this class's members, mForm included,
    // are gone, so the connections are cut while the pointers can still be read.
    mForm->mHeightLineEdit->disconnect(this);
}

// The number in the width field, not the widget's width on screen.
int VeskWidthHeightWidgetBase::width() const
{
    return mForm->mWidthLineEdit->value();
}

int VeskWidthHeightWidgetBase::height() const
{
    return mForm->mHeightLineEdit->value();
}

int VeskWidthHeightWidgetBase::minimumWidth() const
{
    return mForm->mWidthLineEdit->minimum();
}

int VeskWidthHeightWidgetBase::maximumWidth() const
{
    return mForm->mWidthLineEdit->maximum();
}

int VeskWidthHeightWidgetBase::minimumHeight() const
{
    return mForm->mHeightLineEdit->minimum();
}

int VeskWidthHeightWidgetBase::maximumHeight() const
{
    return mForm->mHeightLineEdit->maximum();
}

// Leaves the signals on, so a change made by code can come back to the host as widthChanged.
void VeskWidthHeightWidgetBase::setWidth(int inWidth)
{
    mForm->mWidthLineEdit->setValue(inWidth);
}

void VeskWidthHeightWidgetBase::setHeight(int inHeight)
{
    mForm->mHeightLineEdit->setValue(inHeight);
}

// For a host that writes back a value it already knows and must not be told of again through
// widthChanged.
void VeskWidthHeightWidgetBase::setWidthBlockingSignals(int inWidth)
{
    mForm->mWidthLineEdit->setValueAndBlockSignals(inWidth);
}

void VeskWidthHeightWidgetBase::setHeightBlockingSignals(int inHeight)
{
    mForm->mHeightLineEdit->setValueAndBlockSignals(inHeight);
}

// Limits the number that the field accepts; to limit the widget on screen, call
// QWidget::setMinimumWidth() explicitly.
void VeskWidthHeightWidgetBase::setMinimumWidth(int inMinimum)
{
    mForm->mWidthLineEdit->setMinimum(inMinimum);
}

void VeskWidthHeightWidgetBase::setMaximumWidth(int inMaximum)
{
    mForm->mWidthLineEdit->setMaximum(inMaximum);
}

void VeskWidthHeightWidgetBase::setMinimumHeight(int inMinimum)
{
    mForm->mHeightLineEdit->setMinimum(inMinimum);
}

void VeskWidthHeightWidgetBase::setMaximumHeight(int inMaximum)
{
    mForm->mHeightLineEdit->setMaximum(inMaximum);
}

#include "moc_VeskWidthHeightWidgetBase.cpp"
