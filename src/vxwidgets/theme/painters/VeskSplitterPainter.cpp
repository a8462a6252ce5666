#include <vxwidgets/theme/painters/VeskSplitterPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>
#include <QStyleOption>

void VeskSplitterPainter::drawHandle(const QStyleOption& inOption, QPainter* inPainter) const
{
    if (!(inOption.state & (QStyle::State_MouseOver | QStyle::State_Sunken)))
        return;

    const QRect& rect = inOption.rect;
    inPainter->fillRect(rect, mTheme->splitterBackgroundBrush(&inOption));

    // The grip is two bars along the handle, each a third of its thickness, with the middle third between them.
    const int length = mTheme->splitterHandleSize(&inOption);
    const bool isUpright = inOption.state.testFlag(QStyle::State_Horizontal);
    const QRect bar = isUpright ? QRect(rect.left(), rect.center().y() - length / 2, rect.width() / 3, length)
                                : QRect(rect.center().x() - length / 2, rect.top(), length, rect.height() / 3);
    const QBrush brush = mTheme->splitterHandleBrush(&inOption);
    inPainter->fillRect(bar, brush);
    inPainter->fillRect(isUpright ? bar.translated(2 * bar.width(), 0) : bar.translated(0, 2 * bar.height()), brush);
}
