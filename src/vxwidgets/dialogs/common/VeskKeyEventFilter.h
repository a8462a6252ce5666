#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

class QKeyEvent;

/// Watches one widget's keys and hover without subclassing it: a subclass overrides the handlers below, which see
/// every key press and release and the pointer's coming and going on the parent widget. Nothing is consumed, so the
/// widget still receives all of it.
class VXWIDGETS_EXPORT VeskKeyEventFilter : public QObject
{
    Q_OBJECT

public:
    /// Installs itself on inParent, which must not be null, and dies with it.
    explicit VeskKeyEventFilter(QWidget* inParent);
    ~VeskKeyEventFilter() override;

    QWidget* widget() const;

    /// The first press of the key, not the repeats that follow while it is held.
    static bool isAltKey(QKeyEvent* inEvent);
    static bool isSpaceKey(QKeyEvent* inEvent);

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

protected:
    virtual void enterEvent(QEvent* inEvent);
    virtual void leaveEvent(QEvent* inEvent);
    /// Auto-repeated presses included.
    virtual void keyPressEvent(QKeyEvent* inEvent);
    virtual void keyReleaseEvent(QKeyEvent* inEvent);
};
