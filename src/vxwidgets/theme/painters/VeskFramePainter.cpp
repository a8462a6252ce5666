/*
 * Turns style options into painted frames, with colours, pens, radii and widths taken from mTheme
 * and the strokes left to the shared drawing functions. The public methods that paint save the
 * painter through VeskPainterGuard first, so the private pane helpers may change pen, brush and
 * hints freely and must be reached through drawPane. drawPane picks a helper by pane style, and
 * the three share drawDivider for the line under a pane. drawTitleBar asks the style where each
 * part lies, then paints face, text, buttons and icon in that order, so later parts lie on earlier
 * ones.
 */
#include <vxwidgets/theme/painters/VeskFramePainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QIcon>
#include <QStyleOption>

#include <optional>

using namespace VeskPaneKinds;

namespace {

// Yields no radii for a shape without a case here, which sends drawPanel to a plain rectangle.
// Radii run top left, top right, bottom left, bottom right: a left-rounded panel of radius 4 gives
// 4, 0, 4, 0. The zeros matter, because a shape rounded on one side only is drawn on into its
// neighbour and shows no outline there.
std::optional<VeskCornerRadii> roundedSides(const VeskStyleOptionFrame& inOption)
{
    using namespace VeskFrameKinds;
    const int radius = inOption.cornerRadius;
    // The whole flag value is compared, so a combination of corners must equal one of these
    // constants to be rounded.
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
    // A body does not count, so a closed pane gets its line from its container or header alone.
    const bool endsClosedPane = inOption.panePart == PanePartContainer || inOption.panePart == PanePartHeader;
    return endsClosedPane
           && !inOption.paneState.testAnyFlags(PaneStateExpandedAfter | PaneStateSelectedAfter | PaneStateLastPane);
}

/// A divider lies on the enclosing pane, so that pane's selection outranks everything else.
VeskPalette::PaletteGroup dividerGroup(const VeskStyleOptionFramePane& inOption)
{
    // The order of the tests is the ranking: a highlighted enclosing pane, then this pane's own
    // disabled or highlighted state, then any enclosing group other than Normal, then this pane's
    // own group. With Highlighted outside and Disabled here the result is Highlighted; with
    // Disabled outside and Normal here it is Disabled.
    const VeskPalette::PaletteGroup own =
        panePaletteGroup(inOption.paneState, inOption.state.testFlag(QStyle::State_Enabled));
    const VeskPalette::PaletteGroup inherited = inOption.paneGroup;
    if (inherited == VeskPalette::Highlighted)
        return inherited;
    if (own == VeskPalette::Disabled || own == VeskPalette::Highlighted)
        return own;
    return inherited == VeskPalette::Normal ? own : inherited;
}

/// Whether the title bar shows the button, by the window's flags and state, as the base style decides.
bool showsTitleBarButton(const QStyleOptionTitleBar& inOption, QStyle::SubControl inButton)
{
    // The option must ask for the button at all; the window flags can hide a requested button but
    // not add one.
    if (!inOption.subControls.testFlag(inButton))
        return false;
    const Qt::WindowFlags flags = inOption.titleBarFlags;
    const bool minimized = inOption.titleBarState & Qt::WindowMinimized;
    const bool maximized = inOption.titleBarState & Qt::WindowMaximized;
    switch (inButton) {
    case QStyle::SC_TitleBarMinButton:
        return flags.testFlag(Qt::WindowMinimizeButtonHint) && !minimized;
    case QStyle::SC_TitleBarMaxButton:
        return flags.testFlag(Qt::WindowMaximizeButtonHint) && !maximized;
    case QStyle::SC_TitleBarNormalButton:
        // Restore stands in for whichever button the current state has hidden. A minimized window
        // with both hints shows restore and maximize but no minimize button; a minimized one with
        // the maximize hint alone gets no restore button.
        return (flags.testFlag(Qt::WindowMinimizeButtonHint) && minimized)
               || (flags.testFlag(Qt::WindowMaximizeButtonHint) && maximized);
    // Both hang on the system menu hint, so a window without it loses its close button together
    // with its icon.
    case QStyle::SC_TitleBarCloseButton:
    case QStyle::SC_TitleBarSysMenu:
        return flags.testFlag(Qt::WindowSystemMenuHint);
    // Shade and unshade share one hint and test opposite states, so at most one of the two shows.
    case QStyle::SC_TitleBarShadeButton:
        return flags.testFlag(Qt::WindowShadeButtonHint) && !minimized;
    case QStyle::SC_TitleBarUnshadeButton:
        return flags.testFlag(Qt::WindowShadeButtonHint) && minimized;
    case QStyle::SC_TitleBarContextHelpButton:
        return flags.testFlag(Qt::WindowContextHelpButtonHint);
    default:
        return false;
    }
}

/// The glyph of a title bar button in lines of one pixel, so that it stays sharp at any pixel ratio.
void drawTitleBarGlyph(QStyle::SubControl inButton, const QRectF& inBox, const QColor& inInk, QPainter* inPainter)
{
    // The square cap makes up for the half pixel that the box is drawn in below. A box from 10 to
    // 19 becomes a line from 10.5 to 18.5, and the caps carry its ink back out to 10 and 19. The
    // miter join keeps the corners of the rectangles square.
    QPen pen(inInk, 1);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    inPainter->setPen(pen);
    inPainter->setBrush(Qt::NoBrush);
    // Lines of one pixel lie on the middle of a pixel.
    const QRectF box = inBox.adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr qreal kBehind = 2;
    switch (inButton) {
    case QStyle::SC_TitleBarMinButton:
        inPainter->drawLine(QLineF(box.bottomLeft(), box.bottomRight()));
        break;
    case QStyle::SC_TitleBarMaxButton:
        inPainter->drawRect(box);
        break;
    case QStyle::SC_TitleBarNormalButton: {
        // Two overlapping windows: the front one is whole, moved to the lower left and smaller by
        // the offset in both directions.
        const QRectF front = box.adjusted(0, kBehind, -kBehind, 0);
        inPainter->drawRect(front);
        // Follows only the part of the rear window that the front one leaves visible. With a box
        // from 0 to 8 the front runs from (0, 2) to (6, 8), and this line goes (2, 2), (2, 0), (8,
        // 0), (8, 6), (6, 6), starting and ending on the front's outline.
        inPainter->drawPolyline(QPolygonF{{front.left() + kBehind, front.top()},
                                          {box.left() + kBehind, box.top()},
                                          box.topRight(),
                                          {box.right(), front.bottom() - kBehind},
                                          {front.right(), front.bottom() - kBehind}});
        break;
    }
    case QStyle::SC_TitleBarCloseButton:
        // The box is square, so each diagonal runs through the middles of whole pixels and stays at full strength.
        inPainter->setRenderHint(QPainter::Antialiasing, false);
        inPainter->drawLine(QLineF(box.topLeft(), box.bottomRight()));
        inPainter->drawLine(QLineF(box.topRight(), box.bottomLeft()));
        break;
    // The shade, unshade and help buttons are drawn by drawTitleBarButton itself and do not come
    // here.
    default:
        break;
    }
}

} // namespace

