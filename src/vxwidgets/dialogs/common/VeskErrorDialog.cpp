/*
 * Routes show() by thread: straight into exec() on the application's thread, otherwise through a
 * signal that calls the same slot over there, where it takes the exec() branch.
 */
#include <vxwidgets/dialogs/common/VeskErrorDialog.h>

#include <QCoreApplication>
#include <QThread>

VeskErrorDialog::VeskErrorDialog(const QString& inMessage, int inErrorNumber, QWidget* inParent)
    : VeskMessageBox(tr("%1 Error").arg(QCoreApplication::applicationName()), inMessage, QMessageBox::Ok, inParent,
                     false)
{
    if (inErrorNumber != 0)
        setInformativeText(tr("Error Number: %1").arg(inErrorNumber));
    // An emit on the receiver's own thread would deadlock with this connection type, so show()
    // must test the thread first.
    connect(this, &VeskErrorDialog::showOnUiThread, this, &VeskErrorDialog::show, Qt::BlockingQueuedConnection);
}

VeskErrorDialog::~VeskErrorDialog()
{
    disconnect(this, &VeskErrorDialog::showOnUiThread, this, &VeskErrorDialog::show);
}

void VeskErrorDialog::show()
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        exec();
    else
        Q_EMIT showOnUiThread();
}

#include "moc_VeskErrorDialog.cpp"
