/*
 * Shows either a glyph drawn as an image or ordinary text, and reports a left press as a click.
 * Text and font determine the size through measure(), which tells the layout only when that size
 * changes. Colour affects painting alone and is resolved at each paint.
 */
#include <vxwidgets/cells/elements/BItemTextButton.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/cells/elements/BItemGlyphs_p.h>

#include <QFontInfo>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

BItemTextButton::BItemTextButton(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , BItem(inItem)
{
    // Asking for the context menu must not rate or rotate a photo.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void BItemTextButton::setText(const QString& inText)
{
    if (inText == mText)
        return;

    // The previous kind is needed below: only a change from glyph to glyph can skip measuring,
    // while a change between glyph and text cannot.
    const bool wasGlyph = std::exchange(mIsGlyph, BItemGlyphs::contains(inText));
    mText = inText;
    // All glyphs have one size, which spares a scrolling grid from laying out its stars again.
    if (!wasGlyph || !mIsGlyph)
        measure();
    update();
}

void BItemTextButton::setButtonFont(const QFont& inFont)
{
    if (inFont == mFont)
        return;
    mFont = inFont;
    measure();
    update();
}

void BItemTextButton::setColor(const BItemColor& inColor)
{
    mColor = inColor;
    update();
}

void BItemTextButton::measure()
{
    const QFontMetrics metrics(mFont);
    QSize size;
    if (mIsGlyph) {
        // QFontInfo gives a pixel size even for a font set in points, where QFont itself has none.
        // With a size of 14 and a line height of 17 the button is 14 by 17, and paint() puts the
        // image (17 - 14) / 2 = 1 pixel down.
        const int side = QFontInfo(mFont).pixelSize();
        size = {side, std::max(side, metrics.height())};
    } else if (!mText.isEmpty()) {
        size = metrics.size(Qt::TextSingleLine, mText);
    }
    if (std::exchange(mTextSize, size) != size)
        updateGeometry();
}

QSizeF BItemTextButton::sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint) const
{
    // Minimum, preferred and maximum are the same, so a layout that respects them neither
    // stretches nor squeezes the button.
    return inWhich <= Qt::MaximumSize ? QSizeF(mTextSize) : inConstraint;
}

void BItemTextButton::paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintDebugOutline(ioPainter, size());

    const QRect box(0, 0, int(size().width()), mTextSize.height());
    if (mIsGlyph) {
        const int side = mTextSize.width();
        alignToDevicePixels(ioPainter);
        ioPainter->drawImage(QPoint((box.width() - side) / 2, (box.height() - side) / 2),
                             BItemGlyphs::image(mText.front(), side, color(), ioPainter->device()->devicePixelRatio()));
        return;
    }

    VXDpiUtils::configureQPainterForDpi(ioPainter);
    ioPainter->setRenderHint(QPainter::TextAntialiasing);
    ioPainter->setFont(mFont);
    ioPainter->setPen(color());
    ioPainter->drawText(box, Qt::AlignCenter, mText);
}

void BItemTextButton::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // An accepted press stops here and is not passed on to the items beneath the button.
    inEvent->accept();
    Q_EMIT clicked();
}
