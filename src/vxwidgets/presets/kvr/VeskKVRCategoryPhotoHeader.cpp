/*
 * Paints the header in one pass and takes clicks on the places that the paint has laid out.
 * paintEvent() works out where the arrow, the name and the quick-view icon stand and stores their
 * rectangles; the mouse handlers test the pointer against them. Before the first paint the
 * rectangles are empty and no click hits. A change of name, hover or icon repaints at once, which
 * also renews the rectangles in use. The picture passes through two caches, the source's image and
 * a copy scaled to the widget.
 */
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/presets/kvr/IKVRCategoryPhotoHeader.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>

#include <QMouseEvent>
#include <QPainterPath>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

struct VeskKVRCategoryPhotoHeader::Form
{
    QVBoxLayout* verticalLayout = nullptr;
};

VeskKVRCategoryPhotoHeader::VeskKVRCategoryPhotoHeader(QWidget* inParent)
    : QFrame(inParent)
    , ui(std::make_unique<Form>())
    , mQvbImage(VXWidgetsLoadImage(":/VXWidgets/ToolButtons/QVB.png"))
{
    using namespace Forms;
    setDefaultName(this, "VeskKVRCategoryPhotoHeader");
    resize(237, 124);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumSize(0, 124);
    Column{name("verticalLayout"), margins(0, 0, 7, 0), store(ui->verticalLayout)}.attachTo(this);
    setWindowTitle(tr("Form"));
    QMetaObject::connectSlotsByName(this);
    // Without tracking, moves arrive just while a button is held, and the arrow would not light up
    // under a passing pointer.
    setMouseTracking(true);
}

// Defaulted here, where Form is complete: std::unique_ptr<Form> cannot delete a type that is
// merely declared.
VeskKVRCategoryPhotoHeader::~VeskKVRCategoryPhotoHeader() = default;

void VeskKVRCategoryPhotoHeader::setCategoryName(const QString& inName)
{
    if (inName == mCategoryName)
        return;
    mCategoryName = inName;
    repaint();
}

void VeskKVRCategoryPhotoHeader::showQvbButton(bool inShow)
{
    if (inShow == mShowQvbButton)
        return;
    mShowQvbButton = inShow;
    repaint();
}

void VeskKVRCategoryPhotoHeader::clearImage()
{
    // Both images go together. paintPicture() checks the scaled copy's size, not which picture it
    // came from, so a copy left behind would be drawn in place of the new picture.
    mHeaderImage = QImage();
    mScaledImage = QImage();
    mScaledFor = QSize();
    update();
}

void VeskKVRCategoryPhotoHeader::paintPicture(QPainter& ioPainter)
{
    // A null result is not remembered: the source is asked again at each paint until it gives a
    // picture. After that a resize scales the kept picture and does not ask again.
    if (mHeaderImage.isNull() && mHeaderImageSource)
        mHeaderImage = mHeaderImageSource->headerImage(size());
    if (mHeaderImage.isNull())
        return;

    // Scaling a picture of a thousand pixels smoothly is the costly part of a paint: keep it for the size.
    if (mScaledFor != size() || mScaledImage.isNull()) {
        mScaledImage = mHeaderImage.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        mScaledFor = size();
    }
    // The scaled picture covers the widget and may overhang it; the overhang is cut evenly from
    // both sides. At 237 x 124, a 1000 x 500 picture scales to 248 x 124 and is drawn from x = 5.
    // A square one scales to 237 x 237 and is drawn from y = 56, 124 high.
    const QRect target = rect();
    QRect source = mScaledImage.rect();
    if (mHeaderImage.width() == mHeaderImage.height()) {
        if (mScaledImage.height() > height())
            source = QRect(0, (mScaledImage.height() - height()) / 2, mScaledImage.width(), height());
    } else {
        if (mScaledImage.width() > target.width())
            source.setRect((mScaledImage.width() - target.width()) / 2, source.y(), target.width(), source.height());
        if (mScaledImage.height() > target.height())
            source.setRect(source.x(), (mScaledImage.height() - target.height()) / 2, source.width(), target.height());
    }
    ioPainter.drawImage(target, mScaledImage, source);
}

