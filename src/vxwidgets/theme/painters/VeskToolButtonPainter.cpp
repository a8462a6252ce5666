#include <vxwidgets/theme/painters/VeskToolButtonPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskFocusRing_p.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QToolButton>
#include <QtMath>

namespace {

constexpr double kHighlightScale = 1.25;
constexpr int kHalfCovered = 128;
/// How much deeper than the hover face a stock button's pressed face is, as a factor of QColor::lighter().
constexpr int kPressedDepth = 122;
/// The width of the part of a stock split button that opens its menu.
constexpr int kMenuPartWidth = VeskLabelContent::kArrowWidth;

QSize highlightedSize(const QSize& inSize)
{
    const auto scale = [](int inLength) {
        using Limits = std::numeric_limits<int>;
        return int(std::clamp<double>(std::round(inLength * kHighlightScale), Limits::min(), Limits::max()));
    };
    return {scale(inSize.width()), scale(inSize.height())};
}

/// The smallest rectangle that holds every pixel that is at least half covered, in the image's own pixels. A glyph's
/// faint edge pixels, which the eye hardly sees, do not pull it off the middle.
QRect coveredArea(const QImage& inImage)
{
    QRect area;
    for (int y = 0; y < inImage.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(inImage.constScanLine(y));
        for (int x = 0; x < inImage.width(); ++x) {
            if (qAlpha(line[x]) >= kHalfCovered)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

/// A stock button that shows an icon and nothing else, such as the glyph of a title or tool bar button.
bool isLoneStockIcon(const VeskLabelContent& inContent, const QWidget* inWidget)
{
    return VeskToolButtonPainter::isStock(inWidget) && inContent.showsIcon() && !inContent.showsText()
           && inContent.arrow == Qt::NoArrow;
}

/// Qt sizes some of its own tool buttons, those of a dock widget's title and of a tool bar's extension among them, to
/// their icon, without the room that the library keeps round it. On those the padding comes only out of what a lone
/// icon leaves spare, so that the icon shows whole.
QRect roomForLoneIcon(const QRect& inPadded, const QRect& inWhole, const VeskLabelContent& inContent,
                      const QWidget* inWidget)
{
    if (!isLoneStockIcon(inContent, inWidget))
        return inPadded;
    const QSize icon = inContent.iconSize.boundedTo(inWhole.size());
    QRect room = inPadded;
    if (room.width() < icon.width()) {
        room.setLeft(inWhole.left() + (inWhole.width() - icon.width()) / 2);
        room.setWidth(icon.width());
    }
    if (room.height() < icon.height()) {
        room.setTop(inWhole.top() + (inWhole.height() - icon.height()) / 2);
        room.setHeight(icon.height());
    }
    return room;
}

/// A face one step deeper than `inFace`, away from the surface and towards the text on it, which keeps its contrast.
QColor deeper(const QColor& inFace, const QColor& inText)
{
    return inText.lightnessF() > inFace.lightnessF() ? inFace.lighter(kPressedDepth) : inFace.darker(kPressedDepth);
}

/// Whether a stock button stands on its own, in a dialog or a form rather than on a bar, and shows a face at rest for
/// that, as a push button does. Buttons that rise only under the mouse, those of tool bars among them, have none.
bool standsAlone(const QStyleOption& inOption, const QWidget* inWidget)
{
    return qobject_cast<const QToolButton*>(inWidget) && !inOption.state.testFlag(QStyle::State_AutoRaise);
}

} // namespace

bool VeskToolButtonPainter::isStock(const QWidget* inWidget)
{
    return inWidget && !inWidget->inherits("VeskToolButton");
}

void VeskToolButtonPainter::drawButton(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                       const QWidget* inWidget) const
{
    const VeskStyleOptionToolButton themed = this->themed(inOption, inWidget, false);
    if (themed.iconPunchout)
        drawPunchedOut(themed, inPainter, inWidget);
    else
        drawPanelAndLabel(themed, inPainter, inWidget);
}

void VeskToolButtonPainter::drawPanel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                      const QWidget* inWidget) const
{
    if (inOption.backgroundStyle == VeskToolButtonKinds::BackgroundStyleToolButton) {
        const bool isIconButton = !inOption.icon.isNull() && inOption.buttonStyle == VeskToolButtonKinds::IconStyle;
        if (isStock(inWidget))
            drawStockFace(inOption, inPainter, inWidget);
        else if (isIconButton && inOption.state.testFlag(QStyle::State_On))
            drawIconBackground(inOption, inOption.rect, inPainter);
        return;
    }

    const VeskPainterGuard guard(inPainter);
    inPainter->setBrush(mTheme->toolButtonBackgroundBrush(&inOption));
    inPainter->setPen(mTheme->toolButtonBorderPen(&inOption));
    drawRoundedRectWithRadii(inPainter, inOption.rect, mTheme->toolButtonRadii(&inOption));
}

void VeskToolButtonPainter::drawLabel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                      const QWidget* inWidget) const
{
    const QRect rect = labelRect(inOption.rect, padding(inOption, inWidget), labelEnds(inOption, inWidget));
    const VeskPainterGuard guard(inPainter);
    inPainter->setFont(inOption.font);

    if (inOption.iconPunchout)
        inPainter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    const VeskLabelContent label = content(inOption, inOption.state.testFlag(QStyle::State_MouseOver), inWidget);
    QRect room = roomForLoneIcon(rect, inOption.rect, label, inWidget);
    if (isLoneStockIcon(label, inWidget))
        room.translate(-inkOffset(label, room, inOption, inPainter->device()->devicePixelRatio()));
    const bool drewLabel = drawControlLabel(label, room, inOption, inPainter);
    if (inOption.iconPunchout)
        inPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);

