/*
 * Runs a browser cell whose visible content comes from an interchangeable kind object, held in
 * mImpl. configure turns the cell to another item and, through initCellImpl, either keeps the
 * present kind or has the kind table create a new one in a fresh layout. The cell itself holds the
 * metadata, theme, label options and checkbox state, so that it can hand them to whichever kind is
 * current. Without a controller no kind is built. Edits go out through the edit handler, and
 * metadataModified brings changed metadata to the kind and the screen.
 */
#include <vxwidgets/cells/BrowserItem.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/cells/IBrowserItemImpl.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/kinds/VeskCellKindTable_p.h>

#include <QGraphicsLinearLayout>

namespace {

constexpr int kPlainContainerHeight = 30;
constexpr int kTinyWidth = 125;
constexpr int kTinyPresetWidth = 100;

// Equal minimum and maximum leave the layout no freedom, so it takes exactly this size.
void pin(QGraphicsLayout* ioLayout, const QSizeF& inSize)
{
    ioLayout->setMinimumSize(inSize);
    ioLayout->setMaximumSize(inSize);
}

} // namespace

// Builds no kind; finishInit or the constructor with a key does that once a controller is known.
BrowserItem::BrowserItem(QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , mTheme(VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme()))
{
    setFlag(ItemIsSelectable);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    // Code that changes the metadata need only emit the signal; the slot passes the label to the
    // kind and repaints.
    connect(this, &BrowserItem::metadataModified, this, &BrowserItem::onMetadataModified);
}

BrowserItem::BrowserItem(const VXExploreKey& inKey, VeskBrowserController* inController, QGraphicsItem* inParent)
    : BrowserItem(inParent)
{
    mKey = inKey;
    mController = inController;
    mInitDone = true;
    initWidget();
}

BrowserItem::~BrowserItem()
{
    // The kind goes first, while the layout and the child items still exist.
    discardKind();
    // Qt asks controls for their size even as it deletes them, and they ask their cell.
    qDeleteAll(childItems());
}

// A null controller leaves the cell untouched, so the call can be made again later. The item must
// not be null, because its key is read.
void BrowserItem::finishInit(VeskBrowserModelItem* inItem, VeskBrowserController* inController)
{
    if (!inController)
        return;

    mController = inController;
    mKey = inItem->key();
    mModelItem.reset(inItem);
    mInitDone = true;
    initWidget();
}

// Rebuilds the kind unconditionally, whereas configure may keep it. The key must be set
// beforehand, as it decides the item type for which the kind is chosen.
void BrowserItem::initWidget()
{
    if (!mController)
        return;

    discardKind();
    resetLayout();
    initCellImpl(modelItem());
    showKeyInKind();
}

bool BrowserItem::configure(VeskBrowserModelItem* inItem, bool inResetMetadata)
{
    // An invalid current key never counts as the same. With inResetMetadata set, going from key A
    // to key B clears the metadata, while configuring A again keeps it.
    const bool sameKey = mKey.isValid() && mKey == inItem->key();
    const bool resetsMetadata = inResetMetadata && !sameKey;

    mModelItem.reset(inItem);
    mKey = inItem->key();
    mCleared = false;
    mIgnoreHoverLeaveEvents = false;
    mDragHovering = false;
    if (!sameKey)
        mPressed = mDoubleClicked = false;
    setSelected(false);

    // Must come before initCellImpl, whose fillKind copies mMetadata into the kind.
    if (resetsMetadata) {
        // Not reset(), which would pass the previous item's colour label and marks on to this one.
        mMetadata = {};
        clearMetadata();
    }
    initCellImpl(inItem);
    // Follows initCellImpl, which may have replaced the kind; the new one has not been told its
    // item type or text yet.
    showKeyInKind();
    if (resetsMetadata)
        updateBadges(false);
    update();
    return true;
}

