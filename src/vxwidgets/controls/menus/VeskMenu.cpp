#include <vxwidgets/controls/menus/VeskMenu.h>

#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace {

bool opensSubMenu(const QAction* inAction)
{
    return inAction && inAction->menu() && inAction->isEnabled() && inAction->isVisible();
}

/// The menu and the menus it was opened from, innermost first.
QList<QPointer<QMenu>> menuChain(QMenu* inMenu)
{
    QList<QPointer<QMenu>> chain;
    for (QMenu* menu = inMenu; menu; menu = qobject_cast<QMenu*>(menu->parentWidget()))
        chain.append(menu);
    return chain;
}

} // namespace

VeskMenu::VeskMenu(QWidget* inParent)
    : QMenu(inParent)
{
}

VeskMenu::VeskMenu(const QString& inTitle, QWidget* inParent)
    : QMenu(inTitle, inParent)
{
}

void VeskMenu::setHudOverlay(bool inState)
{
    if (mHudOverlay == inState)
        return;
    mHudOverlay = inState;
    Q_EMIT hudOverlayChanged(inState);
    update();
}

void VeskMenu::mouseReleaseEvent(QMouseEvent* inEvent)
{
    QAction* action = activeAction();
    if (!mSubMenuTriggerEnabled || !opensSubMenu(action)) {
        QMenu::mouseReleaseEvent(inEvent);
        return;
    }
    // An entry stays highlighted while its sub-menu is open, even when the mouse has left the menus.
    if (!qobject_cast<QMenu*>(QApplication::widgetAt(inEvent->globalPosition().toPoint())))
        return;

    // Whoever handles the action may delete the menus.
    const QList<QPointer<QMenu>> chain = menuChain(this);
    action->trigger();
    for (QMenu* menu : chain) {
        if (menu)
            menu->close();
    }
    inEvent->accept();
}

QMenu* VXWidgetsCreateStyledMenu(const QString& inTitle, QWidget* inParent)
{
    auto* menu = new VeskMenu(inTitle, inParent);
    VXWidgetsInitStyledMenu(*menu);
    return menu;
}

#include "moc_VeskMenu.cpp"