void VeskKVRCategoryPhotoHeader::paintEvent(QPaintEvent*)
{
    const VeskStyleTheme& theme = VeskStyleTheme::instance();
    const double radius = theme.presetBrowserRadius();
    const QColor textColor = theme.presetBrowserTextColor();
    const QColor bandColor = theme.presetBrowserBandColor();
    const double bandHeight = theme.presetBrowserBandHeight();
    const int ratio = std::max(1, VXWidgetsGetDevicePixelRatio());

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    VXDpiUtils::configureQPainterForDpi(&painter);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()).adjusted(radius, radius, -radius, -radius), radius, radius);
    // Set before the picture and the band are drawn, so that both get the rounded corners. The
    // clip is inset by the radius: with a radius of 8, a 237 x 124 header shows 221 x 108, and the
    // band loses its lowest 8 pixels.
    painter.setClipPath(clip);

    paintPicture(painter);

    const QRectF band(0, rect().y() + rect().height() - bandHeight, width(), bandHeight);
    painter.fillRect(band, bandColor);

    const QSizeF arrow = theme.arrowSize(mBackHovered);
    // Follows the arrow's present size, which depends on the hover state, so the zone that takes
    // the click matches what is drawn.
    mBackRect = QRect(int(2 * radius), int(band.top() + (band.height() - arrow.height()) / 2), int(arrow.width()),
                      int(arrow.height()));
    drawArrow(Qt::LeftArrow, textColor, arrow, theme.arrowLineSize(mBackHovered), mBackRect, &painter);
    // Widened by 3 pixels a side after the drawing: the arrow keeps its size and its click zone
    // grows.
    mBackRect.adjust(-3, -3, 3, 3);

    // The name's rectangle is where the text was drawn, not the rest of the band, so that a release over the place
    // of a hidden quick-view icon goes nowhere.
    painter.setPen(textColor);
    painter.setFont(theme.presetBrowserFont());
    // Starts 4 pixels right of the widened arrow zone: an arrow 10 wide at x = 16 gives a zone
    // from 13, 16 wide, and a name from 33. The top raised by 6 lifts the centred text by 3.
    const QRectF nameArea = band.adjusted(mBackRect.left() + mBackRect.width() + 4, -6, 0, 0);
    QRectF drawn;
    painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mCategoryName, &drawn);
    mNameRect = drawn.toAlignedRect().intersected(nameArea.toAlignedRect());

    if (mShowQvbButton && !mQvbImage.isNull()) {
        const int w = mQvbImage.width();
        const int h = mQvbImage.height();
        const QRectF icon(band.right() - 2 * radius - w * 0.5, band.top() + (band.height() - h * 0.5) * 0.25, w / ratio,
                          h / ratio);
        painter.drawPixmap(icon, VXWidgetsGenerateColorPixmap(mQvbImage, textColor), QRectF(mQvbImage.rect()));
        mQvbRect = icon.toRect();
    }
}

void VeskKVRCategoryPhotoHeader::mouseMoveEvent(QMouseEvent* inEvent)
{
    QFrame::mouseMoveEvent(inEvent);
    const bool hovered = mBackRect.contains(inEvent->position().toPoint());
    if (hovered != mBackHovered) {
        mBackHovered = hovered;
        repaint();
    }
}

void VeskKVRCategoryPhotoHeader::leaveEvent(QEvent* inEvent)
{
    QFrame::leaveEvent(inEvent);
    // The pointer can leave over the arrow, with no move outside it to follow: the arrow would stay highlighted.
    if (std::exchange(mBackHovered, false))
        repaint();
}

void VeskKVRCategoryPhotoHeader::mouseReleaseEvent(QMouseEvent* inEvent)
{
    // The order settles overlaps: a long name can reach under the icon, and the icon then wins.
    // mQvbRect keeps its last place when the icon is hidden, hence the test of mShowQvbButton
    // beside it.
    const QPoint position = inEvent->position().toPoint();
    if (mBackRect.contains(position)) {
        Q_EMIT VeskKVRCategoryHeaderBackButtonPressedSignal();
        mBackHovered = false;
        repaint();
    } else if (mShowQvbButton && mQvbRect.contains(position)) {
        Q_EMIT VeskKVRCategoryHeaderQvbButtonPressedSignal();
        repaint();
    } else if (mNameRect.contains(position)) {
        Q_EMIT VeskKVRCategoryHeaderBackButtonPressedSignal();
        mBackHovered = false;
        repaint();
    }
}

#include "moc_VeskKVRCategoryPhotoHeader.cpp"