    // A button with nothing to show must still be seen. One too narrow for its label has its face for that.
    if (!drewLabel && !rect.isEmpty())
        drawIconBackground(inOption, rect, inPainter);
}

QSize VeskToolButtonPainter::sizeFromContents(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget) const
{
    VeskStyleOptionToolButton themed = this->themed(inOption, inWidget, true);

    QSize contents = labelContentsSize(content(themed, true, inWidget), themed.fontMetrics);
    if (contents.width() <= 0)
        contents.setWidth(themed.iconSize.width());
    if (contents.height() <= 0)
        contents.setHeight(themed.iconSize.height());

    const QMargins padding = this->padding(themed, inWidget);
    themed.rect = pillRectForMeasuring(themed.rect, contents.grownBy(padding).height(), inWidget);
    QSize size = paddedLabelSize(contents, padding, roundedEnds(themed));
    if (hasMenuPart(themed, inWidget))
        size.rwidth() += kMenuPartWidth;
    return {std::max(size.width(), size.height()), size.height()};
}

/// The library's own buttons are one part wherever they are pressed, their menus opened by a hold or by a click as
/// the button wants. A stock split button opens its menu from the strip at its end, and is clicked elsewhere.
QRect VeskToolButtonPainter::subControlRect(const QStyleOptionToolButton& inOption, QStyle::SubControl inSubControl,
                                            const QWidget* inWidget)
{
    if (!hasMenuPart(inOption, inWidget))
        return inOption.rect;
    const int menuWidth = std::min(kMenuPartWidth, inOption.rect.width());
    QRect part = inOption.rect;
    if (inSubControl == QStyle::SC_ToolButtonMenu)
        part.setLeft(part.right() + 1 - menuWidth);
    else if (inSubControl == QStyle::SC_ToolButton)
        part.setWidth(part.width() - menuWidth);
    return QStyle::visualRect(inOption.direction, inOption.rect, part);
}

bool VeskToolButtonPainter::hasMenuPart(const QStyleOptionToolButton& inOption, const QWidget* inWidget)
{
    return isStock(inWidget) && inOption.features.testFlag(QStyleOptionToolButton::MenuButtonPopup);
}

/// How far the ink of a lone icon drawn in `inRoom` lies from the room's middle. The base style's glyphs do not all
/// sit in the middle of their pictures: the tool bar extension's lies to the right of it.
QPoint VeskToolButtonPainter::inkOffset(const VeskLabelContent& inContent, const QRect& inRoom,
                                        const VeskStyleOptionToolButton& inOption, qreal inRatio) const
{
    if (inRoom.isEmpty())
        return {};
    QImage scratch((QSizeF(inRoom.size()) * inRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(inRatio);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        drawControlLabel(inContent, QRect(QPoint(), inRoom.size()), inOption, &painter);
    }
    const QRect ink = coveredArea(scratch);
    if (ink.isEmpty())
        return {};
    return ((QRectF(ink).center() - QRectF(scratch.rect()).center()) / inRatio).toPoint();
}

/// Qt's own buttons that draw their face themselves, such as those of a dock widget's title, ask for the label alone.
void VeskToolButtonPainter::drawPanelAndLabel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                              const QWidget* inWidget) const
{
    if (hasMenuPart(inOption, inWidget))
        return drawSplitButton(inOption, inPainter, inWidget);
    if (inOption.subControls.testFlag(QStyle::SC_ToolButton))
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &inOption, inPainter, inWidget);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &inOption, inPainter, inWidget);
}