void VeskFramePainter::drawPanel(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setBrush(mTheme->frameBrush(&inOption));
    // Must be set before the plain rectangle is drawn, as its inset is worked out from the
    // painter's current pen.
    inPainter->setPen(mTheme->frameLinePen(&inOption));
    if (const std::optional radii = roundedSides(inOption))
        drawRoundedRectWithRadii(inPainter, inOption.rect, *radii);
    else
        inPainter->drawRect(insetByHalfPen(inOption.rect, inPainter->pen()));
}

void VeskFramePainter::drawShapedFrame(const VeskStyleOptionFrame& inOption, QPainter* inPainter) const
{
    // Without a frame the painter is not touched, and the theme is not asked for a pen.
    if (inOption.frameShape == QFrame::NoFrame)
        return;

    const VeskPainterGuard guard(inPainter);
    inPainter->setBrush(Qt::NoBrush);
    inPainter->setPen(mTheme->frameLinePen(&inOption));
    const QRectF rect = insetByHalfPen(inOption.rect, inPainter->pen());
    // The inset is equal on opposite sides, so the lines still run through the middle of the
    // option's rectangle. Other shapes go to the style with the full option, not with the inset
    // rectangle.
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

    // Lives until the chosen helper has returned, so that what the helper sets does not leak to
    // the caller.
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
    // Selection alone gives a face to a closed container or header, but not to a body. A closed
    // body therefore paints nothing, since needsDivider refuses it too.
    const bool hasFace =
        expanded || (inOption.paneState.testFlag(PaneStateSelected) && inOption.panePart != PanePartBody);
    if (!hasFace) {
        if (needsDivider(inOption))
            drawDivider(inOption, inPainter);
        return;
    }

    const int radius = mTheme->paneRadius(&inOption);
    // Needed for the last branch below, which draws through QPainter directly; the shared function
    // smooths its own edges.
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(panePen(inOption));
    inPainter->setBrush(mTheme->paneBackgroundColor(&inOption));
    // The header of an expanded pane and its body are rounded on their outer side only, so that
    // they join without a line between them. What remains, a container or a closed selected
    // header, is rounded all round.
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
        // Only the container carries the outline. Header and body fill without a pen, so no lines
        // appear between the parts of one selected pane.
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
        // Drawn for every container without looking at its state here, so it is the theme's pen
        // and brush that must tell a selected sub-pane from others.
        const QRect marker = inOption.rect.marginsRemoved(QMargins() + mTheme->subPaneSelectionInset(&inOption));
        inPainter->setPen(mTheme->subPaneSelectionPen(&inOption));
        inPainter->setBrush(mTheme->subPaneSelectionBrush(&inOption));
        drawRoundedRectWithRadii(inPainter, marker, mTheme->subPaneSelectionRadii(&inOption));
    }
    // Comes after the marker so that the line stays on top of it. needsDivider is not asked, so
    // the last sub-pane and an expanded one are ruled off as well.
    if (inOption.panePart != PanePartBody)
        drawDivider(inOption, inPainter);
}

