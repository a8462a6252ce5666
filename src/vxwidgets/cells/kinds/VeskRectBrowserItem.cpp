/*
 * Shows a photo fitted between two bars, with an optional check box in the picture's corner, on a
 * background it paints itself. init must run before the methods that reach for mThumbnail, as they
 * do not test it for null. setMetadata passes badges and picture state to the thumbnail and keeps
 * the checked and stack flags, while onMetadataModified keeps the tint; paint reads the stack flag
 * and the tint. The check box can come and go, so mChecked holds its state apart from it.
 */
#include <vxwidgets/cells/kinds/VeskRectBrowserItem.h>

#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/theme/VeskColorLabelColors.h>

#include <QGraphicsLinearLayout>
#include <QPainter>

namespace {

constexpr double kTintOpacity = 0.2;

} // namespace

VeskRectBrowserItem::VeskRectBrowserItem(BrowserItem* inCell, QGraphicsLinearLayout* inLayout)
    : VeskMetadataCellKind(inCell, inLayout,
                           {.smallTopMinimum = 14, .smallTopMaximum = 18, .smallBottom = 18, .coverPicture = false})
{
    // paint fills the whole cell and calls paintBackground itself when its fill is translucent.
    mCoversBackground = true;
}

void VeskRectBrowserItem::init(VeskBrowserModelItem*)
{
    fillToEdges();
    mLayout->setSpacing(0);

    addTopBar();
    mThumbnail = addThumbnail(1500);
    mThumbnail->setDrawSelection(true);
    mThumbnail->setPixRectChangedCallback([this] { placeCheckBox(); });
    addBottomBar();
}

bool VeskRectBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                       ExploreItemType inType)
{
    return inMode == VKGVMode::Photos && inTheme->implementation() == VeskBrowserCellStyle::Rectangle
           && inTheme->fittingType() == VeskBrowserTheme::FittingType::Fit && isPhotoLike(inType);
}

void VeskRectBrowserItem::refreshCellStyle(VeskBrowserTheme* inTheme)
{
    VeskMetadataCellKind::refreshCellStyle(inTheme);
    mThumbnail->setShowBadges(badgesEnabled());
    mThumbnail->setDrawDebugOutline(mBrowserItem->drawDebugOutline());
}

void VeskRectBrowserItem::setBadgesEnabled(bool inEnabled)
{
    VeskMetadataCellKind::setBadgesEnabled(inEnabled);
    mThumbnail->setShowBadges(inEnabled);
    mThumbnail->update();
}

void VeskRectBrowserItem::setCheckboxEnabled(bool inEnabled)
{
    if (!inEnabled) {
        // mCheckBox is null before the old box goes, so nothing reached during the deletion can
        // use it.
        delete std::exchange(mCheckBox, nullptr);
    } else if (!mCheckBox) {
        mCheckBox = makeControl<BItemIconControl>(mThumbnail);
        connect(mCheckBox, &BItemIconControl::clicked, this, &VeskRectBrowserItem::toggleChecked);
        // A new box takes over the state that was kept while there was none.
        showChecked(mChecked);
        placeCheckBox();
    }
}

void VeskRectBrowserItem::showChecked(bool inChecked)
{
    mChecked = inChecked;
    if (!mCheckBox)
        return;
    mCheckBox->setValue(inChecked);
    mCheckBox->setIconCode(
        mBrowserItem->iconCodeFor(inChecked ? BrowserIconCode::CheckMarkOn : BrowserIconCode::CheckMarkOff));
}

void VeskRectBrowserItem::toggleChecked(const VXExploreKey& inKey)
{
    if (const VXRef handler{mBrowserItem->getEditHandler()}) {
        // Flips mChecked first, because the handler is passed the new value: from false, it gets
        // true.
        showChecked(!mChecked);
        handler->setChecked({inKey}, mChecked);
    }
}

void VeskRectBrowserItem::placeCheckBox()
{
    if (!mCheckBox)
        return;
    const QRectF picture = mThumbnail->pixmapRect();
    // These are the thumbnail's coordinates: a picture that ends at 180 and a box 16 wide give x =
    // 164. Without a picture the box is hidden.
    mCheckBox->setPos(picture.right() - mCheckBox->size().width(), picture.top());
    mCheckBox->setVisible(!picture.isEmpty());
}

void VeskRectBrowserItem::clearMetadata()
{
    VeskMetadataCellKind::clearMetadata();
    mThumbnail->clearBadges();
    showChecked(false);
    placeCheckBox();
}

void VeskRectBrowserItem::setMetadata(const BItemMetadataParams& inMetadata)
{
    VeskMetadataCellKind::setMetadata(inMetadata);
    showChecked(inMetadata.checked);
    mInExpandedStack = isInExpandedStack(inMetadata);

    using enum BrowserIconCode;
    mThumbnail->clearBadges();
    showPictureState(mThumbnail, inMetadata);
    addBadges(*mThumbnail, inMetadata,
              {ForeignSettings, Video, Edited, Version, CloudProxy, RawAndJpeg, SmartPhoto, LayeredPhoto,
               OriginalAvailable, NoiseReduction, EmbeddedPreview});
}

void VeskRectBrowserItem::onMetadataModified(const QString& inColorLabel)
{
    // "None", or a name with no colour in the table, leaves mTint invalid, which paint takes as no
    // tint.
    mTint = inColorLabel == u"None" ? QColor() : VeskColorLabelColors::checkedColors().value(inColorLabel);
    // A solid colour comes down from alpha 255 to 51, so the fill beneath still shows.
    if (mTint.isValid())
        mTint.setAlpha(int(mTint.alpha() * kTintOpacity));
}

void VeskRectBrowserItem::updatePix()
{
    mThumbnail->update();
}

void VeskRectBrowserItem::resized(const QSizeF& inSize)
{
    mBottomBar->row()->setMaximumWidth(inSize.width());
    mThumbnail->setMaximumSize(inSize - QSizeF(2, 2));
    // The old rectangle belongs to the old size, and placeCheckBox reads it next.
    mThumbnail->clearPixmapRect();
    placeCheckBox();
}

void VeskRectBrowserItem::paint(QPainter* ioPainter)
{
    const QRectF cell = mBrowserItem->rect();
    const QColor fill = mInExpandedStack ? theme()->expandedStackBackgroundColor() : theme()->backgroundColor();
    // The cell's background has to be down before a translucent fill goes over it; an opaque fill
    // would hide it.
    if (fill.alpha() < 255)
        mBrowserItem->paintBackground(ioPainter);
    ioPainter->fillRect(cell, fill);
    if (mTint.isValid() && theme()->tintWithColorLabels())
        ioPainter->fillRect(cell, mTint);
}

bool VeskRectBrowserItem::ignoreMouseClick(const QPoint& inScenePos)
{
    return VeskMetadataCellKind::ignoreMouseClick(inScenePos)
           || mThumbnail->stackRect().contains(mThumbnail->mapFromScene(inScenePos));
}

bool VeskRectBrowserItem::cullRejectHit(const QPointF& inScenePos)
{
    return mThumbnail->cullRejectHit(mThumbnail->mapFromScene(inScenePos));
}
