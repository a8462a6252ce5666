/*
 * Warns menus shortly before one of their shortcuts fires, and keeps track of changes to maximised
 * or full screen. event() hands each ShortcutOverride to shortcutOverrideEvent(), which looks the
 * keys up in the shortcut table and emits aboutToTriggerShortcut(); a passing connection turns
 * that into the menu's aboutToShow(). triggerActionOrShortcut() does the same for an action and
 * then fires it. The state methods set mIsMaximizingWindow before they ask for a change, and
 * event() clears it on WindowStateChange.
 */
#include <vxwidgets/panes/windows/VeskMainWindow.h>

#include <vxcore/base/VXLog.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxcore/platform/VXQtUpdatesBlocker.h>
#include <vxwidgets/panes/windows/VeskShortcutTable_p.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetUtils.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QWindow>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

constexpr QSize kInitialSize(561, 430);

bool isModifierKey(int inKey)
{
    // Qt numbers Shift, Control, Meta and Alt in a row, so the range holds just those four; Caps
    // Lock follows Alt and stays outside.
    return inKey >= Qt::Key_Shift && inKey <= Qt::Key_Alt;
}

#ifdef Q_OS_WIN

bool isMaximizeCommand(const void* inMessage)
{
    const auto* message = static_cast<const MSG*>(inMessage);
    return message && message->message == WM_SYSCOMMAND && message->wParam == SC_MAXIMIZE;
}

void setTopmost(WId inWindow, bool inTopmost)
{
    const HWND band = inTopmost ? HWND_TOPMOST : HWND_NOTOPMOST;
    if (SetWindowPos(reinterpret_cast<HWND>(inWindow), band, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE))
        return;
    // Read at once, before another call can overwrite the thread's last error.
    const auto error = unsigned(GetLastError());
    VXLog(inTopmost
              ? "WindowsBringToFrontHack::WindowsBringToFrontHack - SetWindowPos HWND_TOPMOST failed (%08X, %d)"
              : "WindowsBringToFrontHack::~WindowsBringToFrontHack - SetWindowPos HWND_NOTOPMOST failed (%08X, %d)",
          error, int(error));
}

#else

/// Other window systems give no notice that the user is maximising a window.
bool isMaximizeCommand(const void*)
{
    return false;
}

/// Changing the flag of the widget itself would hide it.
void setTopmost(WId inWindow, bool inTopmost)
{
    const QWidget* widget = QWidget::find(inWindow);
    // A window that is meant to stay on top is skipped, or the closing call with false would take
    // that from it. The widget's own flags do not change here, so both calls decide alike.
    if (widget && widget->windowHandle() && !widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        widget->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, inTopmost);
}

#endif

} // namespace

VeskMainWindow::WindowsBringToFrontHack::WindowsBringToFrontHack(WId inWindow)
    : mWindow(inWindow)
{
    setTopmost(mWindow, true);
}

VeskMainWindow::WindowsBringToFrontHack::~WindowsBringToFrontHack()
{
    setTopmost(mWindow, false);
}

VeskMainWindow::VeskMainWindow(QWidget* inParent)
    : QMainWindow(inParent)
    , mShortcuts(std::make_unique<VeskShortcutTable>())
{
    VXWidgetsSetHasBorderInFullScreen(this, true);

    Forms::setDefaultName(this, "VeskMainWindow");
    setWindowTitle(tr("MainWindow"));
    resize(kInitialSize);
    setCentralWidget(new QWidget);
    centralWidget()->setObjectName(QStringLiteral("centralwidget"));

    if (VXQtSysInfo::isMacPlatform())
        VXWidgetUtils::objcSetCollectionBehaviorFullScreenPrimary(winId());
}

// Defined here because the header only forward-declares VeskShortcutTable, and unique_ptr needs
// the whole type to delete it.
VeskMainWindow::~VeskMainWindow() = default;

void VeskMainWindow::registerAboutToTriggerShortcut(QMenu* inMenu)
{
    if (inMenu)
        mShortcuts->add(inMenu);
}

void VeskMainWindow::registerAboutToTriggerShortcut(QShortcut* inShortcut)
{
    if (inShortcut)
        mShortcuts->add(inShortcut);
}

void VeskMainWindow::unregisterAboutToTriggerShortcut(QMenu* inMenu)
{
    if (inMenu)
        mShortcuts->remove(inMenu);
}

void VeskMainWindow::unregisterAboutToTriggerShortcut(QShortcut* inShortcut)
{
    if (inShortcut)
        mShortcuts->remove(inShortcut);
}

void VeskMainWindow::verifyUnregisteredAboutToTriggerShortcuts()
{
    const VeskShortcutTable::MenuMap leftovers = mShortcuts->takeMenus();
    // A null menu stands for a QShortcut, which has none.
    for (const auto& [sequence, menu] : leftovers.asKeyValueRange()) {
        VXLog("VeskMainWindow::verifyUnregisteredAboutToTriggerShortcuts(), mKeySequenceToMenuMap contains (%s, %s)",
              qUtf8Printable(sequence.toString()), menu ? qUtf8Printable(menu->title()) : "NULL");
    }
}

void VeskMainWindow::emitAboutToTriggerShortcut(const QKeySequence& inKeySequence)
{
    // A QShortcut's sequence maps to a null menu and ends here, whereas shortcutOverrideEvent()
    // emits the signal for it too.
    if (QMenu* menu = mShortcuts->menus().value(inKeySequence))
        emitAboutToTriggerShortcut(inKeySequence, menu);
}