void BrowserItem::showKeyInKind()
{
    if (mImpl && mKey.isValid())
        mImpl->setExploreItemType(mController->getTypeByID(mKey));
    updateText(false);
    updateMinimumSize();
}

// Keeps the kind, the model item and the metadata, so it suits an item whose key changed rather
// than a different item.
void BrowserItem::rekey(const VXExploreKey& inKey)
{
    mKey = inKey;
    showKeyInKind();
}

// Only marks the cell: kind and key stay, so that the next configure, which lowers the flag, may
// reuse them.
void BrowserItem::clearItem()
{
    mCleared = true;
    update();
}

void BrowserItem::setModelItem(VeskBrowserModelItem* inItem)
{
    if (mModelItem != inItem)
        mModelItem.reset(inItem);
}

void BrowserItem::setEditHandler(VeskBrowserItemEditHandler* inHandler)
{
    mEditHandler.reset(inHandler);
}

void BrowserItem::setCellStyle(VeskBrowserTheme* inTheme)
{
    if (!inTheme || mTheme == inTheme)
        return;

    // Replaced before initCellImpl runs, because that compares the kind's theme with this one to
    // decide on keeping and restyling.
    mTheme.reset(inTheme);
    mDrawDebugOutline = inTheme->debug();
    initCellImpl(modelItem());
    updateText(true);
    update();
}

// Serves a theme object whose contents changed, since setCellStyle returns early when it is given
// the theme already in use.
void BrowserItem::refreshCellStyle()
{
    mDrawDebugOutline = mTheme->debug();
    if (mImpl) {
        styleKind();
        fillKind();
    }
    update();
}

void BrowserItem::setLabelOptions(const BItemLabelOptions& inProvider)
{
    mLabelOptions = inProvider;
    setLabelOptionsImpl();
}

void BrowserItem::setLabelOptionsImpl()
{
    if (mImpl && mLabelOptions)
        mImpl->setLabelOptions(mLabelOptions);
}

// The caller owns the result. Null means no controller, no theme or no matching row in the table.
IBrowserItemImpl* BrowserItem::createImplementation(VeskBrowserModelItem* inItem, VKGVMode inMode,
                                                    VeskBrowserTheme* inTheme, ExploreItemType inType)
{
    if (!mController || !inTheme)
        return nullptr;

    const auto* row =
        VeskCellKindTable::find(inItem, inMode, mController->isPresetMode(), inTheme->implementation(), inType);
    return row ? row->create(this, inTheme, mLayout) : nullptr;
}

void BrowserItem::initCellImpl(VeskBrowserModelItem* inItem)
{
    if (!mController)
        return;

    const VKGVMode mode = mController->mode();
    const ExploreItemType type = mController->getTypeByID(mKey);
    if (mImpl && !canKeepKind(inItem, mode, type)) {
        // The old kind takes its controls out of the layout before resetLayout replaces that
        // layout.
        discardKind();
        resetLayout();
    }

    const bool isNew = !mImpl;
    if (isNew) {
        // Building resizes the cell, which must not reach a kind that is half built.
        std::unique_ptr<IBrowserItemImpl> kind(createImplementation(inItem, mode, cellStyle(), type));
        // mImpl stays null here, so the next call tries again to build a kind.
        if (!kind)
            return;
        kind->init(inItem);
        mImpl = std::move(kind);
    }

    if (inItem)
        mCheckboxEnabled = inItem->checkboxEnabled();
    mImpl->setBadgesEnabled(mTheme->showEditBadges());
    mImpl->setShowRotateControl(mTheme->showRotateArrows());
    mImpl->setCheckboxEnabled(mCheckboxEnabled);
    // A kept kind that already has the current theme skips the styling, which spares work when
    // cells are recycled.
    if (isNew || mImpl->mTheme != mTheme)
        styleKind();
    // Needed for a kept kind too, since it may still show the previous item's values.
    fillKind();

    // A new kind may ask for another size, so the parent layout must query the hints again. The
    // kind also missed any earlier setGeometry and gets the present rectangle here; a cell still
    // without a size gets one later.
    if (isNew) {
        updateGeometry();
        if (!size().isEmpty())
            mImpl->setGeometry(geometry());
    }
}

