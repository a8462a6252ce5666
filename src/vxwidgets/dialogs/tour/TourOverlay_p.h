#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>

class QPainter;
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

/// What an overlay draws: its strokes, with the painter's pen.
using Strokes = std::function<void(QPainter&)>;

/// A translucent window comes out black wherever it is clear unless a compositor runs, so without one the overlay is
/// cut down to its strokes, drawn inPenWidth wide; with one it stays whole. To be called whenever the strokes change.
void reshape(QWidget* ioOverlay, qreal inPenWidth, const Strokes& inStrokes);

/// Paints the strokes of an overlay with a smoothed pen of inColor and inPenWidth.
void paint(QWidget* ioOverlay, const QColor& inColor, qreal inPenWidth, const Strokes& inStrokes);

/// Moves inPoint onto the border of the box of half-extents inExtents around it, along the line towards inTowards.
QPoint pointOnBorder(QPoint inPoint, QPoint inExtents, QPoint inTowards);

} // namespace TourOverlay
