/*
 * Keeps a host's badges sorted by code, paints them leftwards from the bottom right corner of a
 * rectangle and finds the one under the pointer. Painting takes each image from the host and
 * records where it was drawn; hovering tests those records and has the host show the tooltip. So a
 * badge can be hit only once it has been painted, and by positions in the painter's coordinates.
 */
#include <vxwidgets/cells/VeskBadgeDecorator.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QPainter>

#include <algorithm>

namespace {

using enum BrowserIconCode;

// The first code ends up rightmost. A badge whose code is not listed is kept but not painted.
constexpr BrowserIconCode kRightToLeft[] = {NoiseReduction,  OriginalAvailable, CloudProxy,     Video,
                                            EmbeddedPreview, RawAndJpeg,        Version,        Edited,
                                            LayeredPhoto,    SmartPhoto,        ForeignSettings};

} // namespace

IVeskBadgeHost::~IVeskBadgeHost() = default;

VeskBadgeDecorator::VeskBadgeDecorator(IVeskBadgeHost* inHost)
    : mHost(inHost)
{
}

void VeskBadgeDecorator::addBadge(BrowserIconCode inCode, QString inToolTip)
{
    // Keeps codes unique, so adding a code again replaces its tooltip. The new badge starts with
    // an empty rectangle.
    removeBadge(inCode);
    mBadges.insert(std::ranges::lower_bound(mBadges, inCode, {}, &Badge::code), {inCode, std::move(inToolTip), {}});
}

void VeskBadgeDecorator::removeBadge(BrowserIconCode inCode)
{
    std::erase_if(mBadges, [inCode](const Badge& inBadge) { return inBadge.code == inCode; });
}

void VeskBadgeDecorator::paintBadge(QPainter* ioPainter, QRectF inRect)
{
    if (mBadges.empty() || !mHost)
        return;

    const int ratio = VXWidgetsGetDevicePixelRatio();
    qreal right = inRect.right();
    for (const BrowserIconCode code : kRightToLeft) {
        Badge* badge = find(code);
        // A smart photo is a layered one, too; one badge says it all.
        if (!badge || (code == LayeredPhoto && find(SmartPhoto)))
            continue;

        const QImage image = mHost->getBadgeIcon(code);
        // Turns the image's pixels into painter units: at a ratio of 2, an image 32 wide takes 16.
        const QSize size(image.width() / ratio, image.height() / ratio);
        right -= size.width();
        badge->paintedRect = QRectF(QPointF(right, inRect.bottom() - size.height()), size);
        ioPainter->drawImage(badge->paintedRect, image);
    }
}

bool VeskBadgeDecorator::onBadgeHover(QPointF inPos, QPointF inScreenPos)
{
    const auto hit =
        std::ranges::find_if(mBadges, [inPos](const Badge& inBadge) { return inBadge.paintedRect.contains(inPos); });
    if (hit == mBadges.end())
        return false;

    mHost->doShowBadgeTooltip(hit->toolTip, inScreenPos, true);
    return true;
}

VeskBadgeDecorator::Badge* VeskBadgeDecorator::find(BrowserIconCode inCode)
{
    const auto found = std::ranges::find(mBadges, inCode, &Badge::code);
    return found == mBadges.end() ? nullptr : &*found;
}
