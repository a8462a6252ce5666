#include <vxwidgets/theme/painters/VeskFocusRing_p.h>

#include <vxwidgets/theme/VeskColorPalette.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>

#include <QFontMetrics>
#include <QStyleOption>

namespace VeskFocusRing {

namespace {

/// How far the ink of the font's tallest and deepest letters, and of the text, reaches above and below the baseline.
std::pair<int, int> inkReach(const QFontMetrics& inMetrics, const QString& inText)
{
    const QRect ink = inMetrics.tightBoundingRect(QStringLiteral("Hdg")) | inMetrics.tightBoundingRect(inText);
    return {-ink.top(), ink.bottom() + 1};
}

/// How far the ring reaches beyond the text's line, above and below it.
std::pair<int, int> beyondLine(const QFontMetrics& inMetrics, const QString& inText)
{
    const auto [above, below] = inkReach(inMetrics, inText);
    const int ring = kLabelClear + kWidth;
    return {ring - (inMetrics.ascent() - above), ring - (inMetrics.height() - inMetrics.ascent() - below)};
}

} // namespace

bool isShown(const QStyleOption& inOption)
{
    return inOption.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Enabled);
}

VeskCornerRadii inside(const VeskCornerRadii& inRadii)
{
    const auto less = [](int inRadius) { return std::max(inRadius - kRoom.left(), 0); };
    return {less(inRadii.topLeft()), less(inRadii.topRight()), less(inRadii.bottomLeft()), less(inRadii.bottomRight())};
}

QRect aroundLabel(const QRect& inFrame, const QFontMetrics& inMetrics, const QString& inText, int inIconHeight)
{
    const QRect label = inFrame.marginsRemoved(
        QMargins(kLabelFrame.width(), kLabelFrame.height(), kLabelFrame.width(), kLabelFrame.height()));
    QRect ring = inFrame.adjusted(-kLabelReach, 0, kLabelReach, 0);
    // An icon taller than the text sets the height of the label itself.
    if (inIconHeight > inMetrics.height())
        return ring;
    // The line lies in the middle of the label's box, half a pixel lower where the box is an odd pixel taller, as the
    // text is drawn there.
    const int lineTop = label.top() + (label.height() - inMetrics.height() + 1) / 2;
    const auto [above, below] = beyondLine(inMetrics, inText);
    ring.setTop(lineTop - above);
    ring.setBottom(lineTop + inMetrics.height() - 1 + below);
    return ring;
}

int labelRoom(const QFontMetrics& inMetrics, const QString& inText)
{
    const auto [above, below] = beyondLine(inMetrics, inText);
    // The text lies in the middle of the toggle, so the side that needs more room sets both.
    return 2 * std::max({above, below, kLabelFrame.height()});
}

void draw(QPainter* inPainter, const QRectF& inRect, const VeskCornerRadii& inRadii, const VeskStyleTheme& inTheme)
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setPen(QPen(inTheme.colorPalette().color(VeskPalette::Normal, VeskPalette::Accent), kWidth));
    inPainter->setBrush(Qt::NoBrush);
    drawRoundedRectWithRadii(inPainter, inRect, inRadii);
}

} // namespace VeskFocusRing
