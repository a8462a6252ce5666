#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QApplication>
#include <QStringList>
#include <QTimer>

/// The application object of a host; construct it before anything else of the library.
///
/// The system asks for files to be opened one at a time, and possibly before the host has a window. This collects the
/// requests and hands them over together. It also lets another window claim the space bar from a focused button.
class VXWIDGETS_EXPORT VeskApplication : public QApplication
{
    Q_OBJECT

public:
    VeskApplication(int& ioArgumentCount, char** ioArguments);

    /// The files that have not been delivered yet, in order of arrival and each once.
    QList<QString>& fileOpenList() { return mFileOpenList; }
    /// Nothing is delivered until the host says that it is ready.
    void setFileOpenReceiverReady(bool inReady);

    /// Holds delivery back for a modal dialog that Qt does not know about.
    bool modalDialogUp() const { return mModalDialogUp; }
    void setModalDialogUp(bool inUp) { mModalDialogUp = inUp; }

    /// Switches that the host's modules share; the library only keeps them.
    static bool browsePreviewerIsThreaded();
    static void setBrowsePreviewerThreaded(bool inThreaded);
    static bool docPreviewerIsThreaded();
    static void setDocPreviewerThreaded(bool inThreaded);

public Q_SLOTS:
    void fileOpenTimerExpired();

Q_SIGNALS:
    /// No request has come for two and a half seconds, the host is ready and no modal dialog is up.
    void fileOpen(QStringList files);

protected:
    bool event(QEvent* inEvent) override;
    void fileOpenClear();

private:
    QTimer mFileOpenTimer{this};
    QStringList mFileOpenList;
    bool mModalDialogUp = false;
    bool mFileOpenReceiverReady = false;
};
