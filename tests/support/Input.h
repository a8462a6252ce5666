#pragma once

#include <QPoint>
#include <QWidget>

/// The input that Qt Test cannot send, or cannot send without a display.
namespace Test {

/// Shows a window and waits until it is exposed and active, so that focus works.
[[nodiscard]] bool showAndActivate(QWidget& ioWindow);

/// Tells a widget that the pointer has come onto it or has gone, without moving the cursor.
void sendEnter(QWidget* inWidget);
void sendLeave(QWidget* inWidget);

/// Moves the mouse inside a widget with the given buttons held.
void moveMouse(QWidget* inWidget, QPoint inPosition, Qt::MouseButtons inButtons = {},
               Qt::KeyboardModifiers inModifiers = {});

/// Presses the left button, moves in a few steps and releases it.
void dragMouse(QWidget* inWidget, QPoint inFrom, QPoint inTo, Qt::KeyboardModifiers inModifiers = {});

/// Turns the wheel over a widget's centre; positive notches turn it away from the user.
void turnWheel(QWidget* inWidget, int inNotches, Qt::KeyboardModifiers inModifiers = {});

/// Runs the event loop, without waiting, until it has nothing left to do. A single turn leaves for the next one what
/// is posted while it runs: a second paint, a layout put off, a queued call.
void runUntilIdle();

} // namespace Test
