/*
 * Keeps the cancel flag and the cancelling key for the derived windows.
 */
#include <vxwidgets/services/progress/VeskProgressBaseDlg.h>

VeskProgressBaseDlg::VeskProgressBaseDlg(QWidget* inParent, Qt::WindowFlags inFlags)
    : QDialog(inParent, inFlags)
{
}

void VeskProgressBaseDlg::setCanceled(bool inCanceled)
{
    mCanceled = inCanceled;
    if (inCanceled)
        Q_EMIT progressCanceled();
}

void VeskProgressBaseDlg::cancelWithKey(int inKey)
{
    // Stored before the signal goes out, so that its slots can already read the key.
    mKeyUsedToCancel = inKey;
    setCanceled(true);
}
