#pragma once

#include <QKeySequence>
#include <QMap>
#include <QPointer>

class QMenu;
class QShortcut;

/// Knows, for a main window, the action or shortcut that owns each key sequence and the menu in which it lies.
class VeskShortcutTable
{
public:
    /// The menu that directly holds the action; null for a QShortcut.
    using MenuMap = QMap<QKeySequence, QPointer<QMenu>>;

    void add(QMenu* inMenu);
    void add(QShortcut* inShortcut);
    void remove(QMenu* inMenu);
    void remove(QShortcut* inShortcut);

    /// The key sequences are read again at the next use, so that loading a whole set of them costs one pass.
    void invalidate() { mStale = true; }

    const MenuMap& menus();
    MenuMap takeMenus();
    QObject* owner(const QKeySequence& inSequence);

private:
    void refresh();
    void enter(QMenu* inTopMenu);
    void enter(QShortcut* inShortcut);
    /// False if the key sequence has an owner already.
    bool claim(const QKeySequence& inSequence, QObject* inOwner, QMenu* inMenu);
    void forget(const QKeySequence& inSequence);

    QList<QPointer<QMenu>> mRegisteredMenus;
    QList<QPointer<QShortcut>> mRegisteredShortcuts;
    MenuMap mMenus;
    QMap<QKeySequence, QPointer<QObject>> mOwners;
    bool mStale = false;
};
