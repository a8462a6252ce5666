// What the controller shows over the grid: the cells' delayed tool tips, and the host's message.

#include <vxwidgets/browser/controller/VeskBrowserController.h>

#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/VXWidgetsStrings.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QBuffer>
#include <QGraphicsProxyWidget>
#include <QToolTip>

namespace {

// Milliseconds between the last accepted request and the moment the timer runs out.
constexpr int kToolTipDelay = 800;
// Qt reads 100 for PNG as hardly any compression: a bigger string, quickly encoded. The pixels are
// the same at any value.
constexpr int kPngQuality = 100;

/// Null for anything but a readable photo of the catalogue.
QImage histogramOf(const VXExploreKey& inKey)
{
    const auto service = VXRef<VXExploreService>::adopt(VXExploreService::sharedInstanceAddRef());
    VXRef<VXExploreBaseItem> item;
    if (service)
        service->readCopy(inKey, 0, *item.out());
    // The cast turns a null item into a null photo, so a failed read and an item of another kind
    // both end in the empty image.
    const auto* photo = dynamic_cast<const VXExplorePhoto*>(item.get());
    if (!photo)
        return {};

    // Held until the return expression has made the image, because locals are destroyed after
    // that.
    const VXExploreItemLocker lock(photo);
    VXExplorePhotoHistogram histogram;
    return photo->getHistogram(histogram) == kVXSuccess ? histogram.makeImage() : QImage();
}

QString asInlineImage(const QImage& inImage)
{
    // QImage::save() opens the buffer by itself.
    QBuffer png;
    inImage.save(&png, "PNG", kPngQuality);
    return QStringLiteral("<img src='data:image/png;base64, %0'>").arg(QString::fromLatin1(png.data().toBase64()));
}

} // namespace

// A request waits in mToolTip while the timer runs. Once shown, its text is empty but its holds
// flag remains; once called off, the timer is idle and the text is still there. The branches below
// tell these cases apart, so the two must stay in step.
void VeskBrowserController::setTooltipItem(const QString& inText, QPoint inGlobalPosition, bool inHold, bool inForce)
{
    if (mShuttingDown || (!mActive && !inForce))
        return;

    if (inText.isEmpty() || inGlobalPosition.isNull()) {
        mTooltipTimer.stop();
        QToolTip::hideText();
        mToolTip = {};
        return;
    }

    PendingToolTip request{VXWidgetsPlainToolTip(inText), inGlobalPosition, inHold};
    // A visible tip that holds swallows the request that hides it. One that doesn't hold gives way
    // to the new request, after the usual delay.
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
        if (mToolTip.holds)
            return;
    } else if (!mTooltipTimer.isActive() && !mToolTip.text.isEmpty()) {
        // A click or a scroll has called the last tool tip off. Only a request for the same text brings it back.
        if (request.text != mToolTip.text) {
            mToolTip = {};
            return;
        }
        // The flag of the tip that was called off counts here, not the one just passed in.
        request.holds = mToolTip.holds;
    }
    mToolTip = std::move(request);
    // Starting anew pushes the end back: requests at 0 and 500 ms let the timer run out at 1300
    // ms.
    mTooltipTimer.start(kToolTipDelay);
}

void VeskBrowserController::showItemTooltip()
{
    // Emptying the text marks the tip as shown for setTooltipItem(). The holds flag is left in
    // place, since the next request has to see it.
    QToolTip::showText(std::exchange(mToolTip.position, {}), std::exchange(mToolTip.text, {}));
}

// Swaps the text only, so position, flag and a running timer stay as they are. Without a histogram
// the earlier text remains.
void VeskBrowserController::showTooltipHistogram()
{
    const BrowserItem* cell = getItemAtPosition(mView->viewport()->mapFromGlobal(QCursor::pos()));
    if (const QImage histogram = cell ? histogramOf(cell->getCacheKey()) : QImage(); !histogram.isNull())
        mToolTip.text = asInlineImage(histogram);
}

void VeskBrowserController::setMessage(const QString& inText)
{
    if (inText.isEmpty())
        return hideMessage();

    if (!mMessageLabel) {
        mMessageLabel = new VeskLabel;
        mMessageLabel->setTextFormat(Qt::PlainText);
        mMessageLabel->setAlignment(Qt::AlignCenter);
        mMessageLabel->setFixedSize(mView->size());
        mMessageLabel->setFont(VeskFont::extraLargeFont());
        // Above the cells that are placed later, too.
        scene()->addWidget(mMessageLabel)->setZValue(1);
    }
    mMessageLabel->setText(inText);
}

// Qt ties an embedded widget to its proxy, so deleting the label also removes the proxy that
// addWidget() put into the scene.
void VeskBrowserController::hideMessage()
{
    delete mMessageLabel;
}
