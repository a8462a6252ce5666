/*
 * Keeps the name of the colour profile for the screen that a widget is on. Events of the widget
 * and the screenChanged signal of its window both lead to updateDisplayInfo(). That compares the
 * screen with the last one seen, and sends a signal only if the profile name differs.
 */
#include <vxwidgets/browser/cache/VeskWidgetDisplayInfo.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/imaging/VXColorProfile.h>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kLogLevel = 3;

void logScreen(const QWidget& inWidget, const QScreen& inScreen, const QString& inProfileName)
{
    VXLogWithParams(kLogLevel, "ScreenChanged", 0,
                    "[%s] %s, displayProfile: %s, size: %dx%d, devicePixelRatio: %g, logical DPI: %g, physical DPI: %g",
                    inWidget.metaObject()->className(), qUtf8Printable(inScreen.name()), qUtf8Printable(inProfileName),
                    inScreen.size().width(), inScreen.size().height(), inScreen.devicePixelRatio(),
                    inScreen.logicalDotsPerInch(), inScreen.physicalDotsPerInch());
}

} // namespace

VeskWidgetDisplayInfo::VeskWidgetDisplayInfo(QWidget* inWidget)
    : QObject(inWidget)
    , mWidget(inWidget)
    , mDisplayProfileName(QString::fromLatin1(kVXColorProfileDisplayNameSRGB))
{
    if (mWidget) {
        followWindow();
        mWidget->installEventFilter(this);
    }
}

bool VeskWidgetDisplayInfo::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched == mWidget && (inEvent->type() == QEvent::Show || inEvent->type() == QEvent::WinIdChange)) {
        if (inEvent->type() == QEvent::Show)
            followWindow();
        updateDisplayInfo();
    }
    // False lets the widget handle the event as usual.
    return false;
}

void VeskWidgetDisplayInfo::onScreenChanged(QScreen*)
{
    updateDisplayInfo();
}

QWidget* VeskWidgetDisplayInfo::findWindowWidget(QWidget* inWidget)
{
    while (inWidget && !inWidget->windowHandle() && inWidget->parentWidget())
        inWidget = inWidget->parentWidget();
    return inWidget;
}

// The unique connection makes a repeat for the same window do nothing. A window that the widget
// has left stays connected, and its signal only leads to another look at the widget's current
// screen.
void VeskWidgetDisplayInfo::followWindow()
{
    // Tried at every show, for the widget may have moved into another window.
    if (QWindow* window = findWindowWidget(mWidget)->windowHandle())
        connect(window, &QWindow::screenChanged, this, &VeskWidgetDisplayInfo::onScreenChanged, Qt::UniqueConnection);
}

void VeskWidgetDisplayInfo::updateDisplayInfo()
{
    QScreen* screen = mWidget ? mWidget->screen() : nullptr;
    // A widget has a screen even before it has a native window, so the window is checked as well.
    if (!screen || screen == mLastScreen || !findWindowWidget(mWidget)->windowHandle())
        return;
    // A QPointer, which turns null when the screen goes, so a new screen at the same address isn't
    // mistaken for the old one.
    mLastScreen = screen;

    const QString name = VXColorProfileNameForScreen(screen);
    logScreen(*mWidget, *screen, name);
    // Two screens may share a profile, and a move between them sends no signal. The name is stored
    // first, so a slot that reads it back gets the new one.
    if (name != mDisplayProfileName) {
        mDisplayProfileName = name;
        Q_EMIT displayProfileNameChanged(name);
    }
}

#include "moc_VeskWidgetDisplayInfo.cpp"
