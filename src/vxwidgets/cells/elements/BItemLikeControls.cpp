/*
 * Turns clicks on a cell's like and dislike buttons into requests to the host, and shows the
 * outcome as icons or glyphs. A click handler chooses a flag with requestToggle() or
 * requestNext(), and both hand it to request(), which sets the new state, asks the cell and
 * restores the old state unless the answer is success. State changes go through setState(), which
 * calls the control's own showState(). Controls with several buttons create them in their member
 * initialisers, so that showState() finds them when the constructor calls it.
 */
#include <vxwidgets/cells/elements/BItemLikeControls.h>

#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemLayout_p.h>
#include <vxwidgets/theme/VeskFont.h>

namespace {

using enum BrowserIconCode;

constexpr int kIconSide = 13;

void setFixedSize(QGraphicsWidget* ioWidget, int inWidth, int inHeight)
{
    ioWidget->setMinimumSize(inWidth, inHeight);
    ioWidget->setMaximumSize(inWidth, inHeight);
}

/// Appends a button to the row of a control, which gets its layout with the first one.
template <typename Button>
Button* addButton(BrowserItem* inItem, QGraphicsWidget* ioControl, const char* inName)
{
    // layout() is null until the first button has been added. The cast is unchecked, so a control
    // that uses this helper must not be given another kind of layout.
    auto* row = static_cast<QGraphicsLinearLayout*>(ioControl->layout());
    auto* button = new Button(inItem, ioControl);
    button->setObjectName(QLatin1String(inName));
    BItemLayout::append(row ? row : BItemLayout::makeTightRow(ioControl), button, Qt::AlignLeft | Qt::AlignVCenter);
    return button;
}

} // namespace

BItemLikeState::~BItemLikeState() = default;

// There is no shortcut for an unchanged value. BItemLikeControl2 starts out as none without a
// glyph, and its first setState() with none has to reach showState() or the glyph would stay
// blank.
void BItemLikeState::setState(int inState)
{
    mState = inState;
    showState();
}

void BItemLikeState::request(BrowserItem* inItem, BrowserItemUserFlag inFlag)
{
    // The state changes first: a host that agrees may reload its browser at once, and give the cell to another photo.
    const int previous = mState;
    setState(inFlag);
    // A refusal restores the previous state rather than none, so a disliked photo that was refused
    // a like shows its dislike again.
    if (inItem->changeUserFlag(inFlag) != kVXSuccess)
        setState(previous);
}

void BItemLikeState::requestToggle(BrowserItem* inItem, BrowserItemUserFlag inFlag)
{
    // On a liked photo (2), a click on like asks for 0 and a click on dislike asks for 1, with no
    // stop at none in between. kNotSet (-1) equals no flag, so the clicked flag is requested.
    request(inItem, inFlag == mState ? BrowserItemUserFlagNone : inFlag);
}

void BItemLikeState::requestNext(BrowserItem* inItem)
{
    // The round runs 0, 2, 1, 0, which is not the numeric order of the flags. kNotSet is neither
    // liked nor disliked and so goes on to like.
    if (isLiked())
        request(inItem, BrowserItemUserFlagDislike);
    else
        request(inItem, isDisliked() ? BrowserItemUserFlagNone : BrowserItemUserFlagLike);
}

// The buttons are created in the order in which the header declares the members, and each is
// appended to the row, so a change of that order would rearrange them on screen.
BItemUserFlagControl::BItemUserFlagControl(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , BItem(inItem)
    , mLike(addButton<BItemIconControl>(inItem, this, "BItemUserFlagControl::mLike"))
    , mClear(addButton<BItemIconControl>(inItem, this, "BItemUserFlagControl::mClear"))
    , mDislike(addButton<BItemIconControl>(inItem, this, "BItemUserFlagControl::mDislike"))
{
    setFixedSize(this, 48, kIconSide);
    setAcceptedMouseButtons(Qt::LeftButton);

    // The value is the flag that a button stands for; onClicked() receives it and casts it back.
    mLike->setValue(BrowserItemUserFlagLike);
    mClear->setValue(BrowserItemUserFlagNone);
    mDislike->setValue(BrowserItemUserFlagDislike);
    for (BItemIconControl* button : {mLike, mClear, mDislike})
        connect(button, &BItemIconControl::clicked, this, &BItemUserFlagControl::onClicked);
    BItemUserFlagControl::showState();
}

void BItemUserFlagControl::refreshIconState()
{
    for (BItemIconControl* button : {mLike, mClear, mDislike})
        button->refreshIconState();
}

void BItemUserFlagControl::onClicked(VXExploreKey, int inValue)
{
    requestToggle(mItem, BrowserItemUserFlag(inValue));
}

void BItemUserFlagControl::showState()
{
    // One of the three is shown as on: like, dislike, or clear when the photo has neither flag,
    // kNotSet included.
    mLike->setIconCode(mItem->iconCodeFor(isLiked() ? LikeOnDark : LikeOffDark));
    mClear->setIconCode(mItem->iconCodeFor(isLiked() || isDisliked() ? UnlikeOffDark : UnlikeOnDark));
    mDislike->setIconCode(mItem->iconCodeFor(isDisliked() ? DislikeOnDark : DislikeOffDark));
}

QSizeF BItemUserFlagControl::sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint) const
{
    if (!isVisible())
        return {0, 0};
    return inWhich <= Qt::MaximumSize ? QSizeF(mItem->getBadgeIcon(UnlikeOffDark).size()) : inConstraint;
}

