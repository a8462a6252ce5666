/*
 * Builds a row of five star buttons, numbered 1 to 5 in row order, and keeps their glyphs in step
 * with one rating. A press travels from a star through onClicked() to the cell's changeRating();
 * mRating stays as it is until setRating() brings in a value. Colour, font and debug settings are
 * handed on to the stars, which draw themselves.
 */
#include <vxwidgets/cells/elements/BItemRatingControl.h>

#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemLayout_p.h>
#include <vxwidgets/cells/elements/BItemTextButton.h>

BItemRatingControl::BItemRatingControl(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , BItem(inItem)
{
    setFlag(ItemHasNoContents);
    QGraphicsLinearLayout* row = BItemLayout::makeTightRow(this);

    int number = 0;
    for (BItemTextButton*& star : mStars) {
        star = new BItemTextButton(inItem, this);
        star->setText(BItemTextButton::kGlyphStarOutline);
        star->setValue(++number);
        BItemLayout::append(row, star, Qt::AlignLeft);
        // The lambda copies number after its increment, so the first star reports 1 and the fifth
        // 5. The key is read at the press, because the cell may show another photo by then.
        connect(star, &BItemTextButton::clicked, this, [this, number] { onClicked(mItem->getCacheKey(), number); });
    }
}

void BItemRatingControl::setRating(int inRating)
{
    if (inRating == mRating)
        return;
    mRating = inRating;

    static const QString kFull(BItemTextButton::kGlyphStar);
    static const QString kEmpty(BItemTextButton::kGlyphStarOutline);
    int number = 0;
    // A rating of 3 fills stars 1 to 3 and leaves 4 and 5 as outlines.
    for (BItemTextButton* star : mStars)
        star->setText(++number <= inRating ? kFull : kEmpty);
}

void BItemRatingControl::setColor(const BItemColor& inColor)
{
    for (BItemTextButton* star : mStars)
        star->setColor(inColor);
}

void BItemRatingControl::setButtonFont(const QFont& inFont)
{
    for (BItemTextButton* star : mStars)
        star->setButtonFont(inFont);
    // Places the resized stars at once instead of waiting for the next layout request.
    layout()->activate();
}

void BItemRatingControl::onClicked(VXExploreKey, int inValue)
{
    mItem->changeRating(inValue == mRating ? 0 : inValue);
}

void BItemRatingControl::drawDebugOutlineChanged(bool inOn)
{
    // The outline is all that the control itself paints.
    setFlag(ItemHasNoContents, !inOn);
    for (BItemTextButton* star : mStars)
        star->setDrawDebugOutline(inOn);
}

void BItemRatingControl::paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintDebugOutline(ioPainter, size());
}
