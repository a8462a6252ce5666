/*
 * Puts one question with two answer buttons and turns the click into a pair of flags. run() clears
 * the flags, sets the switch and enters exec(); the slot of the clicked button sets its flag and
 * accepts, which lets run() go on and copy the answer out. The flags are never both true, and both
 * stay false when the dialog is dismissed.
 */
#include <vxwidgets/dialogs/common/VeskNDSidecarUpdateDialog.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kIconSize = 64;
// Qt's own upper limit for a widget's side. setMaximumSize() takes both sides, so this is passed
// as the height where only the width is to be capped.
constexpr int kUnbounded = QWIDGETSIZE_MAX;

} // namespace

VeskNDSidecarUpdateDialog::VeskNDSidecarUpdateDialog(const QString& inFileName, QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    buildForm();
    // Clicked rather than released: Qt releases a button whose press the pointer drags away, and backing out of a
    // press must not overwrite anyone's settings.
    connect(mUseLocalSettingsButton, &QPushButton::clicked, this, &VeskNDSidecarUpdateDialog::onUseLocalSettings);
    connect(mUpdateFromSidecarButton, &QPushButton::clicked, this, &VeskNDSidecarUpdateDialog::onUpdateFromSidecar);
    // A file name is not markup.
    mTitle->setTextFormat(Qt::PlainText);
    // The label still holds the pattern "Update %1?" from buildForm(), so the form must exist
    // first and the pattern can be filled just once: "a.jpg" gives "Update a.jpg?".
    mTitle->setText(mTitle->text().arg(inFileName));
    mBlurb->setFont(VeskFont::mainFont());
    mLogo->setPixmap(QPixmap::fromImage(VXWidgetsGetAppIconAsImage(kIconSize, -1)));
}

VeskNDSidecarUpdateDialog::~VeskNDSidecarUpdateDialog() = default;

void VeskNDSidecarUpdateDialog::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskNDSidecarUpdateDialog");
    resize(502, 150);
    setMaximumSize(600, kUnbounded);
    setWindowTitle(tr("Sidecar File Changed"));

    QWidget* leftColumn = nullptr;
    QWidget* buttons = nullptr;
    Row{
        name("horizontalLayout_2"),
        spacing(10),
        margins(0),
        make(leftColumn, "widget")
            .containing(Column{
                name("verticalLayout_2"),
                make(mLogo, "logo"),
                make(mApplyToAll, "applyToAll", tr("Apply to All")),
            }),
        Column{
            name("verticalLayout"),
            spacing(3),
            margins(4, 0, 4, style()->pixelMetric(QStyle::PM_LayoutBottomMargin)),
            make(mTitle, "title", tr("Update %1?")),
            make(mBlurb, "blurb1",
                 tr("<html><head/><body><p>Changes to this photos's metadata or settings have been "
                    "detected in its sidecar file. Do you want to use the settings from the sidecar "
                    "or update the sidecar file to match the local settings?</p></body></html>")),
            make(buttons, "widget_2")
                .containing(Row{
                    name("horizontalLayout_3"),
                    spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                    make(mUseLocalSettingsButton, "useLocalSettings", tr("Use Local Settings")),
                    make(mUpdateFromSidecarButton, "updateFromSidecar", tr("Update from Sidecar")),
                }),
        },
    }
        .attachTo(this);

    leftColumn->setMinimumSize(100, 100);
    leftColumn->setMaximumSize(150, kUnbounded);
    mLogo->setAlignment(Qt::AlignCenter);
    mApplyToAll->setPresentationMode(VeskCheckBox::SwitchMode);
    // Just the starting state; run() replaces it with the caller's value before the dialog is
    // seen.
    mApplyToAll->setChecked(true);
    mTitle->setMaximumSize(500, kUnbounded);
    mBlurb->setMaximumSize(500, kUnbounded);
    mBlurb->setWordWrap(true);
    mBlurb->setTextFormat(Qt::RichText);
    buttons->setMaximumSize(550, kUnbounded);
    for (QPushButton* button : {mUseLocalSettingsButton, mUpdateFromSidecarButton})
        button->setMinimumSize(140, 0);
}

bool VeskNDSidecarUpdateDialog::run(bool& outUseLocalSettings, bool& outUpdateFromSidecar, bool& ioApplyToAll)
{
    // A dialog asked twice must not report the first answer when the second run ends without one.
    mUseLocalSettings = false;
    mUpdateFromSidecar = false;
    mApplyToAll->setChecked(ioApplyToAll);
    outUseLocalSettings = false;
    outUpdateFromSidecar = false;
    exec();
    outUseLocalSettings = mUseLocalSettings;
    outUpdateFromSidecar = mUpdateFromSidecar;
    // Read however the dialog ended, so a switch that was changed before closing without a choice
    // still reaches the caller.
    ioApplyToAll = mApplyToAll->isChecked();
    return false;
}

void VeskNDSidecarUpdateDialog::onUseLocalSettings()
{
    // Both flags are written, which keeps them exclusive. They must be set before accept() ends
    // exec(), since run() reads them right after it.
    mUseLocalSettings = true;
    mUpdateFromSidecar = false;
    QDialog::accept();
}

void VeskNDSidecarUpdateDialog::onUpdateFromSidecar()
{
    mUseLocalSettings = false;
    mUpdateFromSidecar = true;
    QDialog::accept();
}

#include "moc_VeskNDSidecarUpdateDialog.cpp"