/// Both parts rise together under the mouse, but only the one that is held sinks. A gap between their faces shows
/// where one ends.
void VeskToolButtonPainter::drawSplitButton(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                            const QWidget* inWidget) const
{
    const auto part = [&](QStyle::SubControl inPart) {
        VeskStyleOptionToolButton option = inOption;
        option.rect = subControlRect(inOption, inPart, inWidget);
        option.state.setFlag(QStyle::State_Sunken, inOption.state.testFlag(QStyle::State_Sunken)
                                                       && inOption.activeSubControls.testFlag(inPart));
        return option;
    };

    // One ring goes round both parts, whose faces draw in from it while their labels stay where they are.
    const bool focused = VeskFocusRing::isShown(inOption);
    if (focused)
        VeskFocusRing::draw(inPainter, inOption.rect, mTheme->toolButtonIconBackgroundRadius(&inOption), *mTheme);
    const auto drawFace = [&](const VeskStyleOptionToolButton& inPart) {
        VeskStyleOptionToolButton face = inPart;
        if (focused) {
            face.state &= ~QStyle::State_HasFocus;
            face.rect = face.rect.intersected(inOption.rect - VeskFocusRing::kRoom);
        }
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &face, inPainter, inWidget);
    };

    const VeskStyleOptionToolButton button = part(QStyle::SC_ToolButton);
    drawFace(button);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &button, inPainter, inWidget);

    VeskStyleOptionToolButton menu = part(QStyle::SC_ToolButtonMenu);
    const QRect strip = menu.rect;
    const bool rightToLeft = menu.direction == Qt::RightToLeft;
    menu.rect = strip.adjusted(rightToLeft ? 0 : 1, 0, rightToLeft ? -1 : 0, 0);
    drawFace(menu);
    QStyleOption arrow = menu;
    arrow.rect = strip;
    arrow.palette.setColor(QPalette::Text, paletteColor(menu, QPalette::ButtonText));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, inPainter, inWidget);
}

/// The label erases what is under it, so the button gets a layer of its own and the holes show what lies behind.
void VeskToolButtonPainter::drawPunchedOut(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                           const QWidget* inWidget) const
{
    if (inOption.rect.isEmpty())
        return;

    const double pixelRatio = inWidget ? inWidget->devicePixelRatio() : inPainter->device()->devicePixelRatio();
    QPixmap layer(qCeil(inOption.rect.width() * pixelRatio), qCeil(inOption.rect.height() * pixelRatio));
    layer.setDevicePixelRatio(pixelRatio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.translate(-inOption.rect.topLeft());
        drawPanelAndLabel(inOption, &layerPainter, inWidget);
    }
    inPainter->drawPixmap(inOption.rect.topLeft(), layer);
}

/// Filled while the button is checked, and otherwise an outline.
void VeskToolButtonPainter::drawIconBackground(const VeskStyleOptionToolButton& inOption, const QRect& inRect,
                                               QPainter* inPainter) const
{
    const QBrush brush = mTheme->toolButtonIconBackgroundBrush(&inOption);
    const int radius = mTheme->toolButtonIconBackgroundRadius(&inOption);
    const bool checked = inOption.state.testFlag(QStyle::State_On);

    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(checked ? QPen(Qt::NoPen) : QPen(brush.color()));
    inPainter->setBrush(checked ? brush : QBrush());
    inPainter->drawRoundedRect(insetByHalfPen(inRect, inPainter->pen()), radius, radius);
}

/// A stock button has a face under the mouse, as those of tool bars and title bars rise, one deeper while it is held,
/// and while it is checked the plate of a checked icon, ringed in the accent so that it stands out on any surface.
/// One that stands alone has a push button's face at rest too. With the keyboard's focus the face draws in from its
/// rim, round which the focus ring runs.
void VeskToolButtonPainter::drawStockFace(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                          const QWidget* inWidget) const
{
    using enum VeskPalette::PaletteGroup;
    QRect rect = inOption.rect;
    int radius = mTheme->toolButtonIconBackgroundRadius(&inOption);
    if (VeskFocusRing::isShown(inOption)) {
        VeskFocusRing::draw(inPainter, rect, radius, *mTheme);
        rect -= VeskFocusRing::kRoom;
        radius = VeskFocusRing::inside(radius).topLeft();
    }

    const QStyle::State state = inOption.state;
    const bool enabled = state.testFlag(QStyle::State_Enabled);
    const bool pressed = enabled && state.testFlag(QStyle::State_Sunken);
    const bool checked = state.testFlag(QStyle::State_On);
    const bool hovered = enabled && state.testFlag(QStyle::State_MouseOver);
    const bool alone = standsAlone(inOption, inWidget);
    if (!pressed && !checked && !hovered && !alone)
        return;

    const VeskColorPalette& palette = mTheme->colorPalette();
    const QColor hover = palette.color(Normal, VeskPalette::ToolButtonIconBackground);
    QPen ring(Qt::NoPen);
    QColor face = hover;
    if (pressed) {
        face = deeper(hover, paletteColor(inOption, QPalette::ButtonText));
    } else if (checked) {
        face = mTheme->toolButtonIconBackgroundBrush(&inOption).color();
        if (enabled)
            ring = QPen(palette.color(Normal, VeskPalette::Accent), 1);
    } else if (!hovered) {
        const auto group = enabled ? Normal : Disabled;
        face = palette.color(group, VeskPalette::ButtonBackground);
        ring = QPen(palette.color(group, VeskPalette::ButtonBorder), mTheme->fieldBorderWidth());
    }

    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(ring);
    inPainter->setBrush(face);
    inPainter->drawRoundedRect(insetByHalfPen(rect, ring), radius, radius);
}

