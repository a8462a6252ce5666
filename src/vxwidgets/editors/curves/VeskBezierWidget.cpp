/*
 * Keeps one curve item and one histogram description for each channel, and has at most one of the
 * curves in the scene. displayCurve() swaps that curve and its signal connections; its signals
 * then pass through the slots here, which turn pixels into levels, delay the steps of a drag and
 * add the channel's number. Histograms take a separate path: updateHistogram() sends a request,
 * the provider calls onNewHistogramAvailable(), and the picture is stored with its channel and put
 * into the scene if that channel is on show. mCurrentCurveType ties the two paths together.
 */
#include <vxwidgets/editors/curves/VeskBezierWidget.h>

#include <vxcore/curves/IVXCurvePaneTools.h>
#include <vxcore/curves/IVXHistogramProvider.h>
#include <vxcore/curves/VXHistogramDescription.h>
#include <vxcore/curves/VXHistogramRequest.h>
#include <vxcore/imaging/VXQtImageUtils.h>
#include <vxwidgets/editors/curves/VeskBezierGraphicsItem.h>
#include <vxwidgets/editors/curves/VeskBezierGraphicsView.h>
#include <vxwidgets/editors/curves/VeskGraphicsHistogramItem.h>
#include <vxwidgets/theme/VXTheme.h>

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// The values also index the array of pens in the constructor, so they must stay 0 to 3 in the
// order of those pens.
constexpr int kChannels[] = {kVXBezierCurveComposite, kVXBezierCurveRed, kVXBezierCurveGreen, kVXBezierCurveBlue};
/// Every so many grid lines, a darker one divides the square into quarters.
constexpr int kDividerEvery = 8;

/// A line of the grid, which never changes. The scene asks each item for its bounds several times a frame, and a plain
/// line item strokes its outline anew for every answer: for the grid's 63 lines, most of the time of a drag step. The
/// line paints nothing itself: GridPicture draws it with the others.
class GridLine : public QGraphicsLineItem
{
public:
    GridLine(const QLineF& inLine, const QPen& inPen)
        : QGraphicsLineItem(inLine)
    {
        setPen(inPen);
        // Taken after setPen(), because the pen's width is part of both the shape and the bounds.
        // A later setPen() or setLine() would leave these copies stale.
        mShape = QGraphicsLineItem::shape();
        mBounds = QGraphicsLineItem::boundingRect();
        setFlag(QGraphicsItem::ItemHasNoContents);
    }

    QRectF boundingRect() const override { return mBounds; }
    QPainterPath shape() const override { return mShape; }
    bool contains(const QPointF& inPoint) const override { return mShape.contains(inPoint); }

private:
    QPainterPath mShape;
    QRectF mBounds;
};

/// The lines of the grid drawn as one picture, just above them. Drawn once and copied at each frame, the grid costs
/// one copy, where 63 items, each copied from a cache of its own, cost more than the rest of a frame.
class GridPicture : public QGraphicsItem
{
public:
    // The pointers are borrowed: the lines belong to the scene and must live as long as this item
    // paints. The bounds are the union of theirs, pen widths included.
    explicit GridPicture(std::vector<const GridLine*> inLines)
        : mLines(std::move(inLines))
    {
        for (const GridLine* line : mLines)
            mBounds |= line->boundingRect();
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }

    QRectF boundingRect() const override { return mBounds; }
    void paint(QPainter* inPainter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // The lines' coordinates serve unmapped, since neither they nor this item is ever moved
        // from the scene's origin.
        for (const GridLine* line : mLines) {
            inPainter->setPen(line->pen());
            inPainter->drawLine(line->line());
        }
    }

private:
    std::vector<const GridLine*> mLines;
    QRectF mBounds;
};

