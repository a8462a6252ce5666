#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>

#include <vxwidgets/controls/fields/VeskFilePathValidator.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QDialogButtonBox>
#include <QLineEdit>

namespace {

constexpr int kMaximumNameLength = 60;

} // namespace

struct VeskCategoryCreateDialog::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QLineEdit* mCategory = nullptr;
    QDialogButtonBox* mButtonBox = nullptr;

    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskCategoryCreateDialog");
        ioDialog->resize(399, 73);
        ioDialog->setModal(true);
        // clang-format off
        Column{name("verticalLayout"), store(verticalLayout),
            make(mCategory, "mCategory"),
            make(mButtonBox, "mButtonBox"),
        }.attachTo(ioDialog);
        // clang-format on
        verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
        ioDialog->setWindowTitle(tr("Create Category"));
        mCategory->setMinimumSize(375, 0);
        mCategory->setMaxLength(kMaximumNameLength);
        mButtonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }
};

VeskCategoryCreateDialog::VeskCategoryCreateDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);
    mForm->mCategory->setValidator(new VeskFilePathValidator(this));
    connect(mForm->mButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mForm->mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

VeskCategoryCreateDialog::~VeskCategoryCreateDialog()
{
    disconnect(mForm->mButtonBox, nullptr, this, nullptr);
}

QString VeskCategoryCreateDialog::newCategory() const
{
    return mForm->mCategory->displayText();
}
