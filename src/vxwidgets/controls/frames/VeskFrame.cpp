/*
 * Carries the corner and overlay settings from the setters to the style, and turns mouse and drag
 * events into signals. A setter stores a changed value, reports it and asks for a repaint;
 * initStyleOption() then copies the stored values into the option that paintEvent() hands to the
 * style.
 */
#include <vxwidgets/controls/frames/VeskFrame.h>

#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QDropEvent>
#include <QStylePainter>

VeskFrame::VeskFrame(QWidget* inParent, Qt::WindowFlags inFlags)
    : QFrame(inParent, inFlags)
{
}

void VeskFrame::setCornerShapes(CornerShapes inShapes)
{
    // Setting the same value again stays silent, so two frames that follow each other's signal do
    // not loop.
    if (mCornerShapes == inShapes)
        return;
    mCornerShapes = inShapes;
    Q_EMIT cornerShapesChanged(inShapes);
    update();
}

void VeskFrame::setCornerRadius(int inRadius)
{
    if (mCornerRadius == inRadius)
        return;
    mCornerRadius = inRadius;
    Q_EMIT cornerRadiusChanged(inRadius);
    update();
}

void VeskFrame::setHudOverlay(bool inState)
{
    if (mHudOverlay == inState)
        return;
    mHudOverlay = inState;
    Q_EMIT hudOverlayChanged(inState);
    update();
}

void VeskFrame::initStyleOption(QStyleOptionFrame* outOption) const
{
    QFrame::initStyleOption(outOption);
    // A plain QStyleOptionFrame fails this cast and keeps only what QFrame filled in.
    if (auto* option = qstyleoption_cast<VeskStyleOptionFrame*>(outOption)) {
        option->cornerShapes = mCornerShapes;
        option->cornerRadius = mCornerRadius;
        option->hudOverlay = mHudOverlay;
    }
}

void VeskFrame::paintEvent(QPaintEvent*)
{
    VeskStyleOptionFrame option;
    initStyleOption(&option);
    QStylePainter(this).drawControl(QStyle::CE_ShapedFrame, option);
}

void VeskFrame::enterEvent(QEnterEvent*)
{
    Q_EMIT showHelp();
}

void VeskFrame::leaveEvent(QEvent*)
{
    Q_EMIT hideHelp();
}

void VeskFrame::dragEnterEvent(QDragEnterEvent* inEvent)
{
    // The event lives only as long as this call, so a queued slot would get a dangling pointer.
    Q_EMIT dragEntered(inEvent);
}

void VeskFrame::dragLeaveEvent(QDragLeaveEvent* inEvent)
{
    Q_EMIT dragLeft(inEvent);
}

void VeskFrame::dropEvent(QDropEvent* inEvent)
{
    Q_EMIT fileDropped(inEvent);
}

#include "moc_VeskFrame.cpp"
