#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyle.h>

#include <QStyleOption>

namespace {

/// Draws the pixmap centred in `inRect`, as large as fits both the rectangle and `inLimit`.
void drawFittedPixmap(QPainter* inPainter, QPixmap inPixmap, const QRect& inRect, const QSize& inLimit)
{
    const QSize size =
        inPixmap.deviceIndependentSize().toSize().scaled(inLimit.boundedTo(inRect.size()), Qt::KeepAspectRatio);
    if (size.isEmpty())
        return;

    const QSize deviceSize = size * inPixmap.devicePixelRatio();
    if (inPixmap.size() != deviceSize)
        inPixmap = inPixmap.scaled(deviceSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::SmoothPixmapTransform);
    inPainter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, inRect).topLeft(), inPixmap);
}

QString elideEachLine(const QString& inText, const QFontMetrics& inMetrics, int inWidth)
{
    QStringList lines = inText.split(u'\n');
    for (QString& line : lines)
        line = inMetrics.elidedText(line, Qt::ElideMiddle, inWidth, Qt::TextShowMnemonic);
    return lines.join(u'\n');
}

QStyle::PrimitiveElement arrowElement(Qt::ArrowType inArrow)
{
    switch (inArrow) {
    case Qt::UpArrow:
        return QStyle::PE_IndicatorArrowUp;
    case Qt::LeftArrow:
        return QStyle::PE_IndicatorArrowLeft;
    case Qt::RightArrow:
        return QStyle::PE_IndicatorArrowRight;
    default:
        return QStyle::PE_IndicatorArrowDown;
    }
}

} // namespace

bool VeskStylePainter::drawControlLabel(const VeskLabelContent& inContent, const QRect& inRect,
                                        const QStyleOption& inOption, QPainter* inPainter) const
{
    const VeskLabelGeometry geometry = layoutLabel(inContent, inOption.fontMetrics, inRect);
    const QColor color = paletteColor(inOption, inContent.textRole);
    bool drewSomething = false;

    if (geometry.icon.isValid()) {
        const QPixmap pixmap = mTheme->tintedPixmap(
            inContent.icon, inRect.size().boundedTo(inContent.iconSize), inPainter->device()->devicePixelRatio(),
            iconMode(inOption.state), iconState(inOption.state), inContent.tintings, color,
            mTheme->colorPalette().color(VeskPalette::Normal, inContent.tintRole));
        if (!pixmap.isNull()) {
            drawFittedPixmap(inPainter, pixmap, geometry.icon, inContent.iconSize);
            drewSomething = true;
        }
    }

    if (geometry.text.isValid() && !inContent.text.isEmpty()) {
        const int flags = geometry.textAlignment.toInt() | Qt::TextHideMnemonic | Qt::TextDontClip
                          | (inContent.wordWrap ? Qt::TextWordWrap : 0);
        const int room = geometry.text.width() + VeskLabelContent::kTextSlack;
        const QString text =
            inContent.wordWrap ? inContent.text : elideEachLine(inContent.text, inOption.fontMetrics, room);
        style()->drawItemText(inPainter, geometry.text, flags, inOption.palette,
                              inOption.state.testFlag(QStyle::State_Enabled), text, inContent.textRole);
        drewSomething = true;
    }

    if (geometry.arrow.isValid()) {
        // In the label's colour, and hot only under the mouse, as the label's text is.
        QStyleOption arrow = inOption;
        arrow.rect = geometry.arrow;
        arrow.state.setFlag(QStyle::State_Selected, false);
        arrow.palette.setColor(QPalette::Text, color);
        style()->drawPrimitive(arrowElement(inContent.arrow), &arrow, inPainter);
        drewSomething = true;
    }
    return drewSomething;
}

const QStyle* VeskStylePainter::style() const
{
    return mStyle->proxy();
}

QColor VeskStylePainter::paletteColor(const QStyleOption& inOption, QPalette::ColorRole inRole)
{
    return inOption.palette.color(
        inOption.state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled, inRole);
}

QIcon::Mode VeskStylePainter::iconMode(QStyle::State inState)
{
    if (!inState.testFlag(QStyle::State_Enabled))
        return QIcon::Disabled;
    return inState.testFlag(QStyle::State_MouseOver) ? QIcon::Active : QIcon::Normal;
}

QIcon::State VeskStylePainter::iconState(QStyle::State inState)
{
    return inState.testFlag(QStyle::State_On) ? QIcon::On : QIcon::Off;
}

int VeskStylePainter::mnemonicFlags(const QStyleOption& inOption, const QWidget* inWidget) const
{
    const bool underlines = style()->styleHint(QStyle::SH_UnderlineShortcut, &inOption, inWidget);
    return Qt::TextShowMnemonic | (underlines ? 0 : Qt::TextHideMnemonic);
}
