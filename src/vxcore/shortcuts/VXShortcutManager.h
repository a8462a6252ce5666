#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/shortcuts/IVXShortcutManagerListener.h>
#include <vxcore/shortcuts/VXShortcutKey.h>

#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QPointer>

class QShortcut;

/// Knows the key sequence of each command, and keeps live shortcuts in step when one is reassigned. GUI thread only.
class VXCORE_EXPORT VXShortcutManager : public QObject
{
    Q_OBJECT

public:
    static VXShortcutManager* instance();

    QKeySequence keySequence(VX9::ShortcutKey inKey) const;
    QKeySequence keySequenceFromDefault(VX9::ShortcutKey inKey) const;
    /// An empty sequence takes the command's shortcut away.
    void setKeySequence(VX9::ShortcutKey inKey, const QKeySequence& inSequence);

    /// The command that has the sequence, or None.
    VX9::ShortcutKey shortcutKey(const QKeySequence& inSequence) const;
    bool inUse(const QKeySequence& inSequence) const;

    /// Ties a shortcut to the command whose factory sequence, or else whose present one, it holds. From then on it has
    /// whatever sequence that command has.
    void registerShortcut(QShortcut* inShortcut);
    void unregisterShortcut(QShortcut* inShortcut);

    void addListener(IVXShortcutManagerListener* inListener);
    void removeListener(IVXShortcutManagerListener* inListener);

private:
    struct Binding
    {
        QPointer<QShortcut> shortcut;
        VX9::ShortcutKey command;
    };

    VXShortcutManager();

    QMap<VX9::ShortcutKey, QKeySequence> mSequences;
    QList<Binding> mBindings;
    QList<IVXShortcutManagerListener*> mListeners;
};