// The table must still choose the same class. Then a recyclable row suffices if the theme is the
// same object; otherwise the kind itself decides through isCompatible.
bool BrowserItem::canKeepKind(VeskBrowserModelItem* inItem, VKGVMode inMode, ExploreItemType inType) const
{
    const auto* row =
        VeskCellKindTable::find(inItem, inMode, mController->isPresetMode(), mTheme->implementation(), inType);
    if (!row || row->kind != mImpl->metaObject())
        return false;

    // Building the same sub-controls over again is what would make scrolling slow.
    return (row->isRecyclable() && mImpl->mTheme == mTheme) || mImpl->isCompatible(inItem, inMode, cellStyle(), inType);
}

void BrowserItem::styleKind()
{
    // Recording the theme is what lets initCellImpl and canKeepKind recognise an already styled
    // kind.
    mImpl->mTheme = mTheme;
    mImpl->refreshCellStyle(cellStyle());
    setLabelOptionsImpl();
}

void BrowserItem::fillKind()
{
    // Metadata goes in before the visibility update, because whether a control shows can depend on
    // its having a value.
    mImpl->setMetadata(mMetadata);
    mImpl->onMetadataModified(mMetadata.label.toString());
    mImpl->updateControlVisibility(true);
}

void BrowserItem::discardKind()
{
    // The move empties mImpl first, so calls that come back to the cell during removal find no
    // kind. The kind is destroyed at the end of the if statement.
    if (const std::unique_ptr<IBrowserItemImpl> kind = std::move(mImpl))
        kind->removeFromLayout();
}

void BrowserItem::resetLayout()
{
    // A new one, because a linear layout has no way to give up a stretch.
    mLayout = new QGraphicsLinearLayout(Qt::Vertical);
    mLayout->setSpacing(2);
    mLayout->setContentsMargins(1, 1, 1, 1);
    if (!size().isEmpty())
        pin(mLayout, size());
    // Qt deletes the previous layout here, so any kind that uses it must have been discarded
    // already.
    setLayout(mLayout);
}

void BrowserItem::setMetadata(const BItemMetadataParams& inMetadata)
{
    // Compared before the assignment, after which both would be equal.
    const bool changes = mMetadata != inMetadata;
    mMetadata = inMetadata;
    if (mImpl)
        mImpl->setMetadata(mMetadata);
    // A control that showed no value may have one now.
    if (changes)
        updateControlVisibility(false);
    Q_EMIT metadataModified();
}

void BrowserItem::clearMetadata()
{
    mMetadata.reset();
    if (mImpl)
        mImpl->clearMetadata();
    Q_EMIT metadataModified();
}

void BrowserItem::onMetadataModified()
{
    if (mImpl)
        mImpl->onMetadataModified(mMetadata.label.toString());
    update();
}

VXErrorStatus BrowserItem::changeLabel(const QString& inLabel)
{
    // The change carries only the label. The cell stores the label at once, whatever status the
    // handler returns, while changeRating and changeUserFlag leave mMetadata alone.
    BItemMetadataParams change;
    change.label = mMetadata.label = inLabel;
    const VXErrorStatus status = requestChange(change);
    Q_EMIT metadataModified();
    return status;
}

VXErrorStatus BrowserItem::changeRating(int inRating)
{
    BItemMetadataParams change;
    change.rating = inRating;
    return requestChange(change);
}

VXErrorStatus BrowserItem::changeUserFlag(BrowserItemUserFlag inFlag)
{
    BItemMetadataParams change;
    change.userFlag = inFlag;
    change.userFlagChanged = true;
    return requestChange(change);
}

