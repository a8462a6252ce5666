#include <vxwidgets/theme/painters/VeskPushButtonPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskFocusRing_p.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

using namespace VeskButtonKinds;

namespace {

constexpr double kPressedEdgeScale = 2;
constexpr int kPressedLabelShift = 1;

/// A push button of Qt's own, or one that a host makes, rather than one of the library's. The library's buttons have
/// looks of their own for what Qt's tell with a flat face, a press or a menu, and draw none of those.
bool isStock(const QWidget* inWidget)
{
    return inWidget && !inWidget->inherits("VeskButtonBase");
}

/// The glyph button of a preview's corner, twelve pixels across.
bool isGlyphButton(const QWidget* inWidget)
{
    return inWidget && inWidget->inherits("VeskIconButton");
}

bool isPressedStock(const VeskStyleOptionButton& inOption, const QWidget* inWidget)
{
    return isStock(inWidget) && inOption.state.testFlag(QStyle::State_Sunken);
}

VeskLabelContent labelOf(const VeskStyleOptionButton& inOption, int inSpacing, const QWidget* inWidget)
{
    const bool showsMenu = isStock(inWidget) && inOption.features.testFlag(QStyleOptionButton::HasMenu);
    return {.icon = inOption.icon,
            .iconSize = inOption.iconSize,
            .text = inOption.text,
            .alignment = inOption.alignment,
            .arrow = showsMenu ? Qt::DownArrow : Qt::NoArrow,
            .spacing = inSpacing};
}

} // namespace

void VeskPushButtonPainter::drawButton(const VeskStyleOptionButton& inOption, QPainter* inPainter,
                                       const QWidget* inWidget) const
{
    if (isGlyphButton(inWidget))
        return drawGlyphButton(inOption, inPainter);

    VeskStyleOptionButton option = inOption;
    // A button held down is under the mouse as far as its look goes, whether or not the pointer has strayed off it.
    if (isPressedStock(option, inWidget))
        option.state |= QStyle::State_MouseOver;
    mTheme->adjustFontAndColor(&option, inWidget, false);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, inPainter, inWidget);
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, inWidget);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, inPainter, inWidget);
}

void VeskPushButtonPainter::drawBevel(const VeskStyleOptionButton& inOption, QPainter* inPainter,
                                      const QWidget* inWidget) const
{
    const VeskPainterGuard guard(inPainter);
    switch (visualStyle(inOption.buttonStyle)) {
    case TextOnlyStyle:
    case LinkButtonStyle:
    case TransparentTabButtonStyle:
        break;
    case TabButtonStyle:
        drawTabFace(inOption, inPainter);
        break;
    case SegmentedButtonStyle:
        drawSegmentFace(inOption, inPainter);
        break;
    default:
        if (isStock(inWidget))
            drawStockFace(inOption, inPainter);
        else
            drawFace(inOption, inPainter);
    }
}

void VeskPushButtonPainter::drawLabel(const VeskStyleOptionButton& inOption, QPainter* inPainter,
                                      const QWidget* inWidget) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setFont(inOption.font);
    QRect rect = labelRect(inOption.rect, mTheme->buttonPadding(&inOption), labelEnds(inOption, inWidget));
    // Pressed in, the label goes down with the face.
    if (isPressedStock(inOption, inWidget))
        rect.translate(0, kPressedLabelShift);
    drawControlLabel(labelOf(inOption, mTheme->buttonSpacing(&inOption), inWidget), rect, inOption, inPainter);
}

QSize VeskPushButtonPainter::sizeFromContents(const VeskStyleOptionButton& inOption, const QWidget* inWidget) const
{
    VeskStyleOptionButton option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, true);
    const QSize contents =
        labelContentsSize(labelOf(option, mTheme->buttonSpacing(&option), inWidget), option.fontMetrics);
    const QMargins padding = mTheme->buttonPadding(&option);
    option.rect = pillRectForMeasuring(option.rect, contents.grownBy(padding).height(), inWidget);

    QSize size = paddedLabelSize(contents, padding, mTheme->buttonRadii(&option));
    if (visualStyle(option.buttonStyle) == SegmentedButtonStyle)
        size.rwidth() += 2 * mTheme->segmentedButtonSelectionInset(&option);
    return size;
}

