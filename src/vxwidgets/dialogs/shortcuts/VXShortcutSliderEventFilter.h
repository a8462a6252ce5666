#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>
#include <QPointer>

class IVXSliderWidget;
class QKeySequence;
class QShortcut;

/// Lets a held shortcut take over a slider: once enabled, Up, Down and the wheel step the slider from anywhere in the
/// application and every other shortcut is swallowed, until another key is released or the application loses
/// activation. Then the filter removes itself and is deleted. A host makes one when a slider's shortcut fires.
class VXWIDGETS_EXPORT VXShortcutSliderEventFilter : public QObject
{
public:
    /// Installs itself on the application, disabled. When inSlider is a QObject, the take-over ends when it goes.
    VXShortcutSliderEventFilter(IVXSliderWidget* inSlider, QShortcut* inShortcut, QObject* inParent = nullptr);
    ~VXShortcutSliderEventFilter() override;

    bool enabled() const { return mEnabled; }
    /// Disabled, the filter stays installed and lets everything through.
    void setEnabled(bool inEnabled) { mEnabled = inEnabled; }

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void detach();
    /// Ends the take-over and has the filter deleted from the event loop.
    void finish();
    QKeySequence keySequence() const;

    bool mEnabled = false;
    /// Null once the slider, when it is a QObject, has been destroyed.
    IVXSliderWidget* mSlider;
    QPointer<QShortcut> mShortcut;
};
