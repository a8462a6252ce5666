/*
 * Draws its own bar instead of the system's, and stamps each open menu with the width of its item,
 * as trackActionMenu() arranges when actions arrive or change.
 */
#include <vxwidgets/panes/windows/VeskMenuBar.h>

#include <vxwidgets/theme/VeskFont.h>

#include <QActionEvent>
#include <QPointer>

namespace {

constexpr char kTrackedProperty[] = "_veskMenuBarTracked";

/// The style reads these when it paints the menu.
void markMenu(QMenu& ioMenu, bool inOpen, int inAnchorWidth)
{
    ioMenu.setProperty("menuBarPopup", inOpen);
    ioMenu.setProperty("menuBarPopupAnchorWidth", inAnchorWidth);
}

} // namespace

VeskMenuBar::VeskMenuBar(QWidget* inParent)
    : QMenuBar(inParent)
{
    // Qt records the choice only when it is a change.
    setNativeMenuBar(true);
    setNativeMenuBar(false);

    setFont(VeskFont::fontPlus());
    const QFontMetrics metrics = fontMetrics();
    // With an x-height of 7 and a line height of 17, the bar is at least 2 * 7 + 17 = 31 high.
    setMinimumHeight(2 * metrics.xHeight() + metrics.height());
}

void VeskMenuBar::actionEvent(QActionEvent* inEvent)
{
    QMenuBar::actionEvent(inEvent);
    if (inEvent->type() == QEvent::ActionAdded || inEvent->type() == QEvent::ActionChanged)
        trackActionMenu(inEvent->action());
}

void VeskMenuBar::trackActionMenu(QAction* inAction)
{
    QMenu* menu = inAction ? QMenu::menuInAction(inAction) : nullptr;
    if (!menu || menu->property(kTrackedProperty).toBool())
        return;

    // ActionChanged can come many times for one action; without this mark each would connect the
    // menu again.
    menu->setProperty(kTrackedProperty, true);
    // Measured at each opening; an action deleted meanwhile is null here and gives width 0.
    connect(menu, &QMenu::aboutToShow, this,
            [this, menu, action = QPointer(inAction)] { markMenu(*menu, true, actionGeometry(action).width()); });
    connect(menu, &QMenu::aboutToHide, this, [menu] { markMenu(*menu, false, 0); });
}

#include "moc_VeskMenuBar.cpp"