void VeskFramePainter::drawDivider(const VeskStyleOptionFramePane& inOption, QPainter* inPainter) const
{
    // One width serves as the line's thickness and as its indent at both ends, which keeps it
    // clear of side outlines of that same width. A pane 100 pixels wide with a width of 1 gets a
    // line of 98.
    const int width = mTheme->paneLineWidth(&inOption);
    drawBottomLine(inPainter, inOption.rect.adjusted(width, 0, -width, 0),
                   mTheme->paneDividerColor(dividerGroup(inOption)), width);
}

QPen VeskFramePainter::panePen(const VeskStyleOptionFramePane& inOption) const
{
    const int width = mTheme->paneLineWidth(&inOption);
    // A QPen of width 0 still draws a one-pixel line in Qt, so no width has to become no pen.
    return width > 0 ? QPen(mTheme->paneBorderColor(&inOption), width) : QPen(Qt::NoPen);
}

/// The title bar of a sub-window: the active one in the accent, as the focused control is, the others in the colour of
/// a button, each with its text and its glyphs in the colour that is meant to be read on it.
void VeskFramePainter::drawTitleBar(const QStyleOptionTitleBar& inOption, QPainter* inPainter,
                                    const QWidget* inWidget) const
{
    using enum VeskPalette::PaletteGroup;
    // titleBarState mixes two sets of bits: the style's active flag read here, and the window
    // states that showsTitleBarButton reads.
    const bool active = inOption.titleBarState & QStyle::State_Active;
    const QColor ink = mTheme->colorPalette().color(inOption.state.testFlag(QStyle::State_Enabled) ? Normal : Disabled,
                                                    active ? VeskPalette::AccentButtonText : VeskPalette::ButtonText);

    const VeskPainterGuard guard(inPainter);
    inPainter->fillRect(inOption.rect, titleBarFace(active));

    const QRect label = style()->subControlRect(QStyle::CC_TitleBar, &inOption, QStyle::SC_TitleBarLabel, inWidget);
    if (label.isValid() && !inOption.text.isEmpty()) {
        inPainter->setPen(ink);
        // Shortened to the label's width, so that a long title does not run into the buttons.
        inPainter->drawText(label, Qt::AlignCenter | Qt::TextSingleLine,
                            inPainter->fontMetrics().elidedText(inOption.text, Qt::ElideRight, label.width()));
    }

    for (const QStyle::SubControl button :
         {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarNormalButton, QStyle::SC_TitleBarMaxButton,
          QStyle::SC_TitleBarCloseButton, QStyle::SC_TitleBarShadeButton, QStyle::SC_TitleBarUnshadeButton,
          QStyle::SC_TitleBarContextHelpButton}) {
        if (showsTitleBarButton(inOption, button))
            drawTitleBarButton(inOption, button, ink, inPainter, inWidget);
    }

    // Kept out of the loop because it shows an icon instead of a glyph and has no hover face.
    if (showsTitleBarButton(inOption, QStyle::SC_TitleBarSysMenu)) {
        const QRect icon =
            style()->subControlRect(QStyle::CC_TitleBar, &inOption, QStyle::SC_TitleBarSysMenu, inWidget);
        const QIcon shown = inOption.icon.isNull()
                                ? style()->standardIcon(QStyle::SP_TitleBarMenuButton, &inOption, inWidget)
                                : inOption.icon;
        if (icon.isValid())
            shown.paint(inPainter, icon);
    }
}

