#pragma once

#include <vxcore/shortcuts/IVXShortcutManagerListener.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QKeySequence>
#include <QMainWindow>

#include <memory>

class QShortcut;
class VeskShortcutTable;

/// The base of every host's main window. Hosts bring a menu's actions up to date in its aboutToShow(); for the menus
/// registered here that signal also comes just before one of their shortcuts fires, so a key never meets a stale
/// action. The window also has a full-screen toggle that remembers whether it was maximised.
///
/// A host whose shortcuts can be reassigned adds the window to VXShortcutManager as a listener.
class VXWIDGETS_EXPORT VeskMainWindow : public QMainWindow, public IVXShortcutManagerListener
{
    Q_OBJECT

public:
    /// Keeps a window above those of every application for a scope, which leaves it in front of them afterwards.
    /// Merely raising a window does not get it past another application's.
    class VXWIDGETS_EXPORT WindowsBringToFrontHack
    {
    public:
        explicit WindowsBringToFrontHack(WId inWindow);
        virtual ~WindowsBringToFrontHack();

    private:
        Q_DISABLE_COPY_MOVE(WindowsBringToFrontHack)

        WId mWindow;
    };

    explicit VeskMainWindow(QWidget* inParent = nullptr);
    ~VeskMainWindow() override;

    /// Takes in the shortcuts that the menu and its sub-menus have now. Of two owners of one key sequence, the first
    /// is the one that triggerActionOrShortcut() fires, and the last one's menu is the one that is told.
    void registerAboutToTriggerShortcut(QMenu* inMenu);
    void registerAboutToTriggerShortcut(QShortcut* inShortcut);
    /// Forgets the key sequences, whoever else has registered them too.
    void unregisterAboutToTriggerShortcut(QMenu* inMenu);
    void unregisterAboutToTriggerShortcut(QShortcut* inShortcut);
    /// For closing time: logs whatever is still registered, and tells no menu from then on.
    void verifyUnregisteredAboutToTriggerShortcuts();

    /// Does nothing unless the key sequence belongs to a menu.
    void emitAboutToTriggerShortcut(const QKeySequence& inKeySequence);
    void triggerActionOrShortcut(const QKeySequence& inKeySequence);

    void keySequenceChanged(const QKeySequence& inOldSequence, const QKeySequence& inNewSequence) override;

    /// Restores the window and activates it, even while another application is in front.
    void bringToFront();
    /// Always false on macOS, where full screen is the system's affair.
    bool isFullScreen() const;
    /// True from the start of a change to maximised or full screen until the state has changed.
    bool isMaximizingWindow() const { return mIsMaximizingWindow; }

public Q_SLOTS:
    virtual void toggleFullScreen();

Q_SIGNALS:
    void aboutToTriggerShortcut(QKeySequence keySequence);

protected:
    bool event(QEvent* inEvent) override;
    bool nativeEvent(const QByteArray& inEventType, void* inMessage, qintptr* outResult) override;
    /// Sees each key press before Qt looks for a shortcut, and leaves the event as it is.
    virtual void shortcutOverrideEvent(QKeyEvent* inEvent);

private:
    void emitAboutToTriggerShortcut(const QKeySequence& inKeySequence, QMenu* inMenu);
    void notifyMenusThatUseMeta();
    void leaveFullScreen();

    const std::unique_ptr<VeskShortcutTable> mShortcuts;
    Qt::WindowStates mWindowStateBeforeFullScreen;
    bool mIsMaximizingWindow = false;
};
