#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace {

bool isPointerOnOpenSubMenuEntry(const QMenu& inMenu)
{
    const QAction* action = inMenu.actionAt(inMenu.mapFromGlobal(QCursor::pos()));
    const QMenu* subMenu = action ? QMenu::menuInAction(action) : nullptr;
    return subMenu && subMenu->isVisible();
}

} // namespace

VeskPopupMenuButton::VeskPopupMenuButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setPopupMode(MenuButtonPopup);
    setArrowType(Qt::DownArrow);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void VeskPopupMenuButton::popupMenu()
{
    const QPointer<QMenu> popup = menu();
    if (!popup)
        return;
    popup->setMinimumWidth(width());
    popup->installEventFilter(this);

    // An entry's action may well delete the menu or this button.
    const QPointer<VeskPopupMenuButton> self(this);
    QAction* chosen = popup->exec(calculatePopupMenuPosition(*popup));
    if (!self)
        return;
    if (popup)
        popup->removeEventFilter(this);
    if (chosen)
        Q_EMIT triggered(chosen);
}

void VeskPopupMenuButton::triggerActionByIndex(int inIndex)
{
    if (!menu())
        return;
    QList<QAction*> entries = menu()->actions();
    entries.removeIf([](const QAction* inAction) { return inAction->isSeparator(); });
    if (QAction* action = entries.value(inIndex))
        Q_EMIT triggered(action);
}

QPoint VeskPopupMenuButton::calculatePopupMenuPosition(const QMenu& inMenu) const
{
    QPoint position = mapToGlobal(QPoint(width() / 2 - inMenu.width() / 2, height()));
    if (!mShowMenuBelowButton) {
        const QRect area = screen()->availableGeometry();
        position.setY(std::max(area.top(), std::min(position.y(), area.bottom() + 1 - inMenu.height())));
    }
    return position;
}

bool VeskPopupMenuButton::hitButton(const QPoint& inPos) const
{
    return rect().contains(inPos);
}

void VeskPopupMenuButton::mousePressEvent(QMouseEvent* inEvent)
{
    if (hitButton(inEvent->position().toPoint()))
        popupMenu();
}

bool VeskPopupMenuButton::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    QMenu* popup = menu();
    if (inWatched != popup)
        return false;

    // Only now does the menu have its final size.
    if (inEvent->type() == QEvent::Show)
        popup->move(calculatePopupMenuPosition(*popup));

    // The menu's timers would close or switch the sub-menu under a resting pointer.
    if (inEvent->type() == QEvent::Timer && isPointerOnOpenSubMenuEntry(*popup)) {
        inEvent->accept();
        return true;
    }
    return false;
}

#include "moc_VeskPopupMenuButton.cpp"