VXErrorStatus BrowserItem::requestChange(const BItemMetadataParams& inChange)
{
    // The local reference keeps the handler alive through the call, even if its answer replaces
    // mEditHandler.
    const VXRef handler = mEditHandler;
    return handler ? handler->changeMetadata(selectionForMetadataOps(), inChange) : kVXErrorNotInitialized;
}

bool BrowserItem::isContainer() const
{
    return mController && mController->isContainer(mKey);
}

// The controller decides what is selected, not Qt's own selected flag, which configure clears.
EVXSelectionState BrowserItem::browserItemSelected() const
{
    return mController ? mController->getSelectedStateByKey(mKey) : kVXNotSelected;
}

bool BrowserItem::selected() const
{
    return browserItemSelected() != kVXNotSelected;
}

BrowserIconCode BrowserItem::iconCodeFor(BrowserIconCode inCode) const
{
    return mController ? mController->iconCodeForState(inCode, selected()) : inCode;
}

std::vector<VXExploreKey> BrowserItem::selectionForMetadataOps() const
{
    std::vector<VXExploreKey> keys;
    if (mController)
        mController->getMetadataActionSelection(mKey, keys);
    return keys;
}

// These two pass on a copy of the key: the controller may well answer by turning this cell to another one.
void BrowserItem::stackClicked()
{
    if (mController)
        mController->stackClicked(VXExploreKey(mKey));
}

void BrowserItem::cullRejectClicked()
{
    if (mController)
        mController->cullRejectClicked(VXExploreKey(mKey));
}

void BrowserItem::doShowBadgeTooltip(const QString& inText, QPointF inScreenPos, bool inShow)
{
    if (mController)
        mController->setTooltipItem(inText, QPoint(int(inScreenPos.x()), int(inScreenPos.y())), inShow, false);
}

QImage BrowserItem::getBadgeIcon(BrowserIconCode inCode)
{
    return mController ? mController->getIconByCode(inCode) : QImage();
}

void BrowserItem::onSelectionChanged()
{
    if (mImpl)
        mImpl->onSelectionChanged();
    updateControlVisibility(true);
}

void BrowserItem::updateWidget()
{
    updateControlVisibility(false);
}

void BrowserItem::updateControlVisibility(bool inForce)
{
    if (mImpl)
        mImpl->updateControlVisibility(inForce);
}

void BrowserItem::updateBadges(bool inForce)
{
    if (mImpl)
        mImpl->updateBadges(inForce);
}

void BrowserItem::updateText(bool inElideNow)
{
    if (mImpl)
        mImpl->updateText(inElideNow);
}

void BrowserItem::updatePix()
{
    if (mImpl)
        mImpl->updatePix();
}

void BrowserItem::updateSubElements()
{
    if (mImpl)
        mImpl->updateSubElements();
}

void BrowserItem::setElementEnabled(int inElement, bool inEnabled)
{
    if (mImpl)
        mImpl->setElementEnabled(inElement, inEnabled);
}

void BrowserItem::setElementMode(int inElement, int inMode)
{
    if (mImpl)
        mImpl->setElementMode(inElement, inMode);
}

void BrowserItem::setCheckboxEnabled(bool inEnabled)
{
    // The value is kept even without a kind, and initCellImpl passes it to the next one unless a
    // model item brings its own.
    if (std::exchange(mCheckboxEnabled, inEnabled) != inEnabled && mImpl)
        mImpl->setCheckboxEnabled(inEnabled);
}

// The cell does not store this value: the next initCellImpl sets the badges from the theme again.
void BrowserItem::setBadgesEnabled(bool inEnabled, bool inUpdate)
{
    if (mImpl)
        mImpl->setBadgesEnabled(inEnabled);
    if (inUpdate)
        updateControlVisibility(true);
}

void BrowserItem::setShowRotateControl(bool inShow)
{
    if (mImpl)
        mImpl->setShowRotateControl(inShow);
}

