/*
 * Shows one of the cell's badge images and reports a left click on it with the cell's key and a
 * stored value. The image is not kept but fetched from the cell by its code whenever it is
 * measured or painted, so a change of code is all it takes to change the picture.
 */
#include <vxwidgets/cells/elements/BItemIconControl.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

/// The room around the image, in its own pixels.
constexpr QSizeF kMargin(1, 1);

} // namespace

BItemIconControl::BItemIconControl(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , BItem(inItem)
{
    setObjectName(QStringLiteral("BItemIconControl"));
    setAcceptedMouseButtons(Qt::LeftButton);
}

void BItemIconControl::setIconCode(BrowserIconCode inCode)
{
    if (inCode == mIconCode)
        return;

    // Has to be measured before the code changes, because image() goes by mIconCode.
    const QSize previousSize = image().size();
    mIconCode = inCode;
    if (const QSize imageSize = image().size(); imageSize != previousSize) {
        updateGeometry();
        if (!imageSize.isEmpty())
            resize(imageSize);
    }
    update();
}

void BItemIconControl::refreshIconState()
{
    setIconCode(mItem->iconCodeFor(mIconCode));
}

QImage BItemIconControl::image() const
{
    return mIconCode == BrowserIconCode::None ? QImage() : mItem->getBadgeIcon(mIconCode);
}

QSizeF BItemIconControl::sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint) const
{
    // Without an icon there is nothing to measure, and the caller's constraint is handed back.
    if (mIconCode == BrowserIconCode::None || inWhich > Qt::MaximumSize)
        return inConstraint;
    // Minimum, preferred and maximum are the same, which fixes the size. An image 32 pixels wide
    // at ratio 2 gives (32 + 2) / 2 = 17.
    return (image().size() + 2 * kMargin) / VXWidgetsGetDevicePixelRatio();
}

void BItemIconControl::paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    VXDpiUtils::configureQPainterForDpi(ioPainter);
    alignToDevicePixels(ioPainter);
    if (const QImage icon = image(); !icon.isNull()) {
        const QSizeF natural = QSizeF(icon.size()) / VXWidgetsGetDevicePixelRatio();
        // The image shrinks to a control that is smaller, but is not enlarged for a bigger one.
        ioPainter->drawImage(QRectF(QPointF(), natural.boundedTo(size())), icon);
    }
    paintDebugOutline(ioPainter, size());
}

void BItemIconControl::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // Without this the scene would not make the control its mouse grabber, and the release that
    // emits clicked() would go elsewhere.
    inEvent->accept();
}

void BItemIconControl::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    inEvent->accept();
    Q_EMIT clicked(mItem->getCacheKey(), mValue);
}

BItemIconControlWTooltip::BItemIconControlWTooltip(BrowserItem* inItem, QGraphicsItem* inParent,
                                                   const QString& inToolTip)
    : BItemIconControl(inItem, inParent)
    , mToolTip(inToolTip)
{
}
