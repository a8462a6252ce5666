/*
 * Builds a small dialog that explains a brush mode next to an animated example. The constructor
 * lets Form create the widgets, fills the platform's modifier key into two of the labels, then
 * loads the animation and leaves it paused. From then on the show and hide events drive the
 * movie's state between paused and running. The dialog only closes itself; the answer to its check
 * box stays in the widget until the host asks for it.
 */
#include <vxwidgets/tools/hud/VeskBrivantBrushHelpDialog.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/tools/hud/HudForm_p.h>

#include <vxcore/platform/VXQtSysInfo.h>

#include <QFormLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

namespace {

// A Qt resource path. If the resource can't be read, the movie is invalid and the dialog opens
// without an animation.
constexpr const char* kExample = ":/VXWidgets/BrivantBrushExampleGif";

} // namespace

// Holds plain pointers to widgets that belong to the dialog through their Qt parents, so
// destroying Form deletes none of them. tr() in here is the enclosing dialog's, so the texts are
// translated in that class's context.
struct VeskBrivantBrushHelpDialog::Form
{
    QLabel* mDescriptionLabel = nullptr;
    QLabel* mKeyboardShortcut = nullptr;
    QLabel* mKeyboardShortcutDescription = nullptr;
    QLabel* mKeyboardModifier = nullptr;
    QLabel* mKeyboardModifierDescription = nullptr;
    QLabel* mMovieLabel = nullptr;
    VeskCheckBox* mDontShowThisAgainCheckBox = nullptr;
    QPushButton* mCloseButton = nullptr;

    // Call once, on a dialog without a layout. The make() calls fill the pointers while the tree
    // is being built, so the adjustments that need them come after attachTo().
    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskBrivantBrushHelpDialog");
        ioDialog->resize(539, 248);
        ioDialog->setMaximumSize(600, QWIDGETSIZE_MAX);
        QWidget* topLeft = nullptr;
        QWidget* keys = nullptr;
        // clang-format off
        Column{name("verticalLayout"), HudForm::fixedSize(),
            make<QWidget>("mTopWidget").containing(
                Row{name("horizontalLayout_2"), margins(0), HudForm::fixedSize(),
                    make(topLeft, "mTopLeftWidget").containing(
                        Column{name("verticalLayout_2"), margins(0),
                            make(mDescriptionLabel, "mDescriptionLabel", tr("The Brivant Brush automatically detects "
                                "and protects edges. As you brush, it continually samples the colors under the "
                                "center of the brush and only affects those colors.")),
                            make(keys, "mKeyboardInfoWidget"),
                        }),
                    make(mMovieLabel, "mMovieLabel"),
                }),
            make<QWidget>("mBottomWidget").containing(
                Row{name("horizontalLayout"), margins(0),
                    make(mDontShowThisAgainCheckBox, "mDontShowThisAgainCheckBox",
                         tr("Don't Show This Again")).stretched(1),
                    spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                    make(mCloseButton, "mCloseButton", tr("Close")),
                }),
        }.attachTo(ioDialog);
        // clang-format on
        ioDialog->setWindowTitle(tr("Brivant Brush"));

        // Caps the text column at 300 pixels, so the wrapped description grows downwards instead
        // of pushing the movie aside.
        topLeft->setMaximumSize(300, QWIDGETSIZE_MAX);
        mDescriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        mDescriptionLabel->setWordWrap(true);

        // Two label and field rows, which Forms has no shape for.
        auto* formLayout = new QFormLayout(keys);
        formLayout->setObjectName(QStringLiteral("formLayout"));
        formLayout->setContentsMargins(0, 0, 8, 0);
        // Creates a label as a child of the key area and hands it back through the reference. The
        // top alignment keeps a short key name level with the first line of a description that
        // wraps.
        const auto label = [keys](QLabel*& outLabel, const char* inName, const QString& inText, Qt::Alignment inAlign) {
            outLabel = new QLabel(inText, keys);
            outLabel->setObjectName(QLatin1String(inName));
            outLabel->setAlignment(inAlign | Qt::AlignTop);
        };
        // The %1 in this text and in the modifier's is a placeholder that the constructor
        // replaces; translations must keep it.
        label(mKeyboardShortcut, "mKeyboardShortcut", tr("%1 R:"), Qt::AlignRight);
        label(mKeyboardShortcutDescription, "mKeyboardShortcutDescription", tr("Toggles Brivant Brush mode."),
              Qt::AlignLeft);
        label(mKeyboardModifier, "mKeyboardModifier", tr("%1:"), Qt::AlignRight);
        label(mKeyboardModifierDescription, "mKeyboardModifierDescription",
              tr("This key locks the sampled color until you release it. This is helpfull when you brush through "
                 "complex areas."),
              Qt::AlignLeft);
        mKeyboardModifierDescription->setWordWrap(true);
        formLayout->addRow(mKeyboardShortcut, mKeyboardShortcutDescription);
        formLayout->addRow(mKeyboardModifier, mKeyboardModifierDescription);

        mMovieLabel->setPixmap(QPixmap(kExample));
        mMovieLabel->setText(QString());
        mDontShowThisAgainCheckBox->setPresentationMode(VeskCheckBox::SwitchMode);
    }
};

VeskBrivantBrushHelpDialog::VeskBrivantBrushHelpDialog(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);

    // On a Mac "%1 R:" becomes "Command R:", elsewhere "Control R:". The result overwrites the
    // template in the label, so this works only once per dialog.
    const QString modifier = VXQtSysInfo::isMacPlatform() ? tr("Command") : tr("Control");
    mForm->mKeyboardShortcut->setText(mForm->mKeyboardShortcut->text().arg(modifier));
    mForm->mKeyboardModifier->setText(mForm->mKeyboardModifier->text().arg(modifier));

    mMovie = new QMovie(kExample, QByteArray(), this);
    // An invalid movie is never started and stays in the NotRunning state, which the show and hide
    // handlers pass over. A valid one has to be started first, because QMovie ignores a pause
    // while it is not running.
    if (mMovie->isValid()) {
        mMovie->start();
        // Decoding waits until the dialog is shown.
        mMovie->setPaused(true);
        mForm->mMovieLabel->setMovie(mMovie);
    }
    connect(mForm->mCloseButton, &QAbstractButton::clicked, this, &QDialog::accept);
}

VeskBrivantBrushHelpDialog::~VeskBrivantBrushHelpDialog()
{
    // The movie is also a child of the dialog. Deleting it here removes it from the list of
    // children, so the QObject destructor does not delete it again.
    if (mMovie) {
        mMovie->stop();
        delete mMovie;
    }
}

bool VeskBrivantBrushHelpDialog::dontShowThisAgainChecked() const
{
    // The check box lives as long as the dialog, so read this before deleting the dialog. It gives
    // the same answer whether the user pressed Close or used the window's own close button.
    return mForm->mDontShowThisAgainCheckBox->checkState() == Qt::Checked;
}

void VeskBrivantBrushHelpDialog::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    // Resumes only from Paused, which is the state the constructor or hideEvent() left.
    if (mMovie->state() == QMovie::Paused)
        mMovie->setPaused(false);
}

void VeskBrivantBrushHelpDialog::hideEvent(QHideEvent* inEvent)
{
    // Pausing rather than stopping keeps the current frame, so the next showing carries on from
    // there.
    if (mMovie->state() == QMovie::Running)
        mMovie->setPaused(true);
    QDialog::hideEvent(inEvent);
}

#include "moc_VeskBrivantBrushHelpDialog.cpp"
