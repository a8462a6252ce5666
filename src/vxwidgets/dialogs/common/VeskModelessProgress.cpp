/*
 * Shows progress from code that gives the event loop no turn: each update sets both widgets and
 * then processes events itself. Refusing to close takes two parts, an empty reject() and a
 * closeEvent() that sorts requests by where they come from.
 */
#include <vxwidgets/dialogs/common/VeskModelessProgress.h>

#include <vxwidgets/theme/Forms_p.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

// CustomizeWindowHint drops the default title-bar hints, so with just the title asked for there is
// no close button.
VeskModelessProgress::VeskModelessProgress(QWidget* inParent)
    : QDialog(inParent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    buildForm();
}

VeskModelessProgress::~VeskModelessProgress() = default;

void VeskModelessProgress::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskModelessProgress");
    resize(344, 66);
    setWindowTitle(QString());
    Column{
        name("verticalLayout"),
        spacing(6),
        margins(12),
        Item([](QLayout& ioLayout) { ioLayout.setSizeConstraint(QLayout::SetFixedSize); }),
        make(mMessage, "progressMessage", tr("Progress message here...")),
        make(mProgressBar, "progressBar"),
    }
        .attachTo(this);
    mMessage->setMinimumSize(320, 0);
    mMessage->setTextFormat(Qt::PlainText);
    mProgressBar->setValue(10);
}

void VeskModelessProgress::reject() {}

void VeskModelessProgress::updateProgressSlot(QString progressText, int percentCompleted)
{
    mMessage->setText(progressText);
    mProgressBar->setValue(percentCompleted);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

/// QDialog's own handler asks reject(), which does nothing here, so without this even the host could not close it.
void VeskModelessProgress::closeEvent(QCloseEvent* inEvent)
{
    // Spontaneous events come from the window system; close() called in code sends one that is
    // not.
    if (inEvent->spontaneous()) {
        inEvent->ignore();
        return;
    }
    inEvent->accept();
    QWidget::closeEvent(inEvent);
}

#include "moc_VeskModelessProgress.cpp"