/// A stock button keeps the font that it reports, by which its host sizes it and what lies beside it; its text takes
/// the colour of a hovered one while it is held, to stand on the pressed face.
VeskStyleOptionToolButton VeskToolButtonPainter::themed(const VeskStyleOptionToolButton& inOption,
                                                        const QWidget* inWidget, bool inLargest) const
{
    VeskStyleOptionToolButton themed = inOption;
    if (!isStock(inWidget)) {
        mTheme->adjustFontAndColor(&themed, inWidget, inLargest);
        return themed;
    }
    themed.state.setFlag(QStyle::State_MouseOver,
                         inOption.state.testAnyFlags(QStyle::State_MouseOver | QStyle::State_Sunken));
    mTheme->adjustFontAndColor(&themed, inWidget, inLargest);
    themed.state = inOption.state;
    themed.font = inOption.font;
    themed.fontMetrics = inOption.fontMetrics;
    return themed;
}

/// The theme's, or round a stock button's content the room that the plate of a checked icon takes.
QMargins VeskToolButtonPainter::padding(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget) const
{
    if (isStock(inWidget) && inOption.backgroundStyle == VeskToolButtonKinds::BackgroundStyleToolButton)
        return QMargins() + mTheme->toolButtonIconBackgroundRadius(&inOption);
    return mTheme->toolButtonPadding(&inOption);
}

/// A stock button with a menu that is not opened from a part of its own shows the menu's arrow beside its label.
VeskLabelContent VeskToolButtonPainter::content(const VeskStyleOptionToolButton& inOption, bool inHighlighted,
                                                const QWidget* inWidget) const
{
    const bool showsMenu = isStock(inWidget) && inOption.features.testFlag(QStyleOptionToolButton::HasMenu)
                           && !hasMenuPart(inOption, inWidget) && inOption.arrowType == Qt::NoArrow;
    return {
        .icon = inOption.icon,
        .tintings = inOption.iconTinting,
        .iconSize =
            inHighlighted && inOption.highlightedIconScaling ? highlightedSize(inOption.iconSize) : inOption.iconSize,
        .text = inOption.text,
        .arrow = showsMenu ? Qt::DownArrow : inOption.arrowType,
        .spacing = int(mTheme->toolButtonSpacing(&inOption)),
        .hideText = inOption.toolButtonStyle == Qt::ToolButtonIconOnly,
        .hideIcon = inOption.toolButtonStyle == Qt::ToolButtonTextOnly,
        .textUnderIcon = inOption.toolButtonStyle == Qt::ToolButtonTextUnderIcon,
        .wordWrap = mTheme->toolButtonWordWrap(&inOption),
        .tintRole = inOption.alternateTintRole,
    };
}

/// The rounded ends of the button's face that a label with text keeps clear of. A lone icon may sit right in them.
VeskCornerRadii VeskToolButtonPainter::roundedEnds(const VeskStyleOptionToolButton& inOption) const
{
    return inOption.toolButtonStyle == Qt::ToolButtonIconOnly ? VeskCornerRadii() : mTheme->toolButtonRadii(&inOption);
}

/// The ends as the label sees them. A button laid out taller than its label needs rounds its ends further out, but
/// comes no nearer to the label for that, so the label keeps the room that it has at its own height. A wrapping text
/// is given the room of one line, as the button is measured for its height at a width, so that it wraps as measured.
VeskCornerRadii VeskToolButtonPainter::labelEnds(const VeskStyleOptionToolButton& inOption,
                                                 const QWidget* inWidget) const
{
    const VeskCornerRadii ends = roundedEnds(inOption);
    if (ends == VeskCornerRadii())
        return ends;
    return radiiAtMiddleLine(ends, sizeFromContents(inOption, inWidget).height());
}
