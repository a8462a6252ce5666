/*
 * Runs the heart and the opacity slider that preset tiles share, while derived kinds place the
 * heart and paint the rest. Entering a tile and releasing the mouse both lead to hover, which gets
 * a strength from the host and lays the slider over a selected tile. Leaving hides the slider
 * again, unless the pointer has moved on to it. A press on the heart toggles the favourite in the
 * model. mHovered carries the pointer's state from these events to isLit, by which paintHeart
 * decides on the heart of a preset that is no favourite.
 */
#include <vxwidgets/cells/kinds/VeskPresetTileCellKind.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/cells/IVeskMasterOpacityHost.h>
#include <vxwidgets/cells/kinds/VeskPresetHearts_p.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidgetBase.h>

#include <QGraphicsSceneEvent>
#include <QPainter>
#include <QStackedWidget>

namespace {

constexpr int kHeartSlack = 3;
constexpr int kSliderMargin = 8;
constexpr int kSliderHeight = 18;
constexpr float kPresentOpacity = -1;
constexpr float kFullOpacity = 1;

int percentOf(float inOpacity)
{
    // As a float, 0.53 falls just short of 53 percent.
    constexpr double kFloatError = 1e-4;
    // The cast cuts off the fraction: 0.53 gives about 52.999997, which the addition lifts past
    // 53, while 0.537 still gives 53.
    return int(inOpacity * 100.0 + kFloatError);
}

} // namespace

VeskPresetTileCellKind::VeskPresetTileCellKind(BrowserItem* inCell, VeskBrowserTheme* inTheme,
                                               QGraphicsLinearLayout* inLayout)
    : VeskCellKind(inCell, inLayout)
{
    mTheme.reset(inTheme);
}

bool VeskPresetTileCellKind::isCompatible(VeskBrowserModelItem*, VKGVMode inMode, VeskBrowserTheme* inTheme,
                                          ExploreItemType)
{
    return (inMode == VKGVMode::QuickView || inMode == VKGVMode::Presets) && mTheme
           && mTheme->implementation() == inTheme->implementation() && controller()->isPresetMode();
}

void VeskPresetTileCellKind::updatePix()
{
    // picture asks the model anew on each call, so a repaint is enough to show a changed one.
    mBrowserItem->update();
}

QImage VeskPresetTileCellKind::picture(const QSize& inSize) const
{
    VeskBrowserModel* source = model();
    return source ? source->imageForItem(key(), controller()->renderContext(), inSize, false) : QImage();
}

QSize VeskPresetTileCellKind::heartSize()
{
    const int ratio = VXWidgetsGetDevicePixelRatio();
    // The images are measured in device pixels: 48 of them at a ratio of 2 make 24 logical ones.
    return {presetHeart(false).width() / ratio, presetHeart(false).height() / ratio};
}

void VeskPresetTileCellKind::paintHeart(QPainter* ioPainter) const
{
    if (!hasHeart())
        return;

    const bool isFavorite = model() && model()->needsFavoriteIcon(key());
    // A favourite keeps its heart at rest; another preset shows one while hovered or selected.
    if (isFavorite || isLit())
        ioPainter->drawImage(QRect(heartPosition(heartSize()), heartSize()), presetHeart(isFavorite));
}

bool VeskPresetTileCellKind::isOnHeart(const QPoint& inPos) const
{
    if (!hasHeart())
        return false;

    const QRect heart(heartPosition(heartSize()), presetHeart(false).size());
    // Widens the target by 3 on a side where the heart has room: a left edge at 161 takes hits
    // from 158, one at 2 stays as it is.
    const auto slackIf = [](bool inHasRoom) { return inHasRoom ? kHeartSlack : 0; };
    const QMargins slack(slackIf(heart.left() >= kHeartSlack), slackIf(heart.top() >= kHeartSlack),
                         slackIf(heart.right() < cellSize().width()), slackIf(heart.bottom() < cellSize().height()));
    return (heart + slack).contains(inPos);
}

bool VeskPresetTileCellKind::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    if (!isOnHeart(inEvent->pos().toPoint()))
        return false;

    // A copy, since a grid of favourites may give this cell to another preset on the spot.
    if (VeskBrowserModel* source = model())
        source->toggleFavorite(VXExploreKey(key()));
    // The press counts as handled even when there is no model to toggle.
    return true;
}

