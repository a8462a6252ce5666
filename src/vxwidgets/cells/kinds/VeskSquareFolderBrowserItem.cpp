/*
 * Paints a folder or album cell in layers: a preview or plain background, then the overlay image,
 * then the backdrop of the name bar. The preview is requested from the model at each paint, while
 * the overlay is kept scaled and placed by updateOverlay(). That method runs again after a change
 * of type, style or size, since its result depends on the cell's size and on the height of the
 * name bar. init() creates the bar and the name, which the other methods use without a check.
 */
#include <vxwidgets/cells/kinds/VeskSquareFolderBrowserItem.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/BItemText.h>
#include <vxwidgets/cells/elements/BItemWidget.h>
#include <vxwidgets/cells/theme/VeskBrowserThemeFactory.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QGraphicsLinearLayout>
#include <QPainter>

namespace {

constexpr QSize kPreviewInset(12, 12);
constexpr QSize kLargestPreview(1268, 1268);
constexpr int kOverlayMargin = 10;
constexpr int kOverlayLift = 5;
/// Of the room above the name bar.
constexpr double kOverlayShare = 0.5 / 1.8;

/// Negative for a size that has no fixed height.
int nameBarHeight(VeskBrowserTheme::Size inSize)
{
    // Both divisions drop the remainder: a modifier of 3 makes a large bar 27 high, but leaves a
    // small one at 20.
    const int largerText = VeskFont::userSelectedFontPointSizeModifier();
    switch (inSize) {
    case VeskBrowserTheme::Size::Large:
        return 26 + largerText / 2;
    case VeskBrowserTheme::Size::Small:
        return 20 + largerText / 4;
    }
    return -1;
}

} // namespace

void VeskSquareFolderBrowserItem::init(VeskBrowserModelItem*)
{
    fillToEdges();

    mImageArea = new BItemWidget;
    // This area only takes up room in the layout. The flag tells Qt not to call its paint
    // function, as the picture is drawn by the cell's own paint().
    mImageArea->setFlag(QGraphicsItem::ItemHasNoContents);
    mImageArea->setMinimumSize(80, 65);
    mImageArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addPart(mImageArea);

    mNameBar = addBar(VeskCellBar::Edge::Bottom);
    mNameBar->makeRow(0, {2, 4, 2, 4});
    mName = makeControl<BItemText>(mNameBar);
    mNameBar->append(mName);
}

bool VeskSquareFolderBrowserItem::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme*,
                                               ExploreItemType inType)
{
    return inMode == VKGVMode::Photos
           && (inType == kExploreItemFolder || inType == kExploreItemAlbum || inType == kExploreItemSmartAlbum);
}

// The model may have another overlay for the new type, so it is fetched again. The type itself is
// not needed here.
void VeskSquareFolderBrowserItem::setExploreItemType(ExploreItemType)
{
    updateOverlay();
}

void VeskSquareFolderBrowserItem::refreshCellStyle(VeskBrowserTheme* inTheme)
{
    const int height = nameBarHeight(inTheme->size());
    // Must precede updateOverlay(), which subtracts the bar's preferred height to find the room
    // for the overlay.
    mNameBar->setHeightRange(height, height);
    mName->setFont(VeskBrowserThemeFactory::getFont(inTheme->size(), false));
    mName->setTextColor(BItemColor::foregroundOf(inTheme));
    mName->setDrawDebugOutline(mBrowserItem->drawDebugOutline());
    updateOverlay();
}

void VeskSquareFolderBrowserItem::setMetadata(const BItemMetadataParams& inMetadata)
{
    mName->setLabelColor(inMetadata.colorName);
}

void VeskSquareFolderBrowserItem::updateControlVisibility(bool)
{
    // The bar holds nothing but the name, so it stays for as long as the name has room: the cell's tiny mode is the
    // width below which a photo's controls no longer fit, and a cell of a dense grid is narrower than that.
    mNameBar->setDocked(mName->hasRoom());
}

void VeskSquareFolderBrowserItem::updateText(bool inElideNow)
{
    mName->showLabel(VeskBrowserLabelType::Name, inElideNow);
}

void VeskSquareFolderBrowserItem::updatePix()
{
    mBrowserItem->update();
}

void VeskSquareFolderBrowserItem::resized(const QSizeF& inSize)
{
    mImageArea->setMaximumWidth(inSize.width());
    mNameBar->row()->setMaximumWidth(inSize.width());
    updateOverlay();
}

void VeskSquareFolderBrowserItem::updateOverlay()
{
    // For a cell of 200 by 200, a bar of 30 and a pixel ratio of 2, room is 160 and height is 88
    // device pixels. A square source then covers 44 by 44 in cell coordinates, with its top left
    // corner at (146, 111).
    const QSize cell = cellSize();
    const qreal ratio = VXDpiUtils::devicePixelRatioF();
    const int room = cell.height() - int(mNameBar->effectiveSizeHint(Qt::PreferredSize).height()) - kOverlayMargin;
    const int height = int(room * kOverlayShare * ratio);

    // A cell too low for its bar and the margin gives a height of zero or less, and the model is
    // not asked at all.
    const QImage source = model() && height > 0 ? model()->overlayForItem(key()) : QImage();
    // Smooth scaling is costly, so it is repeated only for another source image or another height.
    // Copies that share their pixels have the same cacheKey(), so a model that returns the same
    // image again causes no work.
    if (source.isNull())
        mOverlay = {};
    else if (source.cacheKey() != mOverlaySourceKey || mOverlay.height() != height)
        mOverlay = source.scaledToHeight(height, Qt::SmoothTransformation);
    mOverlaySourceKey = source.cacheKey();

    // Back from device pixels to cell coordinates. The image itself keeps its full resolution, and
    // drawImage() fits it into this rectangle.
    const QSize size(int(mOverlay.width() / ratio), int(mOverlay.height() / ratio));
    mOverlayRect = {QPoint(cell.width() - size.width() - kOverlayMargin, room - size.height() - kOverlayLift), size};
}

QImage VeskSquareFolderBrowserItem::preview(const QSize& inCellSize) const
{
    // An empty image makes paint() fill the cell with the theme's background instead.
    if (!model() || !theme()->showFolderPreviews())
        return {};

    const QSize size = BItemPixmap::fitSize(kLargestPreview, inCellSize - kPreviewInset);
    return model()->previewForFolder(key(), controller()->renderContext(), VeskCroppedPicture::requestSize(size), 0);
}

void VeskSquareFolderBrowserItem::paint(QPainter* ioPainter)
{
    if (!key().isValid())
        return;

    const QSize size = cellSize();
    if (const QImage picture = preview(size); picture.isNull())
        ioPainter->fillRect(QRect(QPoint(), size), theme()->backgroundColor());
    else
        mPicture.paint(ioPainter, picture, size);

    if (!mOverlay.isNull())
        ioPainter->drawImage(mOverlayRect, mOverlay);
    paintBarBackdrop(ioPainter, mNameBar);
}
