/*
 * Draws a preset tile in one pass, from a picture fetched while painting and a name kept between
 * paints. updateText stores that name in mName and asks for a repaint when it has changed. paint
 * then layers preview, slider backdrop, band, heart and frame on a rounded outline. An empty mName
 * switches off the band, the heart and the tooltip alike. inset gives both the gap around the
 * outline and its corner radius.
 */
#include <vxwidgets/cells/kinds/VeskPresetBrowserItem2.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHeartMargin = 15;
constexpr qreal kFrameWidth = 4;
constexpr QColor kHoverFrameColor(170, 170, 170);
constexpr QColor kKeylineColor(0, 0, 0, 170);

/// The middle of a picture, cut to the tile's proportions. A square one is used whole.
QRect shownPart(const QSize& inPicture, const QSize& inTile)
{
    if (inPicture.width() == inPicture.height())
        return {{}, inPicture};

    // The largest area of the tile's proportions that fits in the picture: a 400 by 200 picture
    // and a 100 by 100 tile give 200 by 200, taken from x = 100. A very thin picture could round
    // to a side of zero, hence the minimum of 1.
    const QSize part = inTile.scaled(inPicture, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize spare = inPicture - part;
    return {QPoint(spare.width() / 2, spare.height() / 2), part};
}

} // namespace

VeskPresetBrowserItem2::VeskPresetBrowserItem2(BrowserItem* inCell, VeskBrowserTheme* inTheme,
                                               QGraphicsLinearLayout* inLayout)
    : VeskPresetTileCellKind(inCell, inTheme, inLayout)
{
    mHoverBackground = false;
    // QStaticText guesses the format by default, so a name with markup in it could be laid out as
    // rich text.
    mCaption.text.setTextFormat(Qt::PlainText);
    VeskPresetBrowserItem2::updateText(false);
}

void VeskPresetBrowserItem2::updateText(bool)
{
    if (VeskBrowserModel* source = model()) {
        const QString name = source->labelForItem(key(), VeskBrowserLabelType::Name);
        if (std::exchange(mName, name) != name)
            mBrowserItem->update();
    }
}

QPoint VeskPresetBrowserItem2::heartPosition(const QSize& inHeart) const
{
    return {cellSize().width() - inHeart.width() - kHeartMargin, kHeartMargin};
}

bool VeskPresetBrowserItem2::hasHeart() const
{
    return !mName.isEmpty() && VeskPresetTileCellKind::hasHeart();
}

qreal VeskPresetBrowserItem2::inset() const
{
    return VeskStyleTheme::instance().presetBrowserRadius();
}

void VeskPresetBrowserItem2::offerToolTip(const QPoint& inScreenPos) const
{
    // It would get in the way of the slider.
    if (!mName.isEmpty() && !sliderHost())
        controller()->setTooltipItem(mName, inScreenPos, false, true);
}

void VeskPresetBrowserItem2::paint(QPainter* ioPainter)
{
    const qreal radius = inset();
    QPainterPath outline;
    outline.addRoundedRect(mBrowserItem->rect().adjusted(radius, radius, -radius, -radius), radius, radius);

    VXDpiUtils::configureQPainterForDpi(ioPainter);
    ioPainter->setRenderHint(QPainter::Antialiasing);
    // On a light background the white frame would be lost without a line around it.
    if (mBrowserItem->selected())
        ioPainter->strokePath(outline, QPen(kKeylineColor, kFrameWidth));
    // The keyline is stroked before the clip and keeps its outer half; the frame comes after it
    // and keeps its inner half. A pen of 4 thus leaves 2 dark outside the outline and 2 white
    // inside.
    ioPainter->setClipPath(outline);

    paintPreview(ioPainter);
    paintSliderBackdrop(ioPainter, mBrowserItem->rect());
    paintBand(ioPainter);
    paintHeart(ioPainter);
    if (isHoveredOrSelected())
        ioPainter->strokePath(outline, QPen(mBrowserItem->selected() ? Qt::white : kHoverFrameColor, kFrameWidth));
}

void VeskPresetBrowserItem2::paintPreview(QPainter* ioPainter)
{
    const qreal radius = inset();
    const QSize size(int(mBrowserItem->size().width() - radius), int(mBrowserItem->size().height() - radius));
    const QImage preview = picture(2 * size);
    if (preview.isNull() || size.isEmpty())
        return;

    // The size is one radius short of the cell, so moving the left and top edges in leaves a
    // radius free on both sides: a cell 200 wide with radius 10 gives 10 to 190.
    const QRect target = QRect({}, size).adjusted(int(radius), int(radius), 0, 0);
    mPreview.paint(ioPainter, preview, shownPart(preview.size(), size), target);
}

void VeskPresetBrowserItem2::paintBand(QPainter* ioPainter)
{
    if (mName.isEmpty())
        return;

    const VeskStyleTheme& style = VeskStyleTheme::instance();
    QRectF band = mBrowserItem->rect();
    band.setTop(band.bottom() - style.presetBrowserBandHeight());
    ioPainter->fillRect(band, style.presetBrowserBandColor());

    // The clip takes the band's lower edge, so its visible middle is higher.
    band.adjust(20, -6, 0, 0);
    const QFont font = style.presetBrowserFont();
    const QStaticText& text = caption(font, int(band.width()));
    ioPainter->setPen(style.presetBrowserTextColor());
    ioPainter->setFont(font);
    ioPainter->drawStaticText(QPointF(band.left(), band.center().y() - text.size().height() / 2).toPoint(), text);
}

const QStaticText& VeskPresetBrowserItem2::caption(const QFont& inFont, int inRoom)
{
    if (mCaption.name == mName && mCaption.room == inRoom && mCaption.font == inFont)
        return mCaption.text;

    const QFontMetrics metrics(inFont);
    // Holds back six average characters, divided by the pixel ratio: a room of 160 with characters
    // of 7 at ratio 2 leaves 139. If nothing is left, the line stays whole.
    const int width = int(inRoom - metrics.averageCharWidth() * 6.0 / VXDpiUtils::devicePixelRatioF());
    const QString line = QString(mName).replace(u'\n', u' ');
    mCaption.text.setText(width > 0 ? metrics.elidedText(line, Qt::ElideMiddle, width) : line);
    // Lays the text out in this font now, since paintBand reads its size before drawing it.
    mCaption.text.prepare({}, inFont);
    mCaption.name = mName;
    mCaption.font = inFont;
    mCaption.room = inRoom;
    return mCaption.text;
}
