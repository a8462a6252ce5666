/*
 * Declares messages as QEvent subclasses, told apart by a type number that each class registers
 * for itself. Some are bare notices whose type says everything; others carry strings, or a widget
 * held through a guarded pointer. The payload travels inside the event, so a handler checks
 * type(), casts to the class and reads it there.
 */
#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QEvent>
#include <QPointer>
#include <QString>

// Forward declarations are enough for the pointers here. Turning a QPointer back into its widget
// needs the full class, so mainWindow() and centerOnWidget() are defined in the source file.
class QMainWindow;
class QWidget;

/// The events that a host posts to its own objects, from any thread. Compare an event's type() with a class's
/// kEventType, which is registered when the library is loaded. Unlike Qt's own events, these can be copied.

class VXWIDGETS_EXPORT VXAppDidFinishLaunchingEvent : public QEvent
{
public:
    static const int kEventType;

    explicit VXAppDidFinishLaunchingEvent(QMainWindow* inMainWindow);
    // The copy has the same type number and payload, and belongs to the caller.
    VXAppDidFinishLaunchingEvent* clone() const override { return new VXAppDidFinishLaunchingEvent(*this); }

    /// Null if the window has been deleted since.
    QMainWindow* mainWindow() const;

private:
    // Guarded because a posted event can wait in the queue while its window is closed and deleted.
    QPointer<QMainWindow> mMainWindow;
};

// Carries no paths: the type is all that a handler learns from it.
class VXWIDGETS_EXPORT VXAppOpenFilesEvent : public QEvent
{
public:
    static const int kEventType;

    VXAppOpenFilesEvent();
    VXAppOpenFilesEvent* clone() const override { return new VXAppOpenFilesEvent(*this); }
};

class VXWIDGETS_EXPORT VXAppRelanchWarningEvent : public QEvent
{
public:
    static const int kEventType;

    VXAppRelanchWarningEvent();
    VXAppRelanchWarningEvent* clone() const override { return new VXAppRelanchWarningEvent(*this); }

    // Empty until setMessage() is called. Set it before posting, since a posted event belongs to
    // the queue, which may deliver and delete it at any moment.
    QString message() const { return mMessage; }
    void setMessage(const QString& inMessage) { mMessage = inMessage; }

private:
    QString mMessage;
};

class VXWIDGETS_EXPORT VXAppSplashScreenLaunchingEvent : public QEvent
{
public:
    static const int kEventType;

    VXAppSplashScreenLaunchingEvent();
    VXAppSplashScreenLaunchingEvent* clone() const override { return new VXAppSplashScreenLaunchingEvent(*this); }
};

class VXWIDGETS_EXPORT VXQuitEvent : public QEvent
{
public:
    static const int kEventType;

    VXQuitEvent();
    VXQuitEvent* clone() const override { return new VXQuitEvent(*this); }
};

class VXWIDGETS_EXPORT VXUserEmailEvent : public QEvent
{
public:
    static const int kEventType;

    VXUserEmailEvent(const QString& inUserUUID, const QString& inUserEmail);
    VXUserEmailEvent* clone() const override { return new VXUserEmailEvent(*this); }

    QString userUUID() const { return mUserUUID; }
    void setUserUUID(const QString& inUserUUID) { mUserUUID = inUserUUID; }
    QString userEmail() const { return mUserEmail; }
    void setUserEmail(const QString& inUserEmail) { mUserEmail = inUserEmail; }

protected:
    VXUserEmailEvent(Type inType, const QString& inUserUUID, const QString& inUserEmail);

private:
    QString mUserUUID;
    QString mUserEmail;
};

class VXWIDGETS_EXPORT VXCrashUserInfoEvent : public VXUserEmailEvent
{
public:
    // Hides the base's number. A handler that compares with VXUserEmailEvent::kEventType passes
    // these events over, although a dynamic_cast to that class succeeds.
    static const int kEventType;

    VXCrashUserInfoEvent(const QString& inUserUUID, const QString& inUserName, const QString& inUserEmail);
    // Without this override the inherited clone() would return a plain VXUserEmailEvent that still
    // has this class's type number, and a handler casting by type would reach for a name that is
    // not there.
    VXCrashUserInfoEvent* clone() const override { return new VXCrashUserInfoEvent(*this); }

    QString userName() const { return mUserName; }
    void setUserName(const QString& inUserName) { mUserName = inUserName; }

private:
    QString mUserName;
};

/// Asks the host to show a VXNotifyPopupWidget.
class VXWIDGETS_EXPORT VXNotifyPopupEvent : public QEvent
{
public:
    static const int kEventType;

    VXNotifyPopupEvent(QWidget* inCenterOnWidget, const QString& inMessage, bool inClearOnFocusChange);
    VXNotifyPopupEvent* clone() const override { return new VXNotifyPopupEvent(*this); }

    /// Null if the widget has been deleted since.
    QWidget* centerOnWidget() const;
    QString message() const { return mMessage; }
    bool clearOnFocusChange() const { return mClearOnFocusChange; }

private:
    QPointer<QWidget> mCenterOnWidget;
    QString mMessage;
    // Like the message, fixed at construction, as there are no setters.
    bool mClearOnFocusChange;
};
