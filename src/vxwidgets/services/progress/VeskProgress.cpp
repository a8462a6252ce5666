/*
 * Builds the progress dialog and turns the ways of cancelling into one flag in the base class. The
 * setters only pass texts, range and value to the child widgets, so whoever owns the dialog
 * decides what it shows. Clicks, the title bar's close button and the cancel keys all end in
 * setCanceled(), which emits a signal but leaves the window open. Closing it is up to the owner,
 * through accept().
 */
#include <vxwidgets/services/progress/VeskProgress.h>

#include <vxwidgets/theme/Forms_p.h>

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

VeskProgress::VeskProgress(QWidget* inParent)
    : VeskProgressBaseDlg(inParent, DEFAULT_WINDOW_FLAGS)
{
    setWindowTitle(tr("Progress"));
    setModal(true);
    resize(350, 130);
    buildForm();
    // QDialog also calls the virtual reject() for a close event, so the title bar's close button
    // takes this same path.
    connect(mCancelButton, &QPushButton::clicked, this, &VeskProgress::reject);
}

void VeskProgress::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskProgress");
    QWidget* buttonRow = nullptr;
    // clang-format off
    Column{name("verticalLayout"), margins(12),
        make(mOperationLabel, "labelOperation", tr("Loading...")),
        make(mProgressBar, "progressBar"),
        make(mStageLabel, "labelStage"),
        make(buttonRow, "widget").containing(Row{name("horizontalLayout"), margins(0), spacing(0),
            spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
            make(mCancelButton, "buttonCancel", tr("Cancel")),
        }),
    }.attachTo(this)->setSizeConstraint(QLayout::SetFixedSize);
    // clang-format on

    for (QLabel* label : {mOperationLabel, mStageLabel}) {
        label->setMinimumWidth(320);
        // Stage and operation names come from outside, and a name with angle brackets must not be
        // read as rich text.
        label->setTextFormat(Qt::PlainText);
    }
    // The bar's default range is 0 to 100, so it looks full until a range is set.
    mProgressBar->setValue(100);
    buttonRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void VeskProgress::setOperationText(const QString& inText)
{
    mOperationLabel->setText(inText);
}

void VeskProgress::setStageText(const QString& inText)
{
    mStageLabel->setText(inText);
}

void VeskProgress::setRange(int inMinimum, int inMaximum)
{
    mProgressBar->setRange(inMinimum, inMaximum);
}

void VeskProgress::setValue(int inValue)
{
    mProgressBar->setValue(inValue);
}

void VeskProgress::setCancelEnabled(bool inEnabled)
{
    mCancelButton->setEnabled(inEnabled);
}

void VeskProgress::setCancelVisible(bool inVisible)
{
    mCancelButton->setVisible(inVisible);
    const Qt::WindowFlags flags = inVisible ? DEFAULT_WINDOW_FLAGS : NO_TITLE_BAR_BUTTONS_WINDOW_FLAGS;
    if (isWindow() && isVisible()) {
        // setWindowFlags() would hide the dialog, and so end exec() while the work is still running.
        overrideWindowFlags(flags);
        // overrideWindowFlags() changes only what the widget remembers, so the native window has
        // to be told separately. It exists here, because the dialog is a visible window.
        windowHandle()->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void VeskProgress::reject()
{
    // The base version is not called, as it would close the dialog. isVisible() is also false
    // while the dialog itself is hidden, so nothing is cancelled then.
    if (mCancelButton->isVisible() && mCancelButton->isEnabled())
        setCanceled(true);
}

bool VeskProgress::event(QEvent* inEvent)
{
    // Keeps the application's shortcuts from firing, so that a cancel key arrives as a key press.
    if (inEvent->type() == QEvent::ShortcutOverride) {
        inEvent->accept();
        return true;
    }
    return VeskProgressBaseDlg::event(inEvent);
}

void VeskProgress::keyPressEvent(QKeyEvent* inEvent)
{
    // Unlike reject(), this does not look at the button. Other keys are dropped here, because
    // QDialog would turn Escape into reject().
    if (mCancelKeys.contains(inEvent->key()))
        cancelWithKey(inEvent->key());
}
