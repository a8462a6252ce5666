/*
 * Runs modal prompts that ask for a new name and close on OK only once that name passes a test. A
 * run() call fills the field and enters exec(); OK reaches the virtual accept(), which hands its
 * texts and its test to acceptName() in the base. A passing name ends exec() and runFrom() copies
 * text() to the caller's string, while a refused one keeps the loop going. The two concrete
 * dialogs differ in how text() reads the field and in what they ask the preset service. The usage
 * that run() stores in the rename dialog must be there before exec(), because accept() reads it.
 */
#include <vxwidgets/presets/dialogs/VeskNDRenameDialog.h>

#include <vxwidgets/controls/fields/VeskFilePathValidator.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/theme/Forms_p.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/presets/VXNDService.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int kFormMaximumLength = 256;
constexpr int kMaximumNameLength = 128;

// The reference that sharedInstanceAddRef() hands out is taken over by adopt(), so the returned
// VXRef is what gives it back.
VXRef<VXNDService> service()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

} // namespace

struct VeskNDNameDialog::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* mNameLE = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    // The layout expression creates the widgets and fills the pointers above, so the setters that
    // use them have to stay after it.
    void setupUi(QDialog* ioDialog, const char* inObjectName, const QString& inTitle)
    {
        using namespace Forms;
        setDefaultName(ioDialog, inObjectName);
        ioDialog->setWindowModality(Qt::ApplicationModal);
        ioDialog->resize(356, 92);
        // clang-format off
        Column{name("verticalLayout"), store(verticalLayout),
            Row{name("horizontalLayout"), store(horizontalLayout),
                make(mNameLE, "mNameLE"),
            },
            make(buttonBox, "buttonBox"),
        }.attachTo(ioDialog);
        // clang-format on
        verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
        ioDialog->setWindowTitle(inTitle);
        // The fixed size constraint ties the dialog to its layout's size hint and the user cannot
        // drag it wider, so this minimum is what keeps room for a long name.
        mNameLE->setMinimumWidth(250);
        mNameLE->setMaxLength(kFormMaximumLength);
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Through the virtual functions, so that the dialogs' checks run.
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, ioDialog, [ioDialog] { ioDialog->accept(); });
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, ioDialog, [ioDialog] { ioDialog->reject(); });
    }
};

VeskNDNameDialog::VeskNDNameDialog(QWidget* inParent, const char* inObjectName, const QString& inTitle)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this, inObjectName, inTitle);
    // Replaces the limit of 256 from setupUi(). QLineEdit also cuts text that is set by code, so a
    // name of 130 characters given to setName() loses its last 2.
    mForm->mNameLE->setMaxLength(kMaximumNameLength);
}

VeskNDNameDialog::~VeskNDNameDialog() = default;

void VeskNDNameDialog::setName(const QString& inName)
{
    mForm->mNameLE->setText(inName);
    // With everything selected, the first key the user presses replaces the old name.
    mForm->mNameLE->selectAll();
}

QLineEdit* VeskNDNameDialog::nameEdit() const
{
    return mForm->mNameLE;
}

bool VeskNDNameDialog::runFrom(QString& ioName)
{
    setName(ioName);
    if (exec() != QDialog::Accepted)
        return false;
    // Read through the virtual text(), so a field holding "Warm " comes back unchanged from the
    // rename dialog and as "Warm" from the category dialog. After a cancel ioName keeps its old
    // value.
    ioName = text();
    return true;
}

