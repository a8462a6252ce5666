/*
 * Gives each event class its own type number and builds the events that carry it. The numbers are
 * handed out by Qt at run time, so they may differ between runs: they must not be stored, and they
 * cannot serve as case labels in a switch.
 */
#include <vxwidgets/services/events/VXAppEvents.h>

#include <QMainWindow>

// These are filled in by dynamic initialisation, so a static object of another source file that
// runs earlier would read 0, which is QEvent::None.
const int VXAppDidFinishLaunchingEvent::kEventType = registerEventType();
const int VXAppOpenFilesEvent::kEventType = registerEventType();
const int VXAppRelanchWarningEvent::kEventType = registerEventType();
const int VXAppSplashScreenLaunchingEvent::kEventType = registerEventType();
const int VXCrashUserInfoEvent::kEventType = registerEventType();
const int VXNotifyPopupEvent::kEventType = registerEventType();
const int VXQuitEvent::kEventType = registerEventType();
const int VXUserEmailEvent::kEventType = registerEventType();

VXAppDidFinishLaunchingEvent::VXAppDidFinishLaunchingEvent(QMainWindow* inMainWindow)
    : QEvent(Type(kEventType))
    , mMainWindow(inMainWindow)
{
}

QMainWindow* VXAppDidFinishLaunchingEvent::mainWindow() const
{
    return mMainWindow;
}

VXAppOpenFilesEvent::VXAppOpenFilesEvent()
    : QEvent(Type(kEventType))
{
}

VXAppRelanchWarningEvent::VXAppRelanchWarningEvent()
    : QEvent(Type(kEventType))
{
}

VXAppSplashScreenLaunchingEvent::VXAppSplashScreenLaunchingEvent()
    : QEvent(Type(kEventType))
{
}

VXQuitEvent::VXQuitEvent()
    : QEvent(Type(kEventType))
{
}

VXUserEmailEvent::VXUserEmailEvent(const QString& inUserUUID, const QString& inUserEmail)
    : VXUserEmailEvent(Type(kEventType), inUserUUID, inUserEmail)
{
}

// Lets a derived event hand its own type up. Through the public constructor it would be stamped as
// a plain VXUserEmailEvent.
VXUserEmailEvent::VXUserEmailEvent(Type inType, const QString& inUserUUID, const QString& inUserEmail)
    : QEvent(inType)
    , mUserUUID(inUserUUID)
    , mUserEmail(inUserEmail)
{
}

// kEventType here is this class's own, which hides the inherited one.
VXCrashUserInfoEvent::VXCrashUserInfoEvent(const QString& inUserUUID, const QString& inUserName,
                                           const QString& inUserEmail)
    : VXUserEmailEvent(Type(kEventType), inUserUUID, inUserEmail)
    , mUserName(inUserName)
{
}

VXNotifyPopupEvent::VXNotifyPopupEvent(QWidget* inCenterOnWidget, const QString& inMessage, bool inClearOnFocusChange)
    : QEvent(Type(kEventType))
    , mCenterOnWidget(inCenterOnWidget)
    , mMessage(inMessage)
    , mClearOnFocusChange(inClearOnFocusChange)
{
}

QWidget* VXNotifyPopupEvent::centerOnWidget() const
{
    return mCenterOnWidget;
}
