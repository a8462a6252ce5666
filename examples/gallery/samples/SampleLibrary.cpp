/*
 * Keeps a list of SampleItems in memory and serves it to a browser as scene, pictures and
 * metadata, and changes the same list when the user edits. A key is an item's place in the list,
 * so the list must keep its order and length while keys are in use. Changes to items go through
 * edit(), which then has the controller update the metadata of their cells. Which stacks are open
 * is kept apart from the items, and both createScene() and fillMetadata() go by it.
 */
#include "SampleLibrary.h"

#include "Landscape.h"

#include <FolderModel.h>

#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>

#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace Gallery {
namespace {

VXRef<VeskBrowserModelItem> makeModelItem(const SampleItem& inItem)
{
    // The item's own maker comes first, whatever its type says.
    if (inItem.makeItem)
        return inItem.makeItem();
    if (inItem.type == kExploreItemFolder)
        return makeRef<VeskBrowserModelItemFolder>();
    return makeRef<VeskBrowserModelItemFile>();
}

} // namespace

SampleLibrary::SampleLibrary(QList<SampleItem> inItems, bool inPresetMode)
    : mItems(std::move(inItems))
    , mPresetMode(inPresetMode)
{
    for (const SampleItem& item : std::as_const(mItems)) {
        // One member with a position above 0 is enough to start the whole stack open.
        if (item.metadata.stackPosition > 0)
            mExpandedStacks.insert(item.stack);
    }
}

VXExploreKey SampleLibrary::keyAt(int inIndex)
{
    // Keys count from 1, so index 0 has the key "1".
    return VXExploreKey(std::to_string(inIndex + 1));
}

int SampleLibrary::indexOf(const VXExploreKey& inKey)
{
    // atoi() gives 0 for text that is no number, which makes the index -1. at() answers that with
    // a blank item, and edit() changes nothing for it.
    return std::atoi(inKey.value().c_str()) - 1;
}

int SampleLibrary::positionInStack(int inIndex) const
{
    const QString stack = mItems.value(inIndex).stack;
    // Counts the members up to and including this one: in a list with the stacks A, B, A, the last
    // item is number 2 of A. A bad index gives a blank item without a stack, so first() is not
    // called for it.
    return stack.isEmpty() ? 0 : int(std::ranges::count(mItems.first(inIndex + 1), stack, &SampleItem::stack));
}

VXErrorStatus SampleLibrary::createScene(VeskBrowserController*, const VXExploreKey&,
                                         VeskBrowserControllerScene*& outScene, QString&, bool)
{
    auto scene = makeRef<VeskBrowserControllerScene>();
    // A group holds the photos up to the next heading.
    VeskBrowserModelItem* group = nullptr;
    for (int index = 0; index < mItems.size(); ++index) {
        const SampleItem& sample = mItems.at(index);
        // A closed stack is shown by its first member alone. Items outside a stack have position 0
        // and pass too.
        if (positionInStack(index) > 1 && !mExpandedStacks.contains(sample.stack))
            continue;

        const VXRef<VeskBrowserModelItem> item = makeModelItem(sample);
        item->setLabel(sample.name);
        item->setExploreItemType(sample.type);
        item->setCheckboxEnabled(sample.hasCheckBox);
        // The key comes from the place in the full list, not in the scene, so it stays the same
        // when a stack opens or closes. It must be set before addContainer() reads it below.
        if (sample.type != kExploreItemNone)
            item->setKey(keyAt(index));
        if (item->isContainer())
            addContainer(item->key());

        // Without an open group, or for an item without a type, the item goes to the top level and
        // decides whether a new group begins. A group heading, two photos and a plain heading make
        // two top-level entries, the first with two children.
        if (group && sample.type != kExploreItemNone) {
            group->addChild(item.get());
        } else {
            scene->push_back(item.get());
            group = item->type() == VeskBrowserModelItemType::SimilarGroup ? item.get() : nullptr;
        }
    }
    outScene = scene.detach();
    return kVXSuccess;
}

QString SampleLibrary::labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType)
{
    if (inType == VeskBrowserLabelType::Name)
        return at(inKey).name;
    return at(inKey).isPortrait ? "4000x6000" : "6000x4000";
}

QImage SampleLibrary::imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool)
{
    const SampleItem item = at(inKey);
    // Left turns make the count negative, and -1 % 2 is -1 in C++, so the test is against 0 and
    // not for 1.
    const bool isOnItsSide = item.quarterTurns % 2 != 0;
    // The two flags cancel out: a portrait turned once is wide again, and in a box of 180x180 it
    // becomes 180x120.
    const QSize shape = item.isPortrait != isOnItsSide ? QSize(2000, 3000) : QSize(3000, 2000);
    const QSize size = shape.scaled(inSize, Qt::KeepAspectRatio);

    QImage& picture = mPictures[inKey];
    // One picture is kept for each key, at the size last asked for. Another size replaces it.
    if (picture.size() != size) {
        // The landscape is painted unturned and then rotated, so a result of 120x180 that lies on
        // its side is painted at 180x120 first.
        picture = landscape(indexOf(inKey) + 1, isOnItsSide ? size.transposed() : size)
                      .transformed(QTransform().rotate(90 * item.quarterTurns));
    }
    return picture;
}

