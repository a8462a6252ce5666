/*
 * Lets the user pick a category through a VeskNDCategoryChooser placed on the form's tool button.
 * The chooser holds the choice, and the dialog's getters only pass it on. setupUi() must run
 * before the chooser is made, since it creates the button that the chooser works on.
 */
#include <vxwidgets/presets/dialogs/VeskNDCategorySelectDialog.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/presets/dialogs/VeskNDCategoryChooser_p.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QDialogButtonBox>

struct VeskNDCategorySelectDialog::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    VeskToolButton* mCategoryToolButton = nullptr;
    QDialogButtonBox* mButtonBox = nullptr;
    // A child of the dialog, which deletes it; the form only points to it.
    VeskNDCategoryChooser* chooser = nullptr;

    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskNDCategorySelectDialog");
        ioDialog->resize(324, 86);
        ioDialog->setModal(true);
        // clang-format off
        Column{name("verticalLayout"), store(verticalLayout),
            make(mCategoryToolButton, "mCategoryToolButton"),
            make(mButtonBox, "mButtonBox"),
        }.attachTo(ioDialog);
        // clang-format on
        verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
        // tr() is found in the enclosing dialog class, so the form's texts are translated in the
        // dialog's context.
        ioDialog->setWindowTitle(tr("Import Preset"));
        mCategoryToolButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        mCategoryToolButton->setMinimumSize(300, 0);
        // A click anywhere on the button opens the menu at once, as on a combo box.
        mCategoryToolButton->setPopupMode(QToolButton::InstantPopup);
        mCategoryToolButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        mCategoryToolButton->setArrowType(Qt::DownArrow);
        mCategoryToolButton->setBackgroundStyle(VeskToolButton::BackgroundStyleComboBoxStandard);
        // Just a prompt: categoryName() reads the button's property, not its text, and so stays
        // empty until a choice is made.
        mCategoryToolButton->setText(tr("Select Category For Imported Preset"));
        mButtonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }
};

VeskNDCategorySelectDialog::VeskNDCategorySelectDialog(IVXNDServiceQItemModel* inModel, QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);
    mForm->chooser = new VeskNDCategoryChooser(this, mForm->mCategoryToolButton, "VeskNDCategorySelectDialog");
    mForm->chooser->setModel(inModel);
    connect(mForm->mButtonBox, &QDialogButtonBox::accepted, this, &VeskNDCategorySelectDialog::onAccept);
    connect(mForm->mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defined here because the unique_ptr needs the complete Form to delete it, and the header only
// declares that type.
VeskNDCategorySelectDialog::~VeskNDCategorySelectDialog() = default;

QString VeskNDCategorySelectDialog::categoryName() const
{
    return mForm->chooser->categoryName();
}

std::string VeskNDCategorySelectDialog::categoryUUID() const
{
    return mForm->chooser->categoryUuid();
}

void VeskNDCategorySelectDialog::onAccept()
{
    // Tests the uuid rather than the name, because the uuid is what identifies the category to the
    // host.
    if (!categoryUUID().empty())
        QDialog::accept();
}