/// At that size an ordinary face and its border all but swallow the glyph, so the colours are reversed on a disc. The
/// glyph is centred by its ink, for a line of text is taller than the button.
void VeskPushButtonPainter::drawGlyphButton(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    const QStyle::State state = inOption.state;
    const VeskPalette::PaletteGroup enabledGroup =
        state.testFlag(QStyle::State_MouseOver) ? VeskPalette::Highlighted : VeskPalette::Normal;
    const VeskPalette::PaletteGroup group =
        state.testFlag(QStyle::State_Enabled) ? enabledGroup : VeskPalette::Disabled;
    const bool hasOwnRole = inOption.backgroundButtonRole != VeskPalette::DefaultRole;
    const VeskColorPalette& colors = mTheme->colorPalette();

    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(
        colors.color(group, hasOwnRole ? inOption.backgroundButtonRole : VeskPalette::AlternateButtonBackground));
    inPainter->drawEllipse(inOption.rect);

    inPainter->setFont(inOption.font);
    inPainter->setPen(colors.color(group, VeskPalette::AlternateButtonText));
    const QPointF origin =
        QRectF(inOption.rect).center() - QFontMetricsF(inOption.font).tightBoundingRect(inOption.text).center();
    inPainter->drawText(origin, inOption.text);
}

void VeskPushButtonPainter::drawFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    inPainter->setBrush(mTheme->buttonBackgroundBrush(&inOption));
    inPainter->setPen(mTheme->buttonBackgroundPen(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, mTheme->buttonRadii(&inOption));
}

/// Qt's buttons tell more states by their face than the library's do. A flat one has a face only while the mouse, a
/// press or a check raises it. A checked one keeps its highlighted edge for the mouse, and a pressed one has an edge
/// twice as strong as under the mouse alone. With the keyboard's focus the face draws in from its rim, round which the
/// focus ring runs.
void VeskPushButtonPainter::drawStockFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    VeskStyleOptionButton face = inOption;
    if (VeskFocusRing::isShown(inOption)) {
        VeskFocusRing::draw(inPainter, inOption.rect, mTheme->buttonRadii(&inOption), *mTheme);
        face.rect = inOption.rect - VeskFocusRing::kRoom;
    }

    const QStyle::State state = inOption.state;
    const bool raised = state.testAnyFlags(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On);
    if (inOption.features.testFlag(QStyleOptionButton::Flat) && !raised)
        return;

    QPen edge = mTheme->buttonBackgroundPen(&face);
    if (state.testFlag(QStyle::State_Sunken)) {
        edge.setWidthF(edge.widthF() * kPressedEdgeScale);
    } else if (state.testFlag(QStyle::State_On) && !state.testFlag(QStyle::State_MouseOver)) {
        const auto role = visualStyle(inOption.buttonStyle) == AccentStyle ? VeskPalette::AccentButtonBorder
                                                                           : VeskPalette::ButtonBorder;
        if (edge.style() != Qt::NoPen && state.testFlag(QStyle::State_Enabled))
            edge.setColor(mTheme->colorPalette().color(VeskPalette::Normal, role));
    }
    inPainter->setBrush(mTheme->buttonBackgroundBrush(&face));
    inPainter->setPen(edge);
    drawRoundedRectWithRadii(inPainter, face.rect, mTheme->buttonRadii(&face));
}

void VeskPushButtonPainter::drawTabFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    VeskStyleOptionButton layer = inOption;
    layer.state &= ~QStyle::State_On;
    drawFace(layer, inPainter);

    // Wherever it sits in the strip, the selected tab stands out from it with both corners rounded.
    if (inOption.state & QStyle::State_On) {
        layer.state = inOption.state;
        layer.buttonStyle = LeftAndRightCapTabButtonStyle;
        drawFace(layer, inPainter);
    }
}

void VeskPushButtonPainter::drawSegmentFace(const VeskStyleOptionButton& inOption, QPainter* inPainter) const
{
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(mTheme->buttonBackgroundBrush(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, mTheme->buttonRadii(&inOption));

    if (inOption.state & QStyle::State_On) {
        const qreal inset = mTheme->segmentedButtonSelectionInset(&inOption);
        const QRectF pill = QRectF(inOption.rect).adjusted(inset, inset, -inset, -inset);
        inPainter->setRenderHint(QPainter::Antialiasing);
        inPainter->setBrush(mTheme->segmentedButtonSelectionBrush(&inOption));
        inPainter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
}

/// A segment's ends belong to the row around it, and are no concern of its label. A button laid out taller than it
/// measures keeps the room for its label that it has at its own height, however far out its taller ends round.
VeskCornerRadii VeskPushButtonPainter::labelEnds(const VeskStyleOptionButton& inOption, const QWidget* inWidget) const
{
    if (visualStyle(inOption.buttonStyle) == SegmentedButtonStyle)
        return {};
    return radiiAtMiddleLine(mTheme->buttonRadii(&inOption), sizeFromContents(inOption, inWidget).height());
}
