/*
 * Keeps the index of the tab under the mouse, or -1 for none, and hands it to the style with each
 * tab it paints.
 */
#include <vxwidgets/controls/containers/VeskTabBar.h>

#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QMouseEvent>
#include <QStylePainter>

VeskTabBar::VeskTabBar(QWidget* inParent)
    : QTabBar(inParent)
{
    // Without tracking, moves arrive only while a button is held, and hovering would go unnoticed.
    setMouseTracking(true);
    installEventFilter(this);
}

bool VeskTabBar::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::MouseMove) {
        setHoveredIndex(tabAt(static_cast<QMouseEvent*>(inEvent)->pos()));
        return true;
    }
    if (inEvent->type() == QEvent::Leave && mHoveredIndex != -1) {
        setHoveredIndex(-1);
        return true;
    }
    return QTabBar::eventFilter(inWatched, inEvent);
}

void VeskTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int index = 0; index < count(); ++index) {
        VeskStyleOptionTab option;
        initStyleOption(&option, index);
        option.hoveredIndex = mHoveredIndex;
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }
}

void VeskTabBar::setHoveredIndex(int inIndex)
{
    // The exchange stores the new index and yields the old one, so a move within the same tab
    // costs no repaint.
    if (std::exchange(mHoveredIndex, inIndex) != inIndex)
        update();
}

#include "moc_VeskTabBar.cpp"
