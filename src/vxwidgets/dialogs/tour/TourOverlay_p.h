#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

/// What the two windows that the getting-started tour lays over the desktop have in common.
namespace TourOverlay {

/// Makes inOverlay a hidden, click-through window on top of everything that covers every screen.
void setUp(QWidget* inOverlay, const char* inObjectName);

/// Filters the events of inWidget and of every window and widget that holds it.
void watchWithAncestors(QWidget* inWidget, QObject* inFilter);
void unwatchWithAncestors(QWidget* inWidget, QObject* inFilter);

/// A single-shot timer that raises inOverlay, if it is still on screen, when windows may have come up above it.
void setUpRaiseTimer(QTimer& ioTimer, QWidget* inOverlay, int inDelayMs);

/// Moves inPoint onto the border of the box of half-extents inExtents around it, along the line towards inTowards.
QPoint pointOnBorder(QPoint inPoint, QPoint inExtents, QPoint inTowards);

} // namespace TourOverlay
