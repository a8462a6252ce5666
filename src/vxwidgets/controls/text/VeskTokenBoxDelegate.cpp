#include <vxwidgets/controls/text/VeskTokenBoxDelegate.h>

#include <vxwidgets/controls/text/VeskTokenBox.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QPainter>

namespace {

constexpr int kMargin = 1;
constexpr int kIconGap = 3;
constexpr int kExtraHeight = 12;
constexpr int kGlyphPointSize = 11;
/// The same room on every side keeps a pill in the middle of its line, and so of a one-line box.
constexpr QMargins kAroundPill(kMargin, kMargin, kMargin, kMargin);
constexpr float kWashOpacity = 0.16f;

QString glyphFor(int inCode)
{
    switch (inCode) {
    case 1:
        return QStringLiteral("\uF078");
    case 2:
        return QStringLiteral("\uF304");
    case 3:
        return QStringLiteral("\uF35B");
    default:
        return {};
    }
}

QMargins roundedEnds(const VeskStyleOptionLineEdit& inPill)
{
    const VeskStyleTheme& theme = VeskStyleTheme::instance();
    return {theme.lineEditLeftRadius(&inPill), 0, theme.lineEditRightRadius(&inPill), 0};
}

/// A pill and the box around it are both panels of a line edit, and would otherwise be of one colour.
void washWithPenColor(QPainter* ioPainter, const QRectF& inPill)
{
    QColor wash = ioPainter->pen().color();
    wash.setAlphaF(wash.alphaF() * kWashOpacity);

    const VeskPainterGuard guard(ioPainter);
    ioPainter->setRenderHint(QPainter::Antialiasing);
    ioPainter->setPen(Qt::NoPen);
    ioPainter->setBrush(wash);
    ioPainter->drawRoundedRect(inPill, inPill.height() / 2, inPill.height() / 2);
}

} // namespace

VeskTokenBoxDelegate::VeskTokenBoxDelegate(VeskTokenBox* inOwner)
    : QObject(inOwner)
    , mOwner(inOwner)
    , mGlyphFont(VeskFont::glyphFont(kGlyphPointSize))
{
}

VeskTokenBoxUserData* VeskTokenBoxDelegate::tokenOf(const QTextFormat& inFormat)
{
    if (inFormat.objectType() != VeskTokenBox::kTokenBoxType)
        return nullptr;
    return inFormat.property(VeskTokenBox::kTokenUserDataPtr).value<VeskTokenBoxUserData*>();
}

VeskTokenBoxDelegate::Icon VeskTokenBoxDelegate::iconFor(int inCode) const
{
    const QString glyph = glyphFor(inCode);
    if (glyph.isEmpty())
        return {};
    const QFontMetrics metrics(mGlyphFont);
    return {glyph, QSize(metrics.horizontalAdvance(glyph) + kIconGap, metrics.height())};
}

VeskStyleOptionLineEdit VeskTokenBoxDelegate::pillOption(const QRect& inRect) const
{
    VeskStyleOptionLineEdit option;
    option.borderStyle = VeskTextFieldKinds::BorderStandard;
    option.rect = inRect;
    option.state.setFlag(QStyle::State_Enabled, mOwner->isEnabled());
    return option;
}

QSizeF VeskTokenBoxDelegate::intrinsicSize(QTextDocument*, int, const QTextFormat& inFormat)
{
    const VeskTokenBoxUserData* token = tokenOf(inFormat);
    if (!token)
        return {};

    // The pills' text is the box's own, so that a host's font reaches it as it reaches the text beside them.
    const QFontMetrics metrics(mOwner->font());
    const int height = metrics.height() + kExtraHeight;
    const int width =
        metrics.horizontalAdvance(token->displayText) + 2 * kMargin + mLeftIcon.size.width() + mRightIcon.size.width();
    return QSize(width, height).grownBy(roundedEnds(pillOption({0, 0, width, height})));
}

void VeskTokenBoxDelegate::drawObject(QPainter* inPainter, const QRectF& inRect, QTextDocument*, int,
                                      const QTextFormat& inFormat)
{
    const QRect rect = inRect.toRect();
    const VeskStyleOptionLineEdit pill = pillOption(rect.marginsRemoved(kAroundPill));
    mOwner->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &pill, inPainter, mOwner);
    washWithPenColor(inPainter, pill.rect);

    VeskTokenBoxUserData* token = tokenOf(inFormat);
    if (!token)
        return;

    const QRect content = pill.rect.marginsRemoved(roundedEnds(pillOption(rect)));
    const bool hovered = rect.contains(mOwner->mousePosition());
    const int rightIconLeft = content.right() - mRightIcon.size.width() + kIconGap;
    const int rightIconTop = content.top() + (content.height() - mRightIcon.size.height()) / 2;
    token->leftIconRect = QRect(content.topLeft(), QSize(mLeftIcon.size.width(), content.height()));
    token->rightIconRect = QRect(QPoint(rightIconLeft, rightIconTop), mRightIcon.size);

    const VeskPainterGuard guard(inPainter);
    inPainter->setFont(mGlyphFont);
    if (hovered || token->leftIconVisible)
        inPainter->drawText(token->leftIconRect, Qt::AlignVCenter, mLeftIcon.glyph);
    if (hovered || token->rightIconVisible)
        inPainter->drawText(token->rightIconRect, Qt::AlignVCenter, mRightIcon.glyph);

    QFont font = mOwner->font();
    font.setBold(hovered);
    inPainter->setFont(font);
    inPainter->drawText(content.adjusted(mLeftIcon.size.width(), 0, 0, 0), Qt::AlignVCenter | Qt::TextDontClip,
                        token->displayText);
}

#include "moc_VeskTokenBoxDelegate.cpp"
