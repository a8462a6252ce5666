/*
 * Activates, places and masks windows, prepares menus and describes screens. The functions keep no
 * state of their own between calls and ask Qt for the current windows and screens. A shape's
 * opaque region is found by painting it into an image and scanning that with the other overload.
 * The full-screen border works through an event filter, which belongs to its window and acts on
 * later events.
 */
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QWindow>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

/// Qt rewrites the native window style on every change of state, so the border is put back each time.
class BorderInFullScreenEventFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override
    {
        // A recreated native window starts with a fresh style, so a new window id matters as much
        // as a new state. Returning false lets the event go on to the widget.
        if (inEvent->type() != QEvent::WindowStateChange && inEvent->type() != QEvent::WinIdChange)
            return false;

        const auto* widget = qobject_cast<QWidget*>(inWatched);
        const QWindow* window = widget ? widget->windowHandle() : nullptr;
        if (window && window->windowStates().testFlag(Qt::WindowFullScreen))
            addNativeBorder(*window);
        return false;
    }

private:
    /// Other window systems show pop-ups over a borderless full-screen window as it is.
    static void addNativeBorder([[maybe_unused]] const QWindow& inWindow)
    {
#ifdef Q_OS_WIN
        const auto handle = reinterpret_cast<HWND>(inWindow.winId());
        // The bit is added to the present style, since writing WS_BORDER alone would wipe out the
        // bits that Qt has set.
        SetWindowLongW(handle, GWL_STYLE, GetWindowLongW(handle, GWL_STYLE) | WS_BORDER);
#endif
    }
};

} // namespace

void VXWidgetsActivateWindow(QWidget* inWindow)
{
    if (!inWindow || QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;

    // Some window managers raise only an active window, others activate only a raised one.
    inWindow->activateWindow();
    inWindow->raise();
    inWindow->activateWindow();
}

QWidget* VXWidgetsActiveMainWindow()
{
    // The parent of a dialog is the window that owns it, so the walk climbs through nested dialogs
    // to their main window.
    for (QWidget* widget = QApplication::activeWindow(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<QMainWindow*>(widget))
            return widget;
    }
    // Qt gives this list in no particular order, so with several visible main windows any of them
    // may be chosen.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void VXWidgetsCenterOnParent(QWidget* inWidget, QWidget* inParent)
{
    if (!inWidget || !inParent)
        return;

    // Top-level windows are moved in screen coordinates, so the parent's area is mapped to them;
    // the parent may itself be a child widget.
    const QRect area(inParent->mapToGlobal(QPoint(0, 0)), inParent->size());
    // A 200x100 widget over a 600x400 parent at (100, 50) moves to (300, 200). The widget needs
    // its final size before the call, or it ends up off centre.
    inWidget->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, inWidget->size(), area).topLeft());
}

QRegion VXWidgetsOpaqueRegion(const QImage& inImage)
{
    // This format stores one QRgb per pixel, as the cast of the scan line below requires.
    const QImage image = inImage.convertToFormat(QImage::Format_ARGB32);
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Each run of opaque pixels becomes one rectangle: alphas 255, 255, 128, 255 give columns
        // 0 to 1 and column 3. The else branch must step over a pixel that is not opaque, or the
        // loop would never end.
        for (int x = 0; x < image.width();) {
            const int start = x;
            while (x < image.width() && qAlpha(line[x]) == 255)
                ++x;
            if (x > start)
                region += QRect(start, y, x - start, 1);
            else
                ++x;
        }
    }
    return region;
}

QRegion VXWidgetsOpaqueRegion(const QPainterPath& inShape, const QSize& inSize)
{
    // An empty size would give a null image, which QPainter can't paint on.
    if (inSize.isEmpty())
        return {};
    QImage image(inSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which could otherwise pass for opaque ones.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Smoothed edge pixels get an alpha below 255 and so stay out of the region.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(inShape, Qt::black);
    painter.end();
    return VXWidgetsOpaqueRegion(image);
}

void VXWidgetsInitStyledMenu(QMenu& ioMenu)
{
    const QFont font = VeskFont::mainFont();
    // The search is recursive but leaves out ioMenu itself. It goes by QObject parent, so a
    // sub-menu added later or owned by another object is not reached.
    QList<QMenu*> menus = ioMenu.findChildren<QMenu*>();
    menus.prepend(&ioMenu);
    for (QMenu* menu : std::as_const(menus)) {
        menu->setFont(font);
        menu->setLayoutDirection(Qt::LeftToRight);
    }
}

QString VXWidgetsScreenInfo(QScreen* inScreen)
{
    if (!inScreen)
        return QStringLiteral("Undefined");

    // QSettings would read a slash within a key as the start of a new group.
    static const QRegularExpression kSeparators(QStringLiteral("[ /.]"));
    return QStringLiteral("%1-%2x%3@%4x")
        .arg(inScreen->name().remove(kSeparators), QString::number(inScreen->size().width()),
             QString::number(inScreen->size().height()),
             QString::number(inScreen->devicePixelRatio(), 'g', QLocale::FloatingPointShortest));
}

QString VXWidgetsScreenInfo(QWidget* inWidget)
{
    const QWindow* window = inWidget ? inWidget->windowHandle() : nullptr;
    return VXWidgetsScreenInfo(window ? window->screen() : QGuiApplication::primaryScreen());
}

void VXWidgetsSetHasBorderInFullScreen(QWidget* inWindow, bool inHasBorder)
{
    // The filter is a child of the window and is deleted with it. It acts only on later events, so
    // call this before the window goes full screen.
    if (inWindow && inHasBorder)
        inWindow->installEventFilter(new BorderInFullScreenEventFilter(inWindow));
}

bool VXWidgetsWidgetConsumesNavigationKeys(QWidget* inWidget)
{
    // A null widget gives false, since qobject_cast passes null through.
    return qobject_cast<QLineEdit*>(inWidget) || qobject_cast<QTextEdit*>(inWidget)
           || qobject_cast<QPlainTextEdit*>(inWidget);
}
