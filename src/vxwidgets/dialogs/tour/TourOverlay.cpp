#include <vxwidgets/dialogs/tour/TourOverlay_p.h>
#include <vxwidgets/theme/VXWidgetUtils.h>

#include <vxcore/platform/VXQtSysInfo.h>

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cfloat>
#include <cmath>

namespace {

QPen strokePen(const QColor& inColor, qreal inWidth)
{
    return QPen(QBrush(inColor), inWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

namespace TourOverlay {

void setUp(QWidget* inOverlay, const char* inObjectName)
{
    inOverlay->setObjectName(QLatin1String(inObjectName));
    inOverlay->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                              | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus
                              | Qt::NoDropShadowWindowHint);
    inOverlay->setAttribute(Qt::WA_TranslucentBackground);
    inOverlay->setAttribute(Qt::WA_NoSystemBackground);
    inOverlay->setAttribute(Qt::WA_ShowWithoutActivating);
    inOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The screens' own geometries are in the same logical space as the widgets the overlay outlines.
    QRect covered;
    if (VXWidgetUtils::displaysHaveSeparateSpaces()) {
        if (const QScreen* screen = inOverlay->screen())
            covered = screen->geometry();
    } else {
        for (const QScreen* screen : QGuiApplication::screens())
            covered |= screen->geometry();
    }
    inOverlay->setGeometry(covered);
    reshape(inOverlay, 0, [](QPainter&) {});
    inOverlay->hide();
}

void watchWithAncestors(QWidget* inWidget, QObject* inFilter)
{
    for (QWidget* widget = inWidget; widget; widget = widget->parentWidget())
        widget->installEventFilter(inFilter);
}

void unwatchWithAncestors(QWidget* inWidget, QObject* inFilter)
{
    for (QWidget* widget = inWidget; widget; widget = widget->parentWidget())
        widget->removeEventFilter(inFilter);
}

void setUpRaiseTimer(QTimer& ioTimer, QWidget* inOverlay, int inDelayMs)
{
    ioTimer.setSingleShot(true);
    ioTimer.setInterval(inDelayMs);
    QObject::connect(&ioTimer, &QTimer::timeout, inOverlay, [inOverlay] {
        if (inOverlay->isVisible())
            inOverlay->raise();
    });
}

void reshape(QWidget* ioOverlay, qreal inPenWidth, const Strokes& inStrokes)
{
    // Where the system can cut no window either, the overlay has to show as it is.
    if (VXQtSysInfo::windowOpacitySupported() || !VXQtSysInfo::windowMasksSupported()) {
        if (!ioOverlay->mask().isEmpty())
            ioOverlay->clearMask();
        return;
    }
    QBitmap shape(ioOverlay->size());
    shape.fill(Qt::color0);
    {
        QPainter painter(&shape);
        // A little wider than the strokes, so that their smoothed edges stay inside.
        painter.setPen(strokePen(Qt::color1, inPenWidth + 2.0));
        painter.setBrush(Qt::NoBrush);
        inStrokes(painter);
    }
    // An empty mask would mean none at all, and the whole window would show: a point outside it shows nothing.
    const QRegion strokes(shape);
    ioOverlay->setMask(strokes.isEmpty() ? QRegion(-1, -1, 1, 1) : strokes);
}

void paint(QWidget* ioOverlay, const QColor& inColor, qreal inPenWidth, const Strokes& inStrokes)
{
    QPainter painter(ioOverlay);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(strokePen(inColor, inPenWidth));
    painter.setBrush(Qt::NoBrush);
    inStrokes(painter);
}

QPoint pointOnBorder(QPoint inPoint, QPoint inExtents, QPoint inTowards)
{
    const float slope = inPoint.y() == inTowards.y()
                            ? FLT_MAX
                            : float(inPoint.x() - inTowards.x()) / float(inPoint.y() - inTowards.y());
    const float aspect = inExtents.y() == 0 ? FLT_MAX : float(inExtents.x()) / float(inExtents.y());
    const int ex = inExtents.x();
    const int ey = inExtents.y();
    // A vertical line leaves through the top or the bottom even when the box has no width, where the aspect would
    // not exceed the slope and the left or right side would give no finite point.
    if (std::abs(aspect) > std::abs(slope) || slope == 0.0F) {
        // The line leaves the box through its top or its bottom.
        const int dx = int(float(ey) * slope);
        return inPoint.y() > inTowards.y() ? QPoint(inPoint.x() - dx, inPoint.y() - ey)
                                           : QPoint(inPoint.x() + dx, inPoint.y() + ey);
    }
    const int dy = int(float(ex) / slope);
    return inPoint.x() > inTowards.x() ? QPoint(inPoint.x() - ex, inPoint.y() - dy)
                                       : QPoint(inPoint.x() + ex, inPoint.y() + dy);
}

} // namespace TourOverlay
