#include <vxwidgets/theme/painters/VeskScrollBarPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QStyleOptionSlider>

namespace {

int thumbLength(const QStyleOptionSlider& inOption, int inBarLength, int inShortest)
{
    const qint64 range = qint64(inOption.maximum) - inOption.minimum;
    const qint64 page = std::max(inOption.pageStep, 0);
    const int length = range > 0 ? int(inBarLength * page / (page + range)) : inBarLength;
    return std::max(length, inShortest);
}

/// The part of the bar between two positions along it.
QRect section(const QStyleOptionSlider& inOption, int inFrom, int inTo)
{
    const QRect bar(QPoint(0, 0), inOption.rect.size());
    if (inOption.orientation == Qt::Vertical)
        return {0, inFrom, bar.width(), inTo - inFrom};
    // A right-to-left scroll bar counts a drag from its right end.
    return QStyle::visualRect(inOption.direction, bar, QRect(inFrom, 0, inTo - inFrom, bar.height()));
}

} // namespace

void VeskScrollBarPainter::drawScrollBar(const QStyleOptionSlider& inOption, QPainter* inPainter,
                                         const QWidget* inWidget) const
{
    if (!(inOption.subControls & QStyle::SC_ScrollBarSlider))
        return;

    QStyleOptionSlider thumb = inOption;
    thumb.rect = style()->subControlRect(QStyle::CC_ScrollBar, &inOption, QStyle::SC_ScrollBarSlider, inWidget);
    if (thumb.rect.isValid())
        style()->drawControl(QStyle::CE_ScrollBarSlider, &thumb, inPainter, inWidget);
}

void VeskScrollBarPainter::drawThumb(const QStyleOptionSlider& inOption, QPainter* inPainter) const
{
    const int thickness = mTheme->scrollBarVisualSize(&inOption);
    QRect rect = inOption.rect;
    if (inOption.orientation == Qt::Horizontal)
        rect.setTop(rect.top() + rect.height() - thickness);
    else
        rect.setLeft(rect.left() + rect.width() - thickness);
    const int radius = std::min(rect.width(), rect.height()) / 2;

    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(mTheme->scrollBarBrush(&inOption));
    inPainter->drawRoundedRect(rect, radius, radius);
}

QRect VeskScrollBarPainter::subControlRect(const QStyleOptionSlider& inOption, QStyle::SubControl inSubControl,
                                           const QWidget* inWidget) const
{
    const int length = inOption.orientation == Qt::Horizontal ? inOption.rect.width() : inOption.rect.height();
    const int thumb =
        thumbLength(inOption, length, style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &inOption, inWidget));
    const int start = QStyle::sliderPositionFromValue(inOption.minimum, inOption.maximum, inOption.sliderPosition,
                                                      length - thumb, inOption.upsideDown);
    switch (inSubControl) {
    case QStyle::SC_ScrollBarSubPage:
        return section(inOption, 0, start);
    case QStyle::SC_ScrollBarSlider:
        return section(inOption, start, start + thumb);
    case QStyle::SC_ScrollBarAddPage:
        return section(inOption, start + thumb, length);
    case QStyle::SC_ScrollBarGroove:
        return section(inOption, 0, length);
    default:
        return {};
    }
}
