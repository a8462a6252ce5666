#include <vxwidgets/theme/painters/VeskToolButtonPainter_p.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QWidget>
#include <QtMath>

namespace {

constexpr double kHighlightScale = 1.25;

QSize highlightedSize(const QSize& inSize)
{
    const auto scale = [](int inLength) {
        using Limits = std::numeric_limits<int>;
        return int(std::clamp<double>(std::round(inLength * kHighlightScale), Limits::min(), Limits::max()));
    };
    return {scale(inSize.width()), scale(inSize.height())};
}

/// Qt sizes its own tool buttons, those of a dock widget's title and of a tool bar's extension among them, to their
/// icon, without the room that the library's buttons keep round it for their plate. On those the padding comes only out
/// of what a lone icon leaves spare, so that the icon shows whole.
QRect roomForLoneIcon(const QRect& inPadded, const QRect& inWhole, const VeskLabelContent& inContent,
                      const QWidget* inWidget)
{
    const bool qtsOwn = inWidget && !inWidget->inherits("VeskToolButton");
    if (!qtsOwn || !inContent.showsIcon() || inContent.showsText() || inContent.arrow != Qt::NoArrow)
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

} // namespace

void VeskToolButtonPainter::drawButton(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                       const QWidget* inWidget) const
{
    VeskStyleOptionToolButton themed = inOption;
    mTheme->adjustFontAndColor(&themed, inWidget, false);
    if (themed.iconPunchout)
        drawPunchedOut(themed, inPainter, inWidget);
    else
        drawPanelAndLabel(themed, inPainter, inWidget);
}

void VeskToolButtonPainter::drawPanel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter) const
{
    if (inOption.backgroundStyle == VeskToolButtonKinds::BackgroundStyleToolButton) {
        const bool isIconButton = !inOption.icon.isNull() && inOption.buttonStyle == VeskToolButtonKinds::IconStyle;
        if (isIconButton && inOption.state.testFlag(QStyle::State_On))
            drawIconBackground(inOption, inOption.rect, inPainter);
        else if (raises(inOption))
            drawRaisedFace(inOption, inPainter);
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
    const QRect rect = labelRect(inOption.rect, mTheme->toolButtonPadding(&inOption), labelEnds(inOption, inWidget));
    const VeskPainterGuard guard(inPainter);
    inPainter->setFont(inOption.font);

    if (inOption.iconPunchout)
        inPainter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    const VeskLabelContent label = content(inOption, inOption.state.testFlag(QStyle::State_MouseOver));
    const bool drewLabel =
        drawControlLabel(label, roomForLoneIcon(rect, inOption.rect, label, inWidget), inOption, inPainter);
    if (inOption.iconPunchout)
        inPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);

    // A button with nothing to show must still be seen. One too narrow for its label has its face for that.
    if (!drewLabel && !rect.isEmpty())
        drawIconBackground(inOption, rect, inPainter);
}

QSize VeskToolButtonPainter::sizeFromContents(const VeskStyleOptionToolButton& inOption, const QWidget* inWidget) const
{
    VeskStyleOptionToolButton themed = inOption;
    mTheme->adjustFontAndColor(&themed, inWidget, true);

    QSize contents = labelContentsSize(content(themed, true), themed.fontMetrics);
    if (contents.width() <= 0)
        contents.setWidth(themed.iconSize.width());
    if (contents.height() <= 0)
        contents.setHeight(themed.iconSize.height());

    const QMargins padding = mTheme->toolButtonPadding(&themed);
    themed.rect = pillRectForMeasuring(themed.rect, contents.grownBy(padding).height(), inWidget);
    const QSize size = paddedLabelSize(contents, padding, roundedEnds(themed));
    return {std::max(size.width(), size.height()), size.height()};
}

/// Qt's own buttons that draw their face themselves, such as those of a dock widget's title, ask for the label alone.
void VeskToolButtonPainter::drawPanelAndLabel(const VeskStyleOptionToolButton& inOption, QPainter* inPainter,
                                              const QWidget* inWidget) const
{
    if (inOption.subControls.testFlag(QStyle::SC_ToolButton))
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &inOption, inPainter, inWidget);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &inOption, inPainter, inWidget);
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

/// A flat button that rises under the mouse, as those of tool bars and title bars, and sinks further while pressed.
bool VeskToolButtonPainter::raises(const VeskStyleOptionToolButton& inOption)
{
    const QStyle::State state = inOption.state;
    return state.testFlag(QStyle::State_AutoRaise) && state.testFlag(QStyle::State_Enabled)
           && state.testAnyFlags(QStyle::State_MouseOver | QStyle::State_Sunken);
}

void VeskToolButtonPainter::drawRaisedFace(const VeskStyleOptionToolButton& inOption, QPainter* inPainter) const
{
    using enum VeskPalette::PaletteGroup;
    const bool pressed = inOption.state.testFlag(QStyle::State_Sunken);
    const QColor face =
        mTheme->colorPalette().color(pressed ? Highlighted : Normal, VeskPalette::ToolButtonIconBackground);
    const int radius = mTheme->toolButtonIconBackgroundRadius(&inOption);

    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(face);
    inPainter->drawRoundedRect(inOption.rect, radius, radius);
}

VeskLabelContent VeskToolButtonPainter::content(const VeskStyleOptionToolButton& inOption, bool inHighlighted) const
{
    return {
        .icon = inOption.icon,
        .tintings = inOption.iconTinting,
        .iconSize =
            inHighlighted && inOption.highlightedIconScaling ? highlightedSize(inOption.iconSize) : inOption.iconSize,
        .text = inOption.text,
        .arrow = inOption.arrowType,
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
