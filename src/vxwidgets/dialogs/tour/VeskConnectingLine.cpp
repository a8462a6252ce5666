#include <vxwidgets/dialogs/tour/VeskConnectingLine.h>

#include <vxwidgets/dialogs/tour/TourOverlay_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPainter>

#include <cstdlib>

namespace {

constexpr int kRaiseDelayMs = 20;
constexpr qreal kPenWidth = 3.0;

/// The middle of a widget in global coordinates, and half its size. A window counts with its frame.
std::pair<QPoint, QPoint> centreAndHalfSize(const QWidget* inWidget)
{
    const QRect frame = inWidget->frameGeometry();
    const QPoint half(frame.width() / 2, frame.height() / 2);
    if (inWidget->isWindow() || qobject_cast<const QDialog*>(inWidget))
        return {frame.center(), half};
    return {inWidget->mapToGlobal(QPoint(0, 0)) + half, half};
}

QRect boxAround(QPoint inCentre, QPoint inExtents)
{
    return QRect(inCentre - inExtents, inCentre + inExtents);
}

} // namespace

VeskConnectingLine::VeskConnectingLine(QWidget* inParent)
    : QWidget(inParent)
    , mColor(VeskStyleTheme::instance().accentColor(QPalette::Active))
{
    TourOverlay::setUp(this, "ConnectingLine");
    TourOverlay::setUpRaiseTimer(mRaiseTimer, this, kRaiseDelayMs);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &VeskConnectingLine::onApplicationStateChanged);
}

VeskConnectingLine::~VeskConnectingLine()
{
    TourOverlay::unwatchWithAncestors(mFromWidget, this);
    TourOverlay::unwatchWithAncestors(mToWidget, this);
}

void VeskConnectingLine::onApplicationStateChanged(Qt::ApplicationState inState)
{
    setVisible(mFromWidget && mToWidget && inState == Qt::ApplicationActive);
    mRaiseTimer.start();
}

void VeskConnectingLine::setWidgets(QWidget* inFrom, QWidget* inTo)
{
    TourOverlay::unwatchWithAncestors(mFromWidget, this);
    TourOverlay::unwatchWithAncestors(mToWidget, this);
    mFromWidget = inFrom;
    mToWidget = inTo;
    TourOverlay::watchWithAncestors(mFromWidget, this);
    TourOverlay::watchWithAncestors(mToWidget, this);
    setVisible(mFromWidget && mToWidget);
    updateLine();
}

void VeskConnectingLine::setMargins(int inFromMargin, int inToMargin)
{
    mFromMargin = std::abs(inFromMargin);
    mToMargin = std::abs(inToMargin);
    updateLine();
}

void VeskConnectingLine::updateLine()
{
    if (!mFromWidget || !mToWidget) {
        mLineVisible = false;
        refresh();
        return;
    }

    const auto [fromCentre, fromHalf] = centreAndHalfSize(mFromWidget);
    const auto [toCentre, toHalf] = centreAndHalfSize(mToWidget);
    const QPoint fromExtents = fromHalf + QPoint(mFromMargin, mFromMargin);
    const QPoint toExtents = toHalf + QPoint(mToMargin, mToMargin);
    const QRect fromBox = boxAround(fromCentre, fromExtents);
    const QRect toBox = boxAround(toCentre, toExtents);
    mFromPoint = fromCentre;
    mToPoint = toCentre;

    // Over one another, the two have nothing to connect.
    if (fromBox.contains(mToPoint) || toBox.contains(mFromPoint)) {
        mLineVisible = false;
    } else {
        mFromPoint = TourOverlay::pointOnBorder(mFromPoint, fromExtents, mToPoint);
        mToPoint = TourOverlay::pointOnBorder(mToPoint, toExtents, mFromPoint);
        mLineVisible = !fromBox.contains(mToPoint) && !toBox.contains(mFromPoint);
    }
    refresh();
    mRaiseTimer.start();
}

bool VeskConnectingLine::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::Move || inEvent->type() == QEvent::Resize)
        updateLine();
    return QWidget::eventFilter(inWatched, inEvent);
}

void VeskConnectingLine::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    updateLine();
}

void VeskConnectingLine::drawLine(QPainter& ioPainter) const
{
    if (!mLineVisible)
        return;
    const QRect area = geometry().adjusted(-width() / 2, -height() / 2, width() / 2, height() / 2);
    if (area.contains(mFromPoint) && area.contains(mToPoint))
        ioPainter.drawLine(mapFromGlobal(mFromPoint), mapFromGlobal(mToPoint));
}

void VeskConnectingLine::refresh()
{
    TourOverlay::reshape(this, kPenWidth, [this](QPainter& ioPainter) { drawLine(ioPainter); });
    update();
}

void VeskConnectingLine::paintEvent(QPaintEvent*)
{
    TourOverlay::paint(this, mColor, kPenWidth, [this](QPainter& ioPainter) { drawLine(ioPainter); });
}

#include "moc_VeskConnectingLine.cpp"