bool VeskPresetTileCellKind::mouseReleaseEvent(QGraphicsSceneMouseEvent* inEvent)
{
    const bool consumed = isOnControl(inEvent->pos().toPoint());
    // A click applies the preset at full strength.
    if (opacityHost())
        hover(inEvent->screenPos(), kFullOpacity);
    return consumed;
}

bool VeskPresetTileCellKind::ignoreMouseClick(const QPoint& inScenePos)
{
    return isOnControl(mBrowserItem->mapFromScene(inScenePos).toPoint());
}

void VeskPresetTileCellKind::hoverEnterEvent(QGraphicsSceneHoverEvent* inEvent)
{
    hover(inEvent->screenPos(), kPresentOpacity);
}

void VeskPresetTileCellKind::hoverLeaveEvent(QGraphicsSceneHoverEvent* inEvent)
{
    if (const IVeskMasterOpacityHost* host = sliderHost(); host && host->masterOpacitySlider()->isVisible()) {
        // The slider is no item of the scene, so moving on to it counts as leaving the tile.
        QWidget* slider = host->masterOpacitySlider();
        // Returning here leaves mHovered set, so the tile stays lit while the pointer is on the
        // slider.
        if (slider->geometry().contains((originFor(*host) + inEvent->pos()).toPoint()))
            return;
        slider->hide();
    }
    mHovered = false;
    VeskCellKind::hoverLeaveEvent(inEvent);
}

void VeskPresetTileCellKind::hover(const QPoint& inScreenPos, float inOpacity)
{
    if (IVeskMasterOpacityHost* host = sliderHost()) {
        // A slider that is already up keeps its value, and no tooltip is offered.
        if (host->masterOpacitySlider()->isVisible())
            return;
        showSlider(*host, host->initMasterOpacity(inOpacity));
    }
    if (!isUserScrolling()) {
        offerToolTip(inScreenPos);
        mHovered = true;
    }
}

IVeskMasterOpacityHost* VeskPresetTileCellKind::opacityHost() const
{
    auto* host = dynamic_cast<IVeskMasterOpacityHost*>(controller());
    // A host without a slider counts as none, so callers can use masterOpacitySlider without a
    // null test.
    return host && host->masterOpacitySlider() ? host : nullptr;
}

IVeskMasterOpacityHost* VeskPresetTileCellKind::sliderHost() const
{
    return mBrowserItem->selected() && !mBrowserItem->isContainer() ? opacityHost() : nullptr;
}

QPointF VeskPresetTileCellKind::originFor(const IVeskMasterOpacityHost& inHost) const
{
    const QWidget* container = inHost.stackedViewContainer();
    return mBrowserItem->scenePos() + (container ? container->pos() : QPoint());
}

void VeskPresetTileCellKind::showSlider(IVeskMasterOpacityHost& ioHost, float inOpacity) const
{
    // A negative strength from initMasterOpacity means that no slider is shown.
    if (inOpacity < 0)
        return;

    const QPointF origin = originFor(ioHost);
    const QSizeF size = mBrowserItem->size();
    // For a 200 by 150 tile at the origin with an inset of 10, the margin is 18 and the middle 60,
    // so the slider goes to (18, 51) and is 164 wide.
    const qreal margin = kSliderMargin + inset();
    const qreal middle = origin.y() + 2 * size.height() / 5;

    VeskHSliderEditWidgetBase* slider = ioHost.masterOpacitySlider();
    slider->setGeometry(int(origin.x() + margin), int(middle) - kSliderHeight / 2, int(size.width() - 2 * margin),
                        kSliderHeight);
    slider->setValue(percentOf(inOpacity));
    slider->show();
}

void VeskPresetTileCellKind::paintSliderBackdrop(QPainter* ioPainter, const QRectF& inArea) const
{
    if (const IVeskMasterOpacityHost* host = sliderHost(); host && host->masterOpacitySlider()->isVisible())
        ioPainter->fillRect(inArea, QColor(0, 0, 0, 128));
}
