#include <vxwidgets/browse/info/VeskRGBWidget.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QHBoxLayout>

struct VeskRGBWidget::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskLabel* mRLabel = nullptr;
    VeskLabel* mRLineEdit = nullptr;
    VeskLabel* mSeparator1 = nullptr;
    VeskLabel* mGLabel = nullptr;
    VeskLabel* mGLineEdit = nullptr;
    VeskLabel* mSeparator2 = nullptr;
    VeskLabel* mBLabel = nullptr;
    VeskLabel* mBLineEdit = nullptr;
};

namespace {

constexpr int kValueMinimumWidth = 23;
constexpr int kSeparatorHeight = 20;

QString channelText(int inValue)
{
    return inValue < 0 ? QStringLiteral("   ") : QStringLiteral("%1").arg(inValue);
}

} // namespace

VeskRGBWidget::VeskRGBWidget(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskRGBWidget");
    resize(230, 20);

    Form& form = *mForm;
    // clang-format off
    Row{name("horizontalLayout"), store(form.horizontalLayout), spacing(2), margins(0),
        make(form.mRLabel, "mRLabel", tr("Red")),
        make(form.mRLineEdit, "mRLineEdit", QStringLiteral("999")),
        make(form.mSeparator1, "mSeparator1", QStringLiteral("|")),
        make(form.mGLabel, "mGLabel", tr("Green")),
        make(form.mGLineEdit, "mGLineEdit", QStringLiteral("999")),
        make(form.mSeparator2, "mSeparator2", QStringLiteral("|")),
        make(form.mBLabel, "mBLabel", tr("Blue")),
        make(form.mBLineEdit, "mBLineEdit", QStringLiteral("999")),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("Form"));
    for (VeskLabel* caption : {form.mRLabel, form.mGLabel, form.mBLabel})
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (VeskLabel* value : {form.mRLineEdit, form.mGLineEdit, form.mBLineEdit}) {
        value->setMinimumWidth(kValueMinimumWidth);
        value->setAlignment(Qt::AlignCenter);
    }
    for (VeskLabel* separator : {form.mSeparator1, form.mSeparator2})
        separator->setFixedHeight(kSeparatorHeight);

    setValues(-1, -1, -1);
}

VeskRGBWidget::~VeskRGBWidget() = default;

void VeskRGBWidget::setValues(int rValue, int gValue, int bValue)
{
    mForm->mRLineEdit->setText(channelText(rValue));
    mForm->mGLineEdit->setText(channelText(gValue));
    mForm->mBLineEdit->setText(channelText(bValue));
}

#include "moc_VeskRGBWidget.cpp"
