/*
 * Builds input events and sends them straight to a widget, so their handlers have run when these
 * functions return. Only the button press and release go through Qt Test; a drag puts moveMouse()
 * calls between them. Work that the handlers post is still pending afterwards, and runUntilIdle()
 * carries it out.
 */
#include <support/Input.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace Test {

bool showAndActivate(QWidget& ioWindow)
{
    ioWindow.show();
    ioWindow.activateWindow();
    return QTest::qWaitForWindowExposed(&ioWindow) && QTest::qWaitForWindowActive(&ioWindow);
}

void sendEnter(QWidget* inWidget)
{
    QEnterEvent event({}, {}, inWidget->mapToGlobal(QPointF()));
    QApplication::sendEvent(inWidget, &event);
}

void sendLeave(QWidget* inWidget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(inWidget, &event);
}

void moveMouse(QWidget* inWidget, QPoint inPosition, Qt::MouseButtons inButtons, Qt::KeyboardModifiers inModifiers)
{
    // No button causes a move, so the held ones go in the buttons argument alone.
    QMouseEvent event(QEvent::MouseMove, inPosition, inWidget->mapToGlobal(inPosition), Qt::NoButton, inButtons,
                      inModifiers);
    QApplication::sendEvent(inWidget, &event);
}

void dragMouse(QWidget* inWidget, QPoint inFrom, QPoint inTo, Qt::KeyboardModifiers inModifiers)
{
    constexpr int kSteps = 4;
    QTest::mousePress(inWidget, Qt::LeftButton, inModifiers, inFrom);
    // Multiplying before dividing makes the last step land exactly on inTo, before the release: a
    // drag from x = 0 to 10 moves to 3, 5, 8 and 10.
    for (int step = 1; step <= kSteps; ++step)
        moveMouse(inWidget, inFrom + (inTo - inFrom) * step / kSteps, Qt::LeftButton, inModifiers);
    QTest::mouseRelease(inWidget, Qt::LeftButton, inModifiers, inTo);
}

void turnWheel(QWidget* inWidget, int inNotches, Qt::KeyboardModifiers inModifiers)
{
    const QPoint centre = inWidget->rect().center();
    // Two notches give an angle delta of 240, at 120 each.
    QWheelEvent event(centre, inWidget->mapToGlobal(centre), {}, {0, inNotches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, inModifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(inWidget, &event);
}

void runUntilIdle()
{
    QAbstractEventDispatcher* loop = QCoreApplication::eventDispatcher();
    // processEvents() returns false once a turn handles nothing. Work that keeps renewing itself,
    // such as a repeating zero timer, would loop forever, so the turn limit aborts instead.
    for (int turn = 0; loop->processEvents(QEventLoop::AllEvents); ++turn) {
        if (turn == 100'000)
            qFatal("The event loop never runs out of work");
    }
}

} // namespace Test