void VeskFramePainter::drawTitleBarButton(const QStyleOptionTitleBar& inOption, QStyle::SubControl inButton,
                                          const QColor& inInk, QPainter* inPainter, const QWidget* inWidget) const
{
    const QRect rect = style()->subControlRect(QStyle::CC_TitleBar, &inOption, inButton, inWidget);
    if (!rect.isValid())
        return;

    const bool current = inOption.activeSubControls.testFlag(inButton);
    const bool pressed = current && inOption.state.testFlag(QStyle::State_Sunken);
    // A held button shows its face even if the mouse-over flag is missing. The face goes down
    // before the glyph, which would otherwise be covered.
    if (current && (pressed || inOption.state.testFlag(QStyle::State_MouseOver)))
        drawGlyphButtonFace(inPainter, rect, inInk, pressed, mTheme->toolButtonIconBackgroundRadius(nullptr));

    // The close glyph switches antialiasing off; restoring after each button keeps that from the
    // next one.
    const VeskPainterGuard guard(inPainter);
    const QRect box = glyphButtonBox(rect);
    switch (inButton) {
    case QStyle::SC_TitleBarShadeButton:
    case QStyle::SC_TitleBarUnshadeButton:
        drawArrow(inButton == QStyle::SC_TitleBarShadeButton ? Qt::UpArrow : Qt::DownArrow, inInk,
                  mTheme->arrowSize(false), mTheme->arrowLineSize(false), rect, inPainter);
        break;
    case QStyle::SC_TitleBarContextHelpButton:
        inPainter->setPen(inInk);
        inPainter->drawText(rect, Qt::AlignCenter, QStringLiteral("?"));
        break;
    default:
        drawTitleBarGlyph(inButton, box, inInk, inPainter);
        break;
    }
}

void VeskFramePainter::drawWindowFrame(const QStyleOptionFrame& inOption, QPainter* inPainter) const
{
    // A line width of 0 still gives a rim of one pixel.
    const int width = std::max(1, inOption.lineWidth);
    // The rectangle less its inside: 100 by 80 with a width of 4 leaves out 92 by 72. Where the
    // width leaves no inside, the whole rectangle is rim.
    const QRegion rim = QRegion(inOption.rect) - inOption.rect.adjusted(width, width, -width, -width);
    const VeskPainterGuard guard(inPainter);
    // Intersecting keeps a clip that the caller has set, and the fill below cannot reach the
    // window's contents.
    inPainter->setClipRegion(rim, Qt::IntersectClip);
    inPainter->fillRect(inOption.rect, titleBarFace(inOption.state.testFlag(QStyle::State_Active)));
}

// Shared by the title bar and the rim, so the two match. The group stays Normal even for a
// disabled window, where only the ink changes.
QColor VeskFramePainter::titleBarFace(bool inActive) const
{
    return mTheme->colorPalette().color(VeskPalette::Normal,
                                        inActive ? VeskPalette::AccentButtonBackground : VeskPalette::ButtonBackground);
}
