#pragma once

#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace Test {

using Command = VXShortcutManager::Command;
using Group = VXShortcutManager::Group;

/// Gives the shortcut manager the commands of one test, on its standard style, and the built-in ones back after it.
class ScopedCommands
{
public:
    explicit ScopedCommands(const QList<Command>& inCommands = VXShortcutManager::builtInCommands())
    {
        VXShortcutManager::instance()->setCommands(inCommands);
        VXShortcutManager::instance()->setShorcutExpandAll(true);
    }
    ~ScopedCommands() { VXShortcutManager::instance()->setCommands(VXShortcutManager::builtInCommands()); }

    ScopedCommands(const ScopedCommands&) = delete;
    ScopedCommands& operator=(const ScopedCommands&) = delete;
};

/// The row, in column inColumn, whose command or group reads inText.
inline QModelIndex findRow(const QAbstractItemModel& inModel, const QString& inText, int inColumn = 0)
{
    const QModelIndexList found =
        inModel.match(inModel.index(0, 0), Qt::DisplayRole, inText, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first().siblingAtColumn(inColumn);
}

/// Runs inAct on the first modal window of type Window that shows from now on, from inside its own event loop.
template <typename Window>
void whenModalShows(std::function<void(Window&)> inAct)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inAct] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget()); window && window->isVisible()) {
            poll->deleteLater();
            poll->stop();
            inAct(*window);
        }
    });
    poll->start(5);
}

} // namespace Test
