/*
 * Turns a stack's count and position into a short tag, measures it in the main font and paints it
 * near a picture's corner. Both paint() and reach() work from the text that setStack() prepared,
 * and do nothing or give 0 while it is empty. Painting records the rectangle that rect() reports.
 */
#include <vxwidgets/cells/elements/BItemStackBox.h>

#include <vxwidgets/theme/VeskFont.h>

#include <QPainter>

namespace {

constexpr int kMargin = 4;
constexpr int kPadding = 4;
constexpr QPoint kPileOffset(2, 2);
constexpr QColor kFill(230, 230, 230);

int evenBelow(int inValue)
{
    return inValue - inValue % 2;
}

} // namespace

void BItemStackBox::setStack(int inCount, int inPosition)
{
    mCollapsed = inPosition < 1;

    QString text;
    if (inCount > 0)
        text = mCollapsed ? QString::number(inCount) : QStringLiteral("%1/%2").arg(inPosition).arg(inCount);
    if (text == mText.text())
        return;

    mText.setText(text);
    mText.prepare({}, VeskFont::mainFont());
    // The old rectangle belonged to the old text, so there is none until the next paint. An
    // unchanged text returns earlier and keeps its rectangle.
    mRect = {};
}

int BItemStackBox::reach() const
{
    // A text 20 wide gives 4 + 20 + 4 + 2 = 30. The pile's offset is counted for a single box too.
    return mText.text().isEmpty() ? 0 : kMargin + qRound(mText.size().width()) + kPadding + kPileOffset.x();
}

void BItemStackBox::paint(QPainter* ioPainter, const QPoint& inCorner)
{
    if (mText.text().isEmpty())
        return;

    const QSizeF textSize = mText.size();
    const QRect box(evenBelow(inCorner.x()) + kMargin, evenBelow(inCorner.y()) + kMargin,
                    evenBelow(qRound(textSize.width())) + kPadding, evenBelow(qRound(textSize.height())));
    mRect = box;

    ioPainter->save();
    ioPainter->setRenderHint(QPainter::Antialiasing, false);
    ioPainter->setPen(Qt::black);
    ioPainter->setBrush(kFill);
    // Drawn first, so that the box on top leaves only the pile's right and lower edges in view.
    if (mCollapsed)
        ioPainter->drawRect(box.translated(kPileOffset));
    ioPainter->drawRect(box);

    // The outline adds a pixel to the right and below.
    const QPointF centre = mRect.center() + QPointF(0.5, 0.5);
    ioPainter->setFont(VeskFont::mainFont());
    ioPainter->drawStaticText((centre - QRectF(QPointF(), textSize).center()).toPoint(), mText);
    ioPainter->restore();
}