void VeskNDNameDialog::acceptName(const QString& inEmptyText, const std::function<bool(const QString&)>& inIsFree,
                                  const QString& inTakenText)
{
    // Read once, so that the name tested is the name judged. An empty one is refused before
    // inIsFree is asked, which spares the tests that case.
    const QString name = text();
    if (!name.isEmpty() && inIsFree(name)) {
        // Qualified on purpose: a plain accept() would dispatch to the override that called this
        // method and recurse without end.
        QDialog::accept();
        return;
    }
    // Refusals go over the dialog's parent, and the user goes back to the name. The box runs its own loop, in which
    // the dialog may go away.
    const QPointer<QDialog> dialog(this);
    VeskMessageBox::warning(parentWidget(), QString(), name.isEmpty() ? inEmptyText : inTakenText, QMessageBox::Ok);
    // Once the pointer has turned null, neither this nor mForm may be touched.
    if (!dialog)
        return;
    activateWindow();
    mForm->mNameLE->setFocus();
    mForm->mNameLE->selectAll();
}

VeskNDRenameDialog::VeskNDRenameDialog(QWidget* inParent)
    : VeskNDNameDialog(inParent, "VeskNDRenameDialog", tr("Rename Preset"))
{
    // QLineEdit does not take ownership of a validator, hence the field as its parent. The
    // category dialog installs none.
    nameEdit()->setValidator(new VeskFilePathValidator(nameEdit()));
}

VeskNDRenameDialog::~VeskNDRenameDialog() = default;

bool VeskNDRenameDialog::run(VXNDUsage inUsage, QString& ioName)
{
    // Kept for accept(), which runs inside exec() and has no other way to learn the usage. A usage
    // that is neither preset nor style leaves the window title as it stands.
    mUsage = inUsage;
    if (inUsage == kVXNDUsagePreset)
        setWindowTitle(tr("Rename Preset"));
    else if (inUsage == kVXNDUsageStyle)
        setWindowTitle(tr("Rename Style"));
    return runFrom(ioName);
}

QString VeskNDRenameDialog::text() const
{
    return nameEdit()->text();
}

bool VeskNDRenameDialog::isNameTaken(const QString& inName, VXNDUsage inUsage) const
{
    // Starts as false, so that a call which leaves it unwritten still counts the name as taken.
    bool unique = false;
    const VXErrorStatus status = service()->isNameUnique(inName, inUsage, unique);
    VXLogEvent(status, __FILE__, __LINE__);
    return status != kVXSuccess || !unique;
}

void VeskNDRenameDialog::accept()
{
    acceptName(
        tr("A name requires at least one character."),
        [this](const QString& inName) { return !isNameTaken(inName, mUsage); },
        tr("A preset with this name already exists, please choose another."));
}

VeskNDRenamePresetCategoryDialog::VeskNDRenamePresetCategoryDialog(QWidget* inParent)
    : VeskNDNameDialog(inParent, "VeskNDRenamePresetCategoryDialog", tr("Rename Category"))
{
}

VeskNDRenamePresetCategoryDialog::~VeskNDRenamePresetCategoryDialog() = default;

bool VeskNDRenamePresetCategoryDialog::run(QString& ioName)
{
    return runFrom(ioName);
}

QString VeskNDRenamePresetCategoryDialog::text() const
{
    // A name of blanks alone trims to an empty one, so acceptName() refuses it with the text for a
    // missing name.
    return nameEdit()->text().trimmed();
}

bool VeskNDRenamePresetCategoryDialog::isNameUnique(const QString& inName) const
{
    if (VXNDModelAdapter::isFavoriteCategory(inName))
        return false;
    VXRef<VXNDPresetCategory> category;
    const VXErrorStatus status =
        service()->getCategoryByNameCopy(QStringLiteral("User"), inName, *category.out(), mUsage);
    VXLogEvent(status, __FILE__, __LINE__);
    // Success with no category found means the name is free. Success with a category, or an error,
    // answers false, so a failing look-up blocks the rename.
    return status == kVXSuccess && !category;
}

void VeskNDRenamePresetCategoryDialog::accept()
{
    // The favourites category's name gets the same answer as a category that exists.
    acceptName(
        tr("A name requires at least one character."), [this](const QString& inName) { return isNameUnique(inName); },
        tr("A Preset Category with this name already exists, please choose another."));
}
