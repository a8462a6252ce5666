#pragma once

#include <vxwidgets/controls/windows/VeskMessageBox.h>

/// Tells the user of an error, with its number when there is one, under the title "<application> Error". Choose it
/// over VeskMessageBox when the error may be found on a worker thread: show() carries the box over to the GUI thread
/// and holds the worker until the user has closed it.
///
/// Build it on the GUI thread, like every widget. A worker that calls show() must not be waited for by the GUI thread
/// at the same time, or neither goes on.
class VXWIDGETS_EXPORT VeskErrorDialog : public VeskMessageBox
{
    Q_OBJECT

public:
    /// An error number of 0 is left out.
    VeskErrorDialog(const QString& inMessage, int inErrorNumber, QWidget* inParent = nullptr);
    ~VeskErrorDialog() override;

Q_SIGNALS:
    /// Asks the GUI thread to show the box; emitted by show() on any other thread.
    void showOnUiThread();

public Q_SLOTS:
    /// Runs the box modally and returns once it is closed, from whichever thread it is called. It hides QWidget's
    /// show(), so call it on a VeskErrorDialog.
    void show();
};
