#include <vxwidgets/dialogs/common/VXWelcomeDlg.h>

#include <vxwidgets/panes/windows/VeskModalBackground.h>
#include <vxwidgets/theme/Forms_p.h>

VXWelcomeDlg::VXWelcomeDlg(QWidget* inParent)
    : QDialog(inParent)
    , mParent(inParent)
{
    buildForm();
    setAttribute(Qt::WA_DeleteOnClose);
    createBackground();
}

VXWelcomeDlg::~VXWelcomeDlg()
{
    if (mModalBackground) {
        mModalBackground->setSafeToClose(true);
        mModalBackground->close();
    }
}

void VXWelcomeDlg::buildForm()
{
    Forms::setDefaultName(this, "VXWelcomeDlg");
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
}

/// The layer deletes itself when it closes, so each showing of the dialog gets one of its own.
void VXWelcomeDlg::createBackground()
{
    mModalBackground = new VeskModalBackground(mParent, Qt::Widget, false);
    mModalBackground->stackUnder(this);
    mModalBackground->setAttribute(Qt::WA_DeleteOnClose);
}

void VXWelcomeDlg::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    // Put inside another window, the dialog is part of what would be dimmed.
    if (!isWindow())
        return;
    if (!mModalBackground)
        createBackground();
    mModalBackground->show();
}

void VXWelcomeDlg::hideEvent(QHideEvent* inEvent)
{
    QWidget::hideEvent(inEvent);
    if (!mModalBackground)
        return;
    mModalBackground->setSafeToClose(true);
    // A closed layer is only queued for deletion. Letting go of it at once means that a show straight after this
    // hide makes a layer of its own, instead of showing one that is about to go.
    if (mModalBackground->close())
        mModalBackground = nullptr;
}

#include "moc_VXWelcomeDlg.cpp"
