#include <vxwidgets/theme/painters/VeskFramePainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <optional>

using namespace VeskPaneKinds;

namespace {

std::optional<VeskCornerRadii> roundedSides(const VeskStyleOptionFrame& inOption)
{
    using namespace VeskFrameKinds;
    const int radius = inOption.cornerRadius;
    switch (inOption.cornerShapes.toInt()) {
    case CornerShapeRoundTop:
        return VeskCornerRadii(radius, radius, 0, 0);
    case CornerShapeRoundLeft:
        return VeskCornerRadii(radius, 0, radius, 0);
    case CornerShapeRoundRight:
        return VeskCornerRadii(0, radius, 0, radius);
    case CornerShapeRoundBottom:
        return VeskCornerRadii(0, 0, radius, radius);
    case CornerShapeRoundFull:
        return VeskCornerRadii(radius);
    default:
        return std::nullopt;
    }
}

/// A closed pane is ruled off from the next one, unless that has a face of its own or there is none.
bool needsDivider(const VeskStyleOptionFramePane& inOption)
{
    const bool endsClosedPane = inOption.panePart == PanePartContainer || inOption.panePart == PanePartHeader;
    return endsClosedPane
           && !inOption.paneState.testAnyFlags(PaneStateExpandedAfter | PaneStateSelectedAfter | PaneStateLastPane);
}

/// A divider lies on the enclosing pane, so that pane's selection outranks everything else.
VeskPalette::PaletteGroup dividerGroup(const VeskStyleOptionFramePane& inOption)
{
    const VeskPalette::PaletteGroup own =
        panePaletteGroup(inOption.paneState, inOption.state.testFlag(QStyle::State_Enabled));
    const VeskPalette::PaletteGroup inherited = inOption.paneGroup;
    if (inherited == VeskPalette::Highlighted)
        return inherited;
    if (own == VeskPalette::Disabled || own == VeskPalette::Highlighted)
        return own;
    return inherited == VeskPalette::Normal ? own : inherited;
}

} // namespace

void VeskFramePainter::drawPanel(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setBrush(mTheme->frameBrush(&inOption));
    inPainter->setPen(mTheme->frameLinePen(&inOption));
    if (const std::optional radii = roundedSides(inOption))
        drawRoundedRectWithRadii(inPainter, inOption.rect, *radii);
    else
        inPainter->drawRect(insetByHalfPen(inOption.rect, inPainter->pen()));
}

void VeskFramePainter::drawShapedFrame(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const
{
    if (inOption.frameShape == QFrame::NoFrame)
        return;

    const VeskPainterGuard guard(inPainter);
    inPainter->setBrush(Qt::NoBrush);
    inPainter->setPen(mTheme->frameLinePen(&inOption));
    const QRectF rect = insetByHalfPen(inOption.rect, inPainter->pen());
    switch (inOption.frameShape) {
    case QFrame::Box:
        return inPainter->drawRect(rect);
    case QFrame::HLine:
        return inPainter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
    case QFrame::VLine:
        return inPainter->drawLine(QLineF(rect.center().x(), rect.top(), rect.center().x(), rect.bottom()));
    default:
        return style()->drawPrimitive(QStyle::PE_Frame, &inOption, inPainter);
    }
}

void VeskFramePainter::drawPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const
{
    if (inOption.panePart == PanePartNone)
        return;

    const VeskPainterGuard guard(inPainter);
    switch (inOption.paneStyle) {
    case PaneStyleStandard:
        return drawStandardPane(inOption, inPainter);
    case PaneStyleList:
        return drawListPane(inOption, inPainter);
    case PaneStyleSubPane:
        return drawSubPane(inOption, inPainter);
    }
}

void VeskFramePainter::drawStandardPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const
{
    const bool expanded = inOption.paneState.testFlag(PaneStateExpanded);
    const bool hasFace =
        expanded || (inOption.paneState.testFlag(PaneStateSelected) && inOption.panePart != PanePartBody);
    if (!hasFace) {
        if (needsDivider(inOption))
            drawDivider(inOption, inPainter);
        return;
    }

    const int radius = mTheme->paneRadius(&inOption);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(panePen(inOption));
    inPainter->setBrush(mTheme->paneBackgroundColor(&inOption));
    if (expanded && inOption.panePart == PanePartHeader)
        drawRoundedRectWithRadii(inPainter, inOption.rect, radius, radius, 0, 0);
    else if (inOption.panePart == PanePartBody)
        drawRoundedRectWithRadii(inPainter, inOption.rect, 0, 0, radius, radius);
    else
        inPainter->drawRoundedRect(insetByHalfPen(inOption.rect, inPainter->pen()), radius, radius);
}

void VeskFramePainter::drawListPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const
{
    if (inOption.paneState.testFlag(PaneStateSelected)) {
        inPainter->setPen(inOption.panePart == PanePartContainer ? panePen(inOption) : QPen(Qt::NoPen));
        inPainter->setBrush(mTheme->paneBackgroundColor(&inOption));
        inPainter->drawRect(insetByHalfPen(inOption.rect, inPainter->pen()));
    } else if (needsDivider(inOption)) {
        drawDivider(inOption, inPainter);
    }
}

void VeskFramePainter::drawSubPane(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const
{
    if (inOption.panePart == PanePartContainer) {
        const QRect marker = inOption.rect.marginsRemoved(QMargins() + mTheme->subPaneSelectionInset(&inOption));
        inPainter->setPen(mTheme->subPaneSelectionPen(&inOption));
        inPainter->setBrush(mTheme->subPaneSelectionBrush(&inOption));
        drawRoundedRectWithRadii(inPainter, marker, mTheme->subPaneSelectionRadii(&inOption));
    }
    if (inOption.panePart != PanePartBody)
        drawDivider(inOption, inPainter);
}

void VeskFramePainter::drawDivider(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const
{
    const int width = mTheme->paneLineWidth(&inOption);
    drawBottomLine(inPainter, inOption.rect.adjusted(width, 0, -width, 0),
                   mTheme->paneDividerColor(dividerGroup(inOption)), width);
}

QPen VeskFramePainter::panePen(const VeskStyleOptionFramePane& inOption) const
{
    const int width = mTheme->paneLineWidth(&inOption);
    return width > 0 ? QPen(mTheme->paneBorderColor(&inOption), width) : QPen(Qt::NoPen);
}