// The extra width is added to the theme's width for curves, so a divider with 1.0 stays one unit
// wider than a curve whatever the theme sets.
QPen curvePen(const QColor& inColor, double inExtraWidth = 0.0)
{
    return QPen(QBrush(inColor, Qt::SolidPattern), VXTheme::CURVES_PEN_WIDTH + inExtraWidth, Qt::SolidLine,
                Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

VeskBezierWidget::VeskBezierWidget(QWidget* inParent)
    : QWidget(inParent)
    , mView(nullptr)
    , mScene(nullptr)
    , mChangingCurve(kVXBezierCurveComposite, kCurveSize, kMaxControlPoints)
{
    mScene = new QGraphicsScene(QRectF(0, 0, mCurveSize, mCurveSize), this);
    // Markers come and go at every step of a drag, which would keep rebuilding an index for a few dozen items.
    mScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    mView = new VeskBezierGraphicsView(mScene, this);
    for (const int channel : kChannels) {
        auto* description = new VXHistogramDescription;
        description->channel = VXBezierCurveType(channel);
        // The map keeps the reference that comes with creation; the destructor releases it.
        mHistogramDescriptions.insert(channel, description);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView);

    mScene->setBackgroundBrush(QBrush(VXTheme::CURVES_BACKGROUND_COLOR, Qt::SolidPattern));
    QPen pens[] = {curvePen(VXTheme::CURVES_COMPOSITE_PEN_COLOR), curvePen(VXTheme::CURVES_RED_PEN_COLOR),
                   curvePen(VXTheme::CURVES_GREEN_PEN_COLOR), curvePen(VXTheme::CURVES_BLUE_PEN_COLOR)};

    // A new pixmap has undefined content, so it is cleared before use. It stands in at full size
    // until the first histogram arrives.
    QPixmap empty(mCurveSize, mCurveSize);
    empty.fill(Qt::transparent);
    mHistogramItem = new VeskGraphicsHistogramItem(empty);
    mHistogramItem->setOwningBezierWidget(this);
    // Painted again only when its picture or the channel changes, not at every step of a drag above it.
    mHistogramItem->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // Among items of equal z value, Qt paints later ones on top: first the histogram, then the
    // grid, then whichever curve displayCurve() adds.
    mScene->addItem(mHistogramItem);
    addGridToScene();

    // The curves stay outside the scene for now, and no channel is current until displayCurve() is
    // called. A curve outside the scene belongs to this widget, not to the scene.
    for (const int channel : kChannels)
        mCurveItems.insert(channel,
                           new VeskBezierGraphicsItem(channel, this, pens[channel], mCurveSize, mMaxControlPoints));
}

VeskBezierWidget::~VeskBezierWidget()
{
    // Leaves the provider first, so that it cannot report a histogram to a half-destroyed widget.
    setHistogramProvider(nullptr);
    // A scene deletes the items it holds. Removal hands the shown curve back, so that all the
    // curves are deleted alike through the map.
    if (VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem())
        mScene->removeItem(item);
    // The view holds a plain pointer, which must not outlast the curve it points to.
    mView->setCurrentGraphicsItem(nullptr);
    qDeleteAll(mCurveItems);
    mCurveItems.clear();
    // Takes the histogram item and the grid with it. Deleting a child also removes it from its
    // parent, so the base destructor does not delete the scene or the view again.
    delete mScene;
    delete mView;
    for (VXHistogramDescription* description : std::as_const(mHistogramDescriptions))
        description->Release();
}

void VeskBezierWidget::displayCurve(VXBezierCurveType inCurveType)
{
    // A channel without a curve would leave the editor empty.
    if (!mCurveItems.contains(inCurveType))
        return;
    if (VeskBezierGraphicsItem* shown = getCurrentBezierGraphicsItem()) {
        // Disconnected before it is put away, so nothing it emits meanwhile is taken for an edit.
        // This also keeps a channel that is shown twice in a row from being connected twice, which
        // would run each slot twice per signal.
        connectItem(shown, false);
        shown->eraseVisibleControlPoints();
        shown->setDisplayCurve(false);
        mScene->removeItem(shown);
    }
    // Set before the new curve is connected, because the slots read the channel from here when
    // they pass a signal on.
    mCurrentCurveType = inCurveType;
    VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem();
    // Connected before it is shown, so that the In and Out levels sent on showing reach the
    // fields.
    connectItem(item, true);
    item->setDisplayCurve(true);
    item->rebuildControlPoints();
    item->updateCurve();
    mScene->addItem(item);
    mView->setCurrentGraphicsItem(item);
    mHistogramItem->update();
    // Puts up the picture already stored for this channel, if there is one; it sends no request.
    updateHistogramInScene(inCurveType);
}

bool VeskBezierWidget::updateCurve(VXBezierCurveType inCurveType, VXBezierCurve& inCurve)
{
    // Another size would be drawn off the square and never complete a drag: refused before anything changes.
    VeskBezierGraphicsItem* item = mCurveItems.value(inCurveType);
    if (!item || !item->acceptsCurve(inCurve))
        return false;
    updateHistogram(inCurveType);
    // Loaded before it is shown, and kept as the state that showing restores: so the In and Out levels that showing
    // sends are already those of the loaded curve, and a refused drag comes back to it.
    item->setCurve(inCurve);
    item->setDisplayCurve(false);
    // Showing tells of the restored curve as of a step of a drag. The host knows the curve it loads, and one that keeps
    // the user's changes would take its own undo and redo for new changes, so no curveChanging() follows.
    const QScopedValueRollback loading(mLoadingCurve, true);
    // The slots run directly within this call, so a step reported on showing finds mLoadingCurve
    // still true and is dropped. The rollback restores the flag on return.
    displayCurve(inCurveType);
    return true;
}

// The curve gives a negative index when no point is selected, and 0 is a valid point. Before a
// channel is shown the answer is false.
bool VeskBezierWidget::isControlPointSelected() const
{
    const VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem();
    return item && item->curve()->selectedControlPoint() >= 0;
}

void VeskBezierWidget::resetAllChannels()
{
    Q_EMIT resetAllChannelsSignal(true);
}

// This method and the six after it act on the curve on show and do nothing before there is one.
// The levels of the two fields are passed on unscaled, as 0..255 and not as pixels.
void VeskBezierWidget::inputEditValueChanged(int inValue)
{
    if (VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem())
        item->inputEditValueChanged(inValue);
}

void VeskBezierWidget::outputEditValueChanged(int inValue)
{
    if (VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem())
        item->outputEditValueChanged(inValue);
}

void VeskBezierWidget::onInputEditFocus()
{
    if (VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem())
        item->onInputEditFocus();
}

void VeskBezierWidget::onInputEditFocusOut()
{
    if (VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem())
        item->onInputEditFocusOut();
}

void VeskBezierWidget::magicDropperStarted()
{
    if (VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem())
        item->magicDropperStarted();
}

void VeskBezierWidget::magicDropperChanging(const QColor& inColor, float inAmount)
{
    if (VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem())
        item->magicDropperChanging(inColor, inAmount);
}

void VeskBezierWidget::magicDropperStopped()
{
    if (VeskBezierGraphicsItem* item = getCurrentBezierGraphicsItem())
        item->magicDropperStopped();
}

// Only sets flags: the pictures on show stay, and new ones are requested at the next
// updateHistogram() of a channel, on loading a curve or on showing the widget.
void VeskBezierWidget::markHistogramsDirty()
{
    for (VXHistogramDescription* description : std::as_const(mHistogramDescriptions))
        description->dirty = true;
}

// Null just leaves the present provider. Passing the same one again leaves it and registers anew,
// so the widget is never listed twice by this method.
void VeskBezierWidget::setHistogramProvider(IVXHistogramProvider* inProvider)
{
    if (mHistogramProvider)
        mHistogramProvider->removeHistogramListener(this);
    mHistogramProvider = inProvider;
    if (mHistogramProvider)
        mHistogramProvider->addHistogramListener(this);
}

void VeskBezierWidget::onNewHistogramAvailable(VXBezierCurveType inCurveType)
{
    VXHistogramDescription* description = getHistogramDescription(inCurveType);
    // A notice counts only while this channel has a request pending; others are ignored.
    if (!mHistogramProvider || !description || !description->request)
        return;
    __VXImage* image = description->request->getHistogramVXImageCopy();
    // Without an image the request stays pending and the picture stale, so a later notice can
    // still complete it.
    if (!image)
        return;
    QPixmap pixmap;
    pixmap.convertFromImage(VXQtImageUtils::createQImageFromVXImage(image), Qt::AutoColor);
    description->setHistogramPixmap(pixmap);
    description->dirty = false;
    // Dropping the request lets updateHistogram() ask again, since it sends none while one is
    // pending. It comes after the image has been fetched through that request.
    description->setHistogramRequest(nullptr);
    updateHistogramInScene(inCurveType);
    VXImageRelease(image);
}

// The scale is 210 / 256, pixels per level. Adding 0.5 before the cut to int rounds to the nearest
// level for values from 0 up: 105 pixels give 128, and 209 give 254.78, which becomes 255.
int VeskBezierWidget::editValueFromPixels(int inPixels)
{
    return int(float(inPixels) / kValueScale + 0.5f);
}

// Without pane tools nothing holds requests back; with them, they decide at each request.
bool VeskBezierWidget::shouldUpdateHistograms() const
{
    return !mCurvePaneTools || mCurvePaneTools->canUpdateHistograms();
}

// Qt already counts the widget as visible when this event arrives, so the visibility test in
// updateHistogram() passes. Before a channel is shown, −1 finds no description and nothing is
// requested.
void VeskBezierWidget::showEvent(QShowEvent* inEvent)
{
    updateHistogram(VXBezierCurveType(mCurrentCurveType));
    QWidget::showEvent(inEvent);
}

// No histogram is requested while the widget is hidden, so the pictures may fall behind; marking
// them stale makes the next showing ask again.
void VeskBezierWidget::hideEvent(QHideEvent* inEvent)
{
    markHistogramsDirty();
    QWidget::hideEvent(inEvent);
}

void VeskBezierWidget::onValueChangingSlot(VXBezierCurve& inNewValue)
{
    if (mLoadingCurve)
        return;
    // Keeps the latest step only, while each step starts a timer of its own. Steps at 0 and 4 ms
    // are thus reported at 10 and 14 ms, both times with the second curve. With this widget as
    // context, Qt drops a pending call when the widget is destroyed.
    mChangingCurve = inNewValue;
    QTimer::singleShot(mValueChangingInterval, this, &VeskBezierWidget::onCurveChangingSlot);
}

void VeskBezierWidget::onCurveChangedSlot(VXBezierCurve& inNewValue)
{
    // The finished change may alter the histograms, so the stored ones count as stale before the
    // host hears of it and can load a curve in reply.
    markHistogramsDirty();
    Q_EMIT curveChanged(VXBezierCurveType(mCurrentCurveType), inNewValue);
}

// Converts as editValueFromPixels() does: pixel 52 is 63.39 levels, so the field shows 63.
void VeskBezierWidget::onSetInputValueSlot(int inValue)
{
    Q_EMIT setInputValueSignal(int(float(inValue) / mValueScale + 0.5f));
}

void VeskBezierWidget::onSetOutputValueSlot(int inValue)
{
    Q_EMIT setOutputValueSignal(int(float(inValue) / mValueScale + 0.5f));
}

// Listeners get a reference to mChangingCurve itself, which the next step overwrites; one that
// keeps the curve must copy it.
void VeskBezierWidget::onCurveChangingSlot()
{
    Q_EMIT curveChanging(VXBezierCurveType(mCurrentCurveType), mChangingCurve);
}

void VeskBezierWidget::addGridToScene()
{
    const QPen gridPen(VXTheme::CURVES_GRID_PEN_COLOR);
    const QPen dividerPen = curvePen(VXTheme::CURVES_GRID_PEN_DIVIDER_COLOR, 1.0);
    const QPen midpointPen = curvePen(VXTheme::CURVES_GRID_MIDPOINT_PEN_COLOR, 1.0);
    const double size = mCurveSize;
    // 210 / 32 = 6.5625 pixels, which a float holds exactly, so adding it up gathers no error.
    mGridSpacing = float(mCurveSize) / float(mGridDivisions);
    // (32 - 1) / 2 = 15 lines on either side of the midpoint. No lines are drawn at the edges, 0
    // and 210.
    const int half = (mGridDivisions - 1) / 2;

    std::vector<const GridLine*> lines;
    const auto addLine = [&](double inX1, double inY1, double inX2, double inY2, const QPen& inPen) {
        auto* line = new GridLine(QLineF(inX1, inY1, inX2, inY2), inPen);
        mScene->addItem(line);
        lines.push_back(line);
    };
    const auto addLines = [&](double inPosition, const QPen& inPen) {
        addLine(inPosition, 0, inPosition, size, inPen);
        addLine(0, inPosition, size, inPosition, inPen);
    };
    double position = 0.0;
    for (int i = 1; i <= half; ++i) {
        position += mGridSpacing;
        // With i = 8 the position is 52.5, a quarter of the square.
        addLines(position, i % kDividerEvery == 0 ? dividerPen : gridPen);
    }
    // The 16th step lands on 105, the centre.
    position += mGridSpacing;
    addLines(position, midpointPen);
    // Counting starts again from the centre, so the divider at i = 8 falls on 157.5, three
    // quarters across.
    for (int i = 1; i <= half; ++i) {
        position += mGridSpacing;
        addLines(position, i % kDividerEvery == 0 ? dividerPen : gridPen);
    }
    // Runs from bottom left to top right, as y grows downward. With two lines at each of the 31
    // positions, this makes 63.
    addLine(0, size, size, 0, gridPen);
    // Only the pointers move into the picture; the scene owns the lines as well as the picture.
    mScene->addItem(new GridPicture(std::move(lines)));
}

VeskBezierGraphicsItem* VeskBezierWidget::getCurrentBezierGraphicsItem() const
{
    // Null before a channel is shown, which the callers test for.
    return mCurrentCurveType < 0 ? nullptr : mCurveItems.value(mCurrentCurveType);
}

VXHistogramDescription* VeskBezierWidget::getHistogramDescription(VXBezierCurveType inCurveType) const
{
    return mHistogramDescriptions.value(inCurveType);
}

// Sends a request only if everything allows it: a provider, a known channel, a visible widget, a
// stale picture, none pending and no objection from the pane tools. Otherwise nothing is queued
// and a later call must try again.
void VeskBezierWidget::updateHistogram(VXBezierCurveType inCurveType)
{
    VXHistogramDescription* description = getHistogramDescription(inCurveType);
    if (!mHistogramProvider || !description || !isVisible() || !description->dirty || description->request
        || !shouldUpdateHistograms())
        return;
    const float extent = float(mCurveSize);
    // Stored before it is sent, so that a provider answering from within requestHistogram()
    // already finds it pending in onNewHistogramAvailable().
    description->setHistogramRequest(new VXHistogramRequest(description->channel, VXRectFMake(0, 0, extent, extent)));
    mHistogramProvider->requestHistogram(description->request);
}

void VeskBezierWidget::updateHistogramInScene(VXBezierCurveType inCurveType)
{
    const VXHistogramDescription* description = getHistogramDescription(inCurveType);
    // A picture for another channel stays in its description until displayCurve() shows that
    // channel.
    if (inCurveType == mCurrentCurveType && description && description->hasImage())
        mHistogramItem->setPixmap(description->getHistogramPixmap());
}

// Both branches must list the same pairs: one missing from the second would stay connected and be
// added again at each showing.
void VeskBezierWidget::connectItem(VeskBezierGraphicsItem* inItem, bool inConnect)
{
    if (inConnect) {
        connect(inItem, &VeskBezierGraphicsItem::curveChangingSignal, this, &VeskBezierWidget::onValueChangingSlot);
        connect(inItem, &VeskBezierGraphicsItem::curveChangedSignal, this, &VeskBezierWidget::onCurveChangedSlot);
        connect(inItem, &VeskBezierGraphicsItem::setInputValueSignal, this, &VeskBezierWidget::onSetInputValueSlot);
        connect(inItem, &VeskBezierGraphicsItem::setOutputValueSignal, this, &VeskBezierWidget::onSetOutputValueSlot);
    } else {
        disconnect(inItem, &VeskBezierGraphicsItem::curveChangingSignal, this, &VeskBezierWidget::onValueChangingSlot);
        disconnect(inItem, &VeskBezierGraphicsItem::curveChangedSignal, this, &VeskBezierWidget::onCurveChangedSlot);
        disconnect(inItem, &VeskBezierGraphicsItem::setInputValueSignal, this, &VeskBezierWidget::onSetInputValueSlot);
        disconnect(inItem, &VeskBezierGraphicsItem::setOutputValueSignal, this,
                   &VeskBezierWidget::onSetOutputValueSlot);
    }
}

#include "moc_VeskBezierWidget.cpp"
