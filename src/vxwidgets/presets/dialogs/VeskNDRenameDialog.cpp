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

/// The form that both dialogs share: a name and OK and Cancel.
struct NameForm
{
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* mNameLE = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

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
        mNameLE->setMinimumWidth(250);
        mNameLE->setMaxLength(kFormMaximumLength);
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Through the virtual functions, so that the dialogs' checks run.
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, ioDialog, [ioDialog] { ioDialog->accept(); });
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, ioDialog, [ioDialog] { ioDialog->reject(); });
    }

    void showName(const QString& inName) const
    {
        mNameLE->setText(inName);
        mNameLE->selectAll();
    }

    /// Refusals go over the dialog's parent, and the user goes back to the name. The box runs its own loop, in which
    /// the dialog, and this form with it, may go away.
    void refuse(QDialog* ioDialog, const QString& inText) const
    {
        const QPointer<QDialog> dialog(ioDialog);
        VeskMessageBox::warning(ioDialog->parentWidget(), QString(), inText, QMessageBox::Ok);
        if (!dialog)
            return;
        ioDialog->activateWindow();
        mNameLE->setFocus();
        mNameLE->selectAll();
    }
};

VXRef<VXNDService> service()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

} // namespace

struct VeskNDRenameDialog::Form : NameForm
{
};

VeskNDRenameDialog::VeskNDRenameDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this, "VeskNDRenameDialog", tr("Rename Preset"));
    mForm->mNameLE->setMaxLength(kMaximumNameLength);
    mForm->mNameLE->setValidator(new VeskFilePathValidator(mForm->mNameLE));
}

VeskNDRenameDialog::~VeskNDRenameDialog() = default;

bool VeskNDRenameDialog::run(VXNDUsage inUsage, QString& ioName)
{
    setName(ioName);
    mUsage = inUsage;
    if (inUsage == kVXNDUsagePreset)
        setWindowTitle(tr("Rename Preset"));
    else if (inUsage == kVXNDUsageStyle)
        setWindowTitle(tr("Rename Style"));
    if (exec() != QDialog::Accepted)
        return false;
    ioName = text();
    return true;
}

QString VeskNDRenameDialog::text() const
{
    return mForm->mNameLE->text();
}

void VeskNDRenameDialog::setName(const QString& inName)
{
    mForm->showName(inName);
}

bool VeskNDRenameDialog::isNameTaken(const QString& inName, VXNDUsage inUsage) const
{
    bool unique = false;
    return service()->isNameUnique(inName, inUsage, unique) != kVXSuccess || !unique;
}

void VeskNDRenameDialog::accept()
{
    const QString name = text();
    if (name.isEmpty()) {
        refuse(tr("A name requires at least one character."));
        return;
    }
    bool unique = false;
    const VXErrorStatus status = service()->isNameUnique(name, mUsage, unique);
    VXLogEvent(status, __FILE__, __LINE__);
    if (status == kVXSuccess && unique) {
        QDialog::accept();
        return;
    }
    refuse(tr("A preset with this name already exists, please choose another."));
}

void VeskNDRenameDialog::refuse(const QString& inText)
{
    mForm->refuse(this, inText);
}

struct VeskNDRenamePresetCategoryDialog::Form : NameForm
{
};

VeskNDRenamePresetCategoryDialog::VeskNDRenamePresetCategoryDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this, "VeskNDRenamePresetCategoryDialog", tr("Rename Category"));
    mForm->mNameLE->setMaxLength(kMaximumNameLength);
}

VeskNDRenamePresetCategoryDialog::~VeskNDRenamePresetCategoryDialog() = default;

bool VeskNDRenamePresetCategoryDialog::run(QString& ioName)
{
    setName(ioName);
    if (exec() != QDialog::Accepted)
        return false;
    ioName = text();
    return true;
}

QString VeskNDRenamePresetCategoryDialog::text() const
{
    return mForm->mNameLE->text().trimmed();
}

void VeskNDRenamePresetCategoryDialog::setName(const QString& inName)
{
    mForm->showName(inName);
}

bool VeskNDRenamePresetCategoryDialog::isNameUnique(const QString& inName) const
{
    if (VXNDModelAdapter::isFavoriteCategory(inName))
        return false;
    VXRef<VXNDPresetCategory> category;
    const VXErrorStatus status =
        service()->getCategoryByNameCopy(QStringLiteral("User"), inName, *category.out(), mUsage);
    VXLogEvent(status, __FILE__, __LINE__);
    return status == kVXSuccess && !category;
}

void VeskNDRenamePresetCategoryDialog::accept()
{
    const QString name = text();
    if (name.isEmpty()) {
        refuse(tr("A name requires at least one character."));
        return;
    }
    if (isNameUnique(name)) {
        QDialog::accept();
        return;
    }
    refuse(tr("A Preset Category with this name already exists, please choose another."));
}

void VeskNDRenamePresetCategoryDialog::refuse(const QString& inText)
{
    mForm->refuse(this, inText);
}
