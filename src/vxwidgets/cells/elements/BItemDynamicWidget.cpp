/*
 * Builds the controls of one label slot for a label type and hands values, style and options to
 * those that exist. configure() has to come first, because the controls are made with the cell
 * that it stores; initialize() then builds them, and setStyle() and setMetadata() fill them in.
 * Which control pointers are set tells the other methods what kind of slot this is: stars with a
 * label, a like button, a text or nothing. What shows depends on the visible type, the photo's
 * value and whether the cell is hovered or selected.
 */
#include <vxwidgets/cells/elements/BItemDynamicWidget.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/elements/BItemLabelControl2.h>
#include <vxwidgets/cells/elements/BItemLayout_p.h>
#include <vxwidgets/cells/elements/BItemLikeControls.h>
#include <vxwidgets/cells/elements/BItemRatingControl.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/cells/theme/VeskBrowserThemeFactory.h>

#include <QGraphicsSceneHoverEvent>
#include <QWidget>

#include <algorithm>

namespace {

using VisibleType = VeskBrowserTheme::VisibleType;

constexpr int kGapAfterStars = 5;

// A control also counts as hidden while an item above it is hidden, because
// QGraphicsItem::isVisible() takes its parents into account.
bool isShown(const QGraphicsWidget* inControl)
{
    return inControl && inControl->isVisible();
}

} // namespace

BItemDynamicWidget::BItemDynamicWidget()
    : mLayout(BItemLayout::makeTightRow(this))
{
    setFlag(ItemHasNoContents);
    // A layout that is no taller than its controls would stick to the top of the slot.
    mLayout->setMaximumHeight(QWIDGETSIZE_MAX);
}

void BItemDynamicWidget::initialize(VeskBrowserLabelType inLabelType, VisibleType inVisibleType)
{
    // Taken over even if the controls are kept; it has no effect on them until
    // updateControlVisibility() runs.
    mVisibleType = inVisibleType;
    // mLabelType starts as Name, so without mBuilt a first call with Name would return here and
    // leave the slot without its text.
    if (mBuilt && inLabelType == mLabelType)
        return;

    tearDown();
    mLabelType = inLabelType;
    build();
    mBuilt = true;
}

// New controls get the stored label options, alignment and debug outline here, but no rating,
// label or like state. After a change of type, setMetadata() has to supply those again.
void BItemDynamicWidget::build()
{
    switch (mLabelType) {
    case VeskBrowserLabelType::None:
        break;
    case VeskBrowserLabelType::Rating:
        append(mRating = new BItemRatingControl(mItem));
        append(mSpacer = new BItemWidget);
        mSpacer->setFlag(ItemHasNoContents);
        mSpacer->setMinimumWidth(kGapAfterStars);
        mSpacer->setMaximumWidth(kGapAfterStars);
        append(mLabelControl = new BItemLabelControl2(mItem));
        mLabelControl->setLabelOptions(mLabelOptions);
        break;
    case VeskBrowserLabelType::Like:
        append(mLike = new BItemLikeControl2(mItem));
        break;
    // Every other type is a text, which differs only in what showLabel() is asked for and in the
    // tool tip setting for names.
    default:
        append(mText = new BItemText(mItem));
        mText->setElideToolTip(mLabelType == VeskBrowserLabelType::Name);
        mText->setAlignment(mAlignOptions);
        updateLabels(true);
        break;
    }
    setDrawDebugOutline(mItem->drawDebugOutline());
}

// The pointers must become null along with the deletion, since the other methods test them to
// learn what the slot holds, and build() sets only those of the new type.
void BItemDynamicWidget::tearDown()
{
    // A widget that is deleted leaves its layout.
    delete std::exchange(mSpacer, nullptr);
    delete std::exchange(mRating, nullptr);
    delete std::exchange(mLike, nullptr);
    delete std::exchange(mLabelControl, nullptr);
    delete std::exchange(mText, nullptr);
}

void BItemDynamicWidget::append(QGraphicsWidget* inControl)
{
    BItemLayout::append(mLayout, inControl, Qt::AlignVCenter);
}

void BItemDynamicWidget::setStyle(VeskBrowserTheme* inTheme)
{
    setTextColor(BItemColor::foregroundOf(inTheme));
    setFonts(VeskBrowserThemeFactory::getFont(inTheme->size(), true),
             VeskBrowserThemeFactory::getFont(inTheme->size(), false));
    // Lays the controls out at once, as the new fonts may have changed their sizes.
    mLayout->activate();
}

void BItemDynamicWidget::setTextColor(const BItemColor& inColor)
{
    // The stars and the label control are built and deleted together, so one test covers both,
    // here and in the methods below.
    if (mRating) {
        mRating->setColor(inColor);
        mLabelControl->setColor(inColor);
        // A label has a colour of its own.
        if (!mLabelControl->label().isEmpty())
            mLabelControl->setLabel(mLabelControl->label());
    }
    if (mLike)
        mLike->setColor(inColor);
    if (mText)
        mText->setTextColor(inColor);
}