void BrowserItem::setShowMetaDataControls(bool inShow)
{
    if (mImpl)
        mImpl->setShowMetaDataControls(inShow);
    updateControlVisibility(true);
    update();
}

int BrowserItem::getMinCellWidth() const
{
    return mImpl ? mImpl->getMinCellWidth() : 0;
}

bool BrowserItem::ignoreMouseClick(const QPoint& inScenePos) const
{
    return mImpl && mImpl->ignoreMouseClick(inScenePos);
}

bool BrowserItem::cullRejectHit(const QPointF& inScenePos) const
{
    return mImpl && mImpl->cullRejectHit(inScenePos);
}

void BrowserItem::setGeometry(const QRectF& inRect)
{
    if (mDrawDebugOutline)
        qDebug().noquote().nospace() << "BrowserItem::setGeometry (" << mKey.show() << ")  inGeom: " << inRect;

    // Which controls show depends on the size and not on the place: a cell that scrolling only moves keeps them.
    bool changesControls = size() != inRect.size();
    // Pinned before the base class applies the rectangle; otherwise the layout would be clamped to
    // its old size.
    if (mLayout)
        pin(mLayout, inRect.size());
    BItemWidget::setGeometry(inRect);
    if (mController) {
        // A width of 110 is tiny outside Presets mode but not within it. A mode change can
        // therefore flip the flag at an unchanged size, and the controls are then updated as well.
        const bool tiny = inRect.width() <= (mController->mode() == VKGVMode::Presets ? kTinyPresetWidth : kTinyWidth);
        changesControls |= std::exchange(mTinyMode, tiny) != tiny;
    }
    if (mImpl) {
        mImpl->setGeometry(inRect);
        if (changesControls)
            mImpl->updateControlVisibility(false);
    }
}

void BrowserItem::refreshGeometry()
{
    if (mDrawDebugOutline)
        qDebug().noquote().nospace() << "BrowserItem::refreshGeometry (" << mKey.show() << ")";
    // Drops the cached size hints, so that the controls are arranged afresh.
    if (mLayout)
        mLayout->invalidate();
}

QRectF BrowserItem::boundingRect() const
{
    return {QPointF(), size()};
}

void BrowserItem::updateMinimumSize()
{
    if (!mController)
        return;

    mMinWidth = mController->getMinimumDimension();
    // With a minimum dimension of 120, a container in Plain mode gets a height of 30 and a photo
    // gets 120.
    const int height = mController->mode() == VKGVMode::Plain && isContainer() ? kPlainContainerHeight : mMinWidth;
    // This runs on every configure, so the parent layout is disturbed only when the height really
    // changes.
    if (std::exchange(mMinHeight, height) != height)
        updateGeometry();
}

QSizeF BrowserItem::sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint) const
{
    // Stays 0 unless the kind sets a height. With 24 and an mMinHeight of 120, the minimum,
    // preferred and maximum heights are all 24; with 0, the minimum height is 0 and the cell may
    // grow to 1500 each way.
    int fixedHeight = 0;
    if (mImpl)
        mImpl->getFixedHeight(fixedHeight);

    switch (inWhich) {
    case Qt::MinimumSize:
        return QSize(mMinWidth, qMin(fixedHeight, mMinHeight));
    case Qt::PreferredSize:
        return QSize(200, fixedHeight > 0 ? fixedHeight : 200);
    case Qt::MaximumSize:
        return fixedHeight > 0 ? QSize(4500, fixedHeight) : QSize(1500, 1500);
    default:
        return inConstraint;
    }
}

QVariant BrowserItem::itemChange(GraphicsItemChange inChange, const QVariant& inValue)
{
    const QVariant result = BItemWidget::itemChange(inChange, inValue);
    if (inChange == ItemSelectedChange)
        updatePix();
    // The base class's answer is returned as it is, so the cell observes a selection change
    // without altering it.
    return result;
}