void BItemUserFlagControl::paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintDebugOutline(ioPainter, size());
}

BItemLikeControl::BItemLikeControl(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemIconControl(inItem, inParent)
{
    setObjectName(QStringLiteral("BItemLikeControl"));
    setFixedSize(this, kIconSide, kIconSide);
    setValue(BrowserItemUserFlagLike);
    connect(this, &BItemIconControl::clicked, this, &BItemLikeControl::onClicked);
    BItemLikeControl::showState();
}

void BItemLikeControl::onClicked(VXExploreKey, int)
{
    requestNext(mItem);
}

void BItemLikeControl::showState()
{
    setIconCode(mItem->iconCodeFor(isLiked() ? LikeOnDark : isDisliked() ? DislikeOnDark : LikeOffDark));
}

BItemLikeControl2::BItemLikeControl2(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemTextButton(inItem, inParent)
{
    connect(this, &BItemTextButton::clicked, this, &BItemLikeControl2::onClicked);
}

// The font is remembered even while the empty heart is shown, and comes into use when the state
// changes to liked or disliked.
void BItemLikeControl2::setButtonFont(const QFont& inFont)
{
    mBaseFont = inFont;
    applyFont();
}

void BItemLikeControl2::onClicked()
{
    requestNext(mItem);
}

void BItemLikeControl2::showState()
{
    applyFont();
    setText(isLiked() ? kGlyphHeart : isDisliked() ? kGlyphCross : kGlyphHeartOutline);
}

void BItemLikeControl2::applyFont()
{
    // The call has to name the base class. Unqualified it would reach the override above, which
    // calls applyFont() again without end.
    BItemTextButton::setButtonFont(isLiked() || isDisliked() ? mBaseFont : VeskFont::largeFontPlus());
}

BItemLikeDualControl::BItemLikeDualControl(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , BItem(inItem)
    , mHeart(addButton<BItemIconControl>(inItem, this, "BItemLikeDualControl::mHeart"))
    , mDislike(addButton<BItemIconControl>(inItem, this, "BItemLikeDualControl::mDislike"))
{
    setFixedSize(this, 30, kIconSide);
    setAcceptedMouseButtons(Qt::LeftButton);

    mHeart->setValue(BrowserItemUserFlagLike);
    mDislike->setValue(BrowserItemUserFlagDislike);
    connect(mHeart, &BItemIconControl::clicked, this, &BItemLikeDualControl::onHeartClicked);
    connect(mDislike, &BItemIconControl::clicked, this, &BItemLikeDualControl::onDislikeClicked);
    BItemLikeDualControl::showState();
}

void BItemLikeDualControl::refreshIconState()
{
    mHeart->refreshIconState();
    mDislike->refreshIconState();
}

void BItemLikeDualControl::updateButtons()
{
    mHeart->update();
    mDislike->update();
    update();
}

void BItemLikeDualControl::onHeartClicked(VXExploreKey, int)
{
    requestToggle(mItem, BrowserItemUserFlagLike);
}

void BItemLikeDualControl::onDislikeClicked(VXExploreKey, int)
{
    requestToggle(mItem, BrowserItemUserFlagDislike);
}

void BItemLikeDualControl::showState()
{
    mHeart->setIconCode(mItem->iconCodeFor(isLiked() ? LikeOnDark : UnlikeOnDark));
    mDislike->setIconCode(mItem->iconCodeFor(isDisliked() ? DislikeOnDark : DislikeOffDark));
}

BItemLikeDualControl2::BItemLikeDualControl2(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , BItem(inItem)
    , mHeart(addButton<BItemTextButton>(inItem, this, "BItemLikeDualControl2::mHeart"))
    , mDislike(addButton<BItemTextButton>(inItem, this, "BItemLikeDualControl2::mDislike"))
{
    setAcceptedMouseButtons(Qt::LeftButton);

    for (BItemTextButton* button : {mHeart, mDislike}) {
        button->setButtonFont(VeskFont::largeFont());
        button->setColor(BItemColor::foregroundOf(inItem->cellStyle()));
    }
    connect(mHeart, &BItemTextButton::clicked, this, &BItemLikeDualControl2::onHeartClicked);
    connect(mDislike, &BItemTextButton::clicked, this, &BItemLikeDualControl2::onDislikeClicked);
    BItemLikeDualControl2::showState();
}

void BItemLikeDualControl2::updateButtons()
{
    mHeart->update();
    mDislike->update();
    update();
}

void BItemLikeDualControl2::onHeartClicked()
{
    requestToggle(mItem, BrowserItemUserFlagLike);
}

void BItemLikeDualControl2::onDislikeClicked()
{
    requestToggle(mItem, BrowserItemUserFlagDislike);
}

void BItemLikeDualControl2::showState()
{
    // The cross is there in both states, heavier when disliked, whereas BItemLikeControl2 shows a
    // cross only on a disliked photo.
    mHeart->setText(isLiked() ? BItemTextButton::kGlyphHeart : BItemTextButton::kGlyphHeartOutline);
    mDislike->setText(isDisliked() ? BItemTextButton::kGlyphCrossHeavy : BItemTextButton::kGlyphCross);
}
