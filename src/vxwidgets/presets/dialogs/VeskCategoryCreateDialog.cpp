/*
 * Prompts for a category name in a line edit that limits length and characters while the user
 * types. OK is wired straight to accept(), so an empty name also ends in Accepted and the caller
 * must check for it.
 */
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>

#include <vxwidgets/controls/fields/VeskFilePathValidator.h>
#include <vxwidgets/presets/dialogs/VeskCategoryFieldForm_p.h>

#include <QLineEdit>

namespace {

constexpr int kMaximumNameLength = 60;

} // namespace

struct VeskCategoryCreateDialog::Form : VeskCategoryFieldForm<QLineEdit>
{
};

VeskCategoryCreateDialog::VeskCategoryCreateDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this, "VeskCategoryCreateDialog", {399, 73}, tr("Create Category"), 375);
    mForm->mCategory->setMaxLength(kMaximumNameLength);
    mForm->mCategory->setValidator(new VeskFilePathValidator(this));
    connect(mForm->mButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mForm->mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

VeskCategoryCreateDialog::~VeskCategoryCreateDialog()
{
    // The button box is a child widget, destroyed only after mForm is gone, so its signals are cut
    // off first.
    disconnect(mForm->mButtonBox, nullptr, this, nullptr);
}

QString VeskCategoryCreateDialog::newCategory() const
{
    return mForm->mCategory->displayText();
}