QImage SampleLibrary::previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, int)
{
    return imageForItem(inKey, nullptr, inSize, false);
}

QImage SampleLibrary::overlayForItem(const VXExploreKey&)
{
    if (mFolderEmblem.isNull())
        mFolderEmblem = FolderModel::folderEmblem();
    return mFolderEmblem;
}

VXErrorStatus SampleLibrary::fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata)
{
    const SampleItem item = at(inKey);
    outMetadata = item.metadata;
    // The stack fields are worked out from the list and overwrite what the sample came with. The
    // second of three members gets count 3, and position 2 while the stack is open or -1 while it
    // is closed.
    outMetadata.stackFilled = true;
    if (!item.stack.isEmpty()) {
        outMetadata.stackCount = int(std::ranges::count(mItems, item.stack, &SampleItem::stack));
        outMetadata.stackPosition = mExpandedStacks.contains(item.stack) ? positionInStack(indexOf(inKey)) : -1;
    }
    return kVXSuccess;
}

void SampleLibrary::edit(const std::vector<VXExploreKey>& inKeys, const std::function<void(SampleItem&)>& inChange)
{
    for (const VXExploreKey& key : inKeys) {
        if (const int index = indexOf(key); index >= 0)
            inChange(mItems[index]);
        // Without an attached controller the change is still made, but no cell is told.
        if (mController)
            mController->scheduleBrowserItemMetaDataUpdate(key);
    }
}

VXErrorStatus SampleLibrary::changeMetadata(const std::vector<VXExploreKey>& inKeys,
                                            const BItemMetadataParams& inChange)
{
    // One call changes one field: the first that is set, in the order rating, flag, label. If none
    // of them is, the change is taken as one of the check mark.
    edit(inKeys, [&](SampleItem& ioItem) {
        if (inChange.rating != BItemMetadataParams::kNotSet)
            ioItem.metadata.rating = inChange.rating;
        else if (inChange.userFlagChanged)
            ioItem.metadata.userFlag = inChange.userFlag;
        else if (inChange.label.isValid())
            ioItem.metadata.label = inChange.label;
        else
            ioItem.metadata.checked = inChange.checked;
    });
    return kVXSuccess;
}

void SampleLibrary::rotate(const std::vector<VXExploreKey>& inKeys, bool inRight)
{
    edit(inKeys, [=](SampleItem& ioItem) { ioItem.quarterTurns += inRight ? 1 : -1; });
    // The turns are already counted here, and the old picture is dropped before the signal, so
    // whoever asks for the image on the signal gets a newly turned one.
    for (const VXExploreKey& key : inKeys) {
        invalidateFullThumbnail(key);
        Q_EMIT itemImageReadySignal(key);
    }
}

void SampleLibrary::setChecked(const std::vector<VXExploreKey>& inKeys, bool inChecked)
{
    edit(inKeys, [=](SampleItem& ioItem) { ioItem.metadata.checked = inChecked; });
}

void SampleLibrary::setBracketIncluded(const std::vector<VXExploreKey>& inKeys, bool inIncluded)
{
    setChecked(inKeys, inIncluded);
}

void SampleLibrary::setBaseExposure(const VXExploreKey& inKey, bool)
{
    // There is one base exposure in the whole library, so this visits each item and clears the
    // mark on those that do not match.
    for (int index = 0; index < mItems.size(); ++index)
        edit({keyAt(index)}, [&](SampleItem& ioItem) { ioItem.metadata.baseExposure = keyAt(index) == inKey; });
    setChecked({inKey}, true);
}

void SampleLibrary::toggleFavorite(const VXExploreKey& inKey)
{
    edit({inKey}, [](SampleItem& ioItem) { ioItem.isFavorite = !ioItem.isFavorite; });
}

void SampleLibrary::toggleCullState(const VXExploreKey& inKey)
{
    edit({inKey}, [](SampleItem& ioItem) {
        // Any state other than kept turns into kept, so a photo without a decision is kept by the
        // first call and rejected by the second.
        const bool wasKept = ioItem.metadata.cullState == BrowserItemCullRejectStateKept;
        ioItem.metadata.cullState = wasKept ? BrowserItemCullRejectStateRejected : BrowserItemCullRejectStateKept;
        ioItem.metadata.cullManual = true;
    });
}

void SampleLibrary::toggleStack(const VXExploreKey& inKey)
{
    // remove() returns false if the stack was not open, and then it is opened instead.
    if (const QString stack = at(inKey).stack; !mExpandedStacks.remove(stack))
        mExpandedStacks.insert(stack);
    // The set of cells changes here and not just their metadata, so the grid has to be set up
    // again.
    if (mController)
        mController->scheduleReinitGrid();
}

void SampleLibrary::report(const QString& inText)
{
    QToolTip::showText(QCursor::pos(), inText);
}

} // namespace Gallery