void VeskMainWindow::emitAboutToTriggerShortcut(const QKeySequence& inKeySequence, QMenu* inMenu)
{
    QMetaObject::Connection link;
    if (inMenu) {
        // A sub-menu's actions are kept up to date by the menu above it.
        QMenu* parentMenu = qobject_cast<QMenu*>(inMenu->parentWidget());
        // The link lasts for this one emission, so later signals for other sequences do not reach
        // this menu.
        link = connect(this, &VeskMainWindow::aboutToTriggerShortcut, parentMenu ? parentMenu : inMenu,
                       &QMenu::aboutToShow);
    }
    Q_EMIT aboutToTriggerShortcut(inKeySequence);
    QObject::disconnect(link);
}

void VeskMainWindow::triggerActionOrShortcut(const QKeySequence& inKeySequence)
{
    QObject* owner = mShortcuts->owner(inKeySequence);
    if (auto* shortcut = qobject_cast<QShortcut*>(owner)) {
        Q_EMIT shortcut->activated();
    } else if (const QPointer action = qobject_cast<QAction*>(owner)) {
        emitAboutToTriggerShortcut(inKeySequence);
        // A menu may make its actions anew as it is about to show.
        if (action)
            action->trigger();
    }
}

void VeskMainWindow::keySequenceChanged(const QKeySequence&, const QKeySequence&)
{
    // Neither sequence is looked at, since the table is rebuilt as a whole from the registered
    // menus and shortcuts.
    mShortcuts->invalidate();
}

void VeskMainWindow::shortcutOverrideEvent(QKeyEvent* inEvent)
{
    if (inEvent->isAutoRepeat())
        return;
    if (isModifierKey(inEvent->key())) {
        if (inEvent->key() == Qt::Key_Meta && VXQtSysInfo::isMacPlatform())
            notifyMenusThatUseMeta();
        return;
    }

    // Ctrl with the keypad's plus arrives as Control and Keypad; without the latter it equals a
    // shortcut written as Ctrl++.
    const Qt::KeyboardModifiers modifiers = inEvent->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const QKeySequence sequence(QKeyCombination(modifiers, Qt::Key(inEvent->key())));
    if (mShortcuts->menus().contains(sequence))
        emitAboutToTriggerShortcut(sequence, mShortcuts->menus().value(sequence));
}

/// On macOS the window may never be offered the rest of such a shortcut, so the modifier has to serve as the warning.
void VeskMainWindow::notifyMenusThatUseMeta()
{
    QSet<const QMenu*> served;
    // Handlers called from the loop may change the table, so the loop walks a copy.
    const VeskShortcutTable::MenuMap menus = mShortcuts->menus();
    for (const auto& [sequence, menu] : menus.asKeyValueRange()) {
        // toString() gives the portable text, which spells out Meta on macOS too. With Meta+A and
        // Meta+B in one menu, only the first one met tells the menu.
        if (!sequence.toString().contains(u"Meta+") || served.contains(menu))
            continue;
        served.insert(menu);
        emitAboutToTriggerShortcut(sequence, menu);
    }
}

void VeskMainWindow::bringToFront()
{
    // A minimised window keeps its full-screen or maximised state as well, so these tests bring it
    // back as it was; showNormal() would lose that state.
    if (isFullScreen()) {
        mIsMaximizingWindow = true;
        showFullScreen();
    } else if (isMaximized()) {
        mIsMaximizingWindow = true;
        showMaximized();
    } else {
        showNormal();
    }

    if (windowHandle()) {
        const WindowsBringToFrontHack lift(winId());
    }
    raise();
    activateWindow();
}

bool VeskMainWindow::isFullScreen() const
{
    // This hides QWidget's function, which is not virtual, so a call through a QWidget pointer
    // does not come here.
    return !VXQtSysInfo::highSierraOrGreater() && QMainWindow::isFullScreen();
}

void VeskMainWindow::toggleFullScreen()
{
    const VXQtUpdatesBlocker blocker(this);
    if (isFullScreen()) {
        leaveFullScreen();
        return;
    }

    mIsMaximizingWindow = true;
    if (!VXQtSysInfo::highSierraOrGreater()) {
        // A maximised, active window has the state 2 | 8 = 10. Without WindowActive, 2 is left,
        // which leaveFullScreen() can compare with WindowMaximized.
        mWindowStateBeforeFullScreen = windowState() & ~Qt::WindowActive;
        showFullScreen();
    }
}

void VeskMainWindow::leaveFullScreen()
{
    // Going by way of the normal state restores the geometry to which un-maximising returns.
    showNormal();
    if (mWindowStateBeforeFullScreen == Qt::WindowMaximized) {
        // Has to come after showNormal(), whose own WindowStateChange resets the flag.
        mIsMaximizingWindow = true;
        showMaximized();
    }
}

bool VeskMainWindow::event(QEvent* inEvent)
{
    switch (inEvent->type()) {
    case QEvent::ShortcutOverride:
        shortcutOverrideEvent(static_cast<QKeyEvent*>(inEvent));
        break;
    case QEvent::NonClientAreaMouseButtonDblClick:
        // A double-click on the title bar of a maximised window restores it, so no maximising
        // begins.
        if (!isMaximized())
            mIsMaximizingWindow = true;
        break;
    case QEvent::WindowStateChange:
        // Cleared before the base class calls changeEvent(), so handlers there already find the
        // change completed.
        mIsMaximizingWindow = false;
        break;
    default:
        break;
    }
    return QMainWindow::event(inEvent);
}

bool VeskMainWindow::nativeEvent(const QByteArray& inEventType, void* inMessage, qintptr* outResult)
{
    if (isMaximizeCommand(inMessage))
        mIsMaximizingWindow = true;
    return QMainWindow::nativeEvent(inEventType, inMessage, outResult);
}

#include "moc_VeskMainWindow.cpp"