void BItemDynamicWidget::setFonts(const QFont& inGlyphFont, const QFont& inTextFont)
{
    if (mRating) {
        mRating->setButtonFont(inGlyphFont);
        mLabelControl->setButtonFont(inGlyphFont);
    }
    if (mLike)
        mLike->setButtonFont(inGlyphFont);
    if (mText)
        mText->setFont(inTextFont);
}

void BItemDynamicWidget::setDrawDebugOutline(bool inOn)
{
    for (BItem* control : std::initializer_list<BItem*>{mRating, mLike, mLabelControl, mText}) {
        if (control)
            control->setDrawDebugOutline(inOn);
    }
}

void BItemDynamicWidget::setLabelOptions(const BItemLabelOptions& inProvider)
{
    mLabelOptions = inProvider;
    if (mLabelControl)
        mLabelControl->setLabelOptions(inProvider);
}

void BItemDynamicWidget::setMetadata(const BItemMetadataParams& inParams)
{
    showValues(inParams.rating, inParams.userFlag, inParams.label);
    updateLabels(true);
}

void BItemDynamicWidget::clearMetadata()
{
    // A text keeps its last words here; only setMetadata() and updateLabels() fetch them again.
    showValues(0, BItemMetadataParams::kNotSet, {});
}

void BItemDynamicWidget::showValues(int inRating, int inUserFlag, const QVariant& inLabel)
{
    if (mRating) {
        mRating->setRating(inRating);
        mLabelControl->setLabel(inLabel.toString());
    }
    if (mLike)
        mLike->setState(inUserFlag);
}

void BItemDynamicWidget::updateLabels(bool inElideNow)
{
    if (!mText)
        return;
    mText->showLabel(mLabelType, inElideNow);
    mLayout->activate();
}

bool BItemDynamicWidget::isVisible() const
{
    return mVisibleType == VisibleType::Always || isShown(mRating) || isShown(mLabelControl) || isShown(mLike)
           || isShown(mText);
}

bool BItemDynamicWidget::isMetadataVisible() const
{
    return mVisibleType == VisibleType::Always || hasValue();
}

// Zero stars with a label still count as a value, while zero stars without one do not. A like
// button has none if its state is either unset or explicitly no flag. For a text the result is
// false.
bool BItemDynamicWidget::hasValue() const
{
    if (mRating)
        return mRating->rating() > 0 || !mLabelControl->label().isEmpty();
    return mLike && mLike->state() != BrowserItemUserFlagNone && mLike->state() != BItemMetadataParams::kNotSet;
}

bool BItemDynamicWidget::isCellActive() const
{
    return mItem->hovering() || mItem->selected();
}

bool BItemDynamicWidget::showsText() const
{
    return mVisibleType == VisibleType::AtRest || mVisibleType == VisibleType::Always || isCellActive();
}

// In tiny mode the controls stay as they are. Otherwise, an unrated photo without a label shows
// its stars only while the cell is hovered or selected, and a photo with three stars shows them at
// rest too, both only if inAllow is true.
void BItemDynamicWidget::updateControlVisibility(bool, bool inAllow)
{
    if (!mItem || mItem->isTinyMode())
        return;

    if (mRating) {
        const bool show = inAllow && (hasValue() || isCellActive());
        mRating->setVisible(show);
        mLabelControl->setVisible(show);
    }
    // Unlike the stars, a like button in a slot of type Always shows even without a value and at
    // rest.
    if (mLike)
        mLike->setVisible(inAllow && (isMetadataVisible() || isCellActive()));
    if (mText)
        mText->setVisible(showsText());
    mLayout->activate();
}

bool BItemDynamicWidget::hoverEnter(QGraphicsSceneHoverEvent* inEvent)
{
    if (!mText || mItem->controller()->isUserScrolling())
        return false;
    mText->offerToolTip(inEvent->screenPos());
    mText->setShowText(showsText());
    return true;
}

bool BItemDynamicWidget::ignoreMouseClick(const QPoint& inScenePos) const
{
    // The text is left out, so a click on it is not claimed for the slot. Each position is mapped
    // first because contains() expects the control's own coordinates.
    const std::initializer_list<const QGraphicsWidget*> controls{mRating, mLike, mLabelControl};
    return std::ranges::any_of(controls, [&](const QGraphicsWidget* inControl) {
        return isShown(inControl) && inControl->contains(inControl->mapFromScene(inScenePos));
    });
}

QSizeF BItemDynamicWidget::sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint) const
{
    // A text sets the size of the slot by itself; for the other kinds the base class asks the
    // layout.
    return mText ? mText->sizeHint(inWhich, inConstraint) : QGraphicsWidget::sizeHint(inWhich, inConstraint);
}
