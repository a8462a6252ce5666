/*
 * Serves a browser with made-up photos, folders, stacks and banners, with no files behind them.
 * The add functions record each item twice, in the list of its container and in a map from item to
 * parent; createScene() reads the lists, while paths and removal rely on the map, so both must
 * change together. Keys carry the running number of a photo, from which its colour follows, so a
 * thumbnail can be traced back to its photo. Changes to the contents go into the scenes that are
 * created afterwards.
 */
#include <support/SyntheticBrowserModel.h>

#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>

namespace Test {

namespace {

constexpr QSize kPhotoShape(3, 2);
constexpr int kMaxThumbnails = 500;

class Banner : public VeskBrowserModelItemBanner
{
public:
    explicit Banner(int inHeight)
    {
        setLabel(QStringLiteral("Banner"));
        setPreferredHeight(inHeight);
    }
};

} // namespace

SyntheticBrowserModel::SyntheticBrowserModel(int inPhotoCount, QObject* inParent)
    : VeskBrowserModel(inParent)
{
    addContainer(rootKey());
    addPhotos(rootKey(), inPhotoCount);
}

VXExploreKey SyntheticBrowserModel::photoKey(int inNumber)
{
    return VXExploreKey("photo" + std::to_string(inNumber) + ".jpg", kExploreItemPhoto);
}

VXExploreKey SyntheticBrowserModel::folderKey(int inNumber)
{
    return VXExploreKey("folder" + std::to_string(inNumber), kExploreItemFolder);
}

VXExploreKey SyntheticBrowserModel::rootKey() const
{
    return VXExploreKey("root", kExploreItemFolder);
}

int SyntheticBrowserModel::photoNumber(const VXExploreKey& inKey)
{
    constexpr std::string_view kPrefix = "photo";
    // atoi() stops at the first character that is no digit, so "photo12.jpg" gives 12. Keys of
    // folders and stacks give -1.
    return inKey.value().starts_with(kPrefix) ? std::atoi(inKey.value().c_str() + kPrefix.size()) : -1;
}

QColor SyntheticBrowserModel::photoColor(int inNumber)
{
    // An odd factor permutes the 21-bit numbers and sends neighbours far apart.
    const unsigned bits = unsigned(inNumber) * 0x9e3779u;
    // Seven bits go to each channel: red stays below 128, green is even and blue is at least 128.
    // Photo 0 is 0, 0, 128 and photo 1 is 120, 236, 249. No photo is pure red, the colour that
    // showsMissingColor() looks for.
    return {int(bits >> 14 & 0x7f), int(bits >> 7 & 0x7f) * 2, int(bits & 0x7f) + 0x80};
}

void SyntheticBrowserModel::addPhotos(const VXExploreKey& inContainer, int inCount)
{
    Items& items = mContents[inContainer];
    for (int added = 0; added < inCount; ++added) {
        // The count runs on across containers, so no two photos share a key: after three photos in
        // the root, a new folder starts with photo 3.
        items.push_back(makeRef<VXExplorePhoto>(photoKey(mPhotoCount++)));
        mParents.insert(items.back()->id(), inContainer);
    }
}

VXExploreKey SyntheticBrowserModel::addPhotoFolder(int inPhotoCount)
{
    const VXExploreKey folder = folderKey(mFolderCount++);
    Items& root = mContents[rootKey()];
    const auto isFolder = [](const auto& inItem) { return inItem->type() == kExploreItemFolder; };
    // Goes in before the first item that is not a folder, which keeps folders ahead of photos and
    // in the order of their creation.
    root.insert(std::ranges::find_if_not(root, isFolder), makeRef<VXExploreBaseItem>(folder));
    mParents.insert(folder, rootKey());
    addContainer(folder);
    addPhotos(folder, inPhotoCount);
    return folder;
}

// Groups inCount photos with consecutive numbers, starting at inFirstPhoto. The count must be at
// least 1, because the place of the stack is found from its first member.
VXExploreKey SyntheticBrowserModel::addStack(int inFirstPhoto, int inCount, bool inExpanded)
{
    std::vector<VXExploreKey> members;
    for (int number = inFirstPhoto; number < inFirstPhoto + inCount; ++number)
        members.push_back(photoKey(number));

    const VXExploreKey key("stack" + std::to_string(inFirstPhoto), kExploreItemStack);
    const auto stack = makeRef<VXExploreStack>(key, members);
    Items& root = mContents[rootKey()];
    // The stack goes right before its first member, or to the end if the root does not hold that
    // photo. The members stay in the list.
    root.insert(std::ranges::find(root, members.front(), [](const auto& inItem) { return inItem->id(); }), stack);
    mStacksByKey.insert(key, stack);
    mParents.insert(key, rootKey());
    // Finds the stack by its key, so it has to come after the insertion into mStacksByKey.
    setStackExpanded(key, inExpanded);
    return key;
}

void SyntheticBrowserModel::setStackExpanded(const VXExploreKey& inStack, bool inExpanded)
{
    // A key that belongs to no stack gives a null reference, and the call does nothing.
    if (const VXRef<VXExploreStack> stack = mStacksByKey.value(inStack))
        stack->setVisualState(inExpanded ? VXExploreStack::kExpanded : VXExploreStack::kCollapsed);
}

void SyntheticBrowserModel::addBanner(int inIndex, int inHeight)
{
    // There is one banner an index: a second call with the same index replaces the height.
    mBannerHeights.insert(inIndex, inHeight);
}

void SyntheticBrowserModel::removeItem(const VXExploreKey& inKey)
{
    // take() yields the container and forgets the parent in one go. Without the check, an unknown
    // key would add an empty list under a default key.
    if (mParents.contains(inKey))
        std::erase_if(mContents[mParents.take(inKey)], [&](const auto& inItem) { return inItem->id() == inKey; });
}

VXErrorStatus SyntheticBrowserModel::createScene(VeskBrowserController*, const VXExploreKey& inContainer,
                                                 VeskBrowserControllerScene*& outScene, QString&, bool)
{
    // Set first, so that the early return for an unknown container leaves no stale pointer with
    // the caller.
    outScene = nullptr;
    const VXExploreKey container = inContainer.isValid() ? inContainer : rootKey();
    if (!mContents.contains(container))
        return kVXErrorCancelled;

    VXExploreResultView result(mContents[container]);
    const VXErrorStatus status = createStandardizedScene({.mIncludeContainers = true}, &result, outScene);
    // Banners belong to the root alone; their indices refer to the scene with its standard items
    // already in it.
    if (container == rootKey()) {
        for (const auto& [index, height] : mBannerHeights.asKeyValueRange())
            outScene->insert(makeRef<Banner>(height).get(), index);
    }
    return status;
}

VXExploreKey SyntheticBrowserModel::parent(const VXExploreKey& inKey)
{
    // The parent of a stacked photo is its stack, although mParents still names the container.
    return isStacked(inKey) ? stackForItem(inKey) : mParents.value(inKey);
}

QImage SyntheticBrowserModel::imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize,
                                           bool)
{
    // A stack takes the colour of its top photo. Folders have no number and get a null image.
    const int number = photoNumber(mStacksByKey.contains(inKey) ? topItemInStack(inKey) : inKey);
    if (number < 0 || inSize.isEmpty())
        return {};

    // The cache holds thumbnails of one size only. The exchange stands first so that the new size
    // is noted even when the count alone would clear the cache.
    if (std::exchange(mThumbnailBounds, inSize) != inSize || mThumbnails.size() > kMaxThumbnails)
        mThumbnails.clear();
    // A missing entry is created as a null image, which marks it as still to be painted.
    QImage& thumbnail = mThumbnails[inKey];
    if (thumbnail.isNull()) {
        // The 3:2 shape is fitted into the requested size: 96 x 96 gives 96 x 64.
        thumbnail = QImage(kPhotoShape.scaled(inSize, Qt::KeepAspectRatio), QImage::Format_RGB32);
        thumbnail.fill(photoColor(number));
    }
    return thumbnail;
}

QString SyntheticBrowserModel::labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType)
{
    return inType == VeskBrowserLabelType::Name ? QString::fromStdString(inKey.value()) : QString();
}

QString SyntheticBrowserModel::getTooltipByID(const VXExploreKey& inKey)
{
    return labelForItem(inKey, VeskBrowserLabelType::Name);
}

VXQtPath SyntheticBrowserModel::getObjectPathByID(const VXExploreKey& inKey)
{
    QString path;
    // Climbs by mParents rather than parent(), so the path of a stacked photo does not name the
    // stack. Photo 3 in the first folder becomes "/root/folder0/photo3.jpg".
    for (VXExploreKey key = inKey; key.isValid(); key = mParents.value(key))
        path.prepend(u'/' + QString::fromStdString(key.value()));
    return {path, isContainer(inKey)};
}

VXExploreKey SyntheticBrowserModel::getObjectIDByPath(const VXQtPath& inPath)
{
    if (inPath == getObjectPathByID(rootKey()))
        return rootKey();
    // The file name finds the candidate, and its full path must then match too, so a known name
    // under the wrong folder gives an invalid key.
    const auto known = mParents.constFind(VXExploreKey(inPath.filename().toStdString()));
    return known != mParents.cend() && getObjectPathByID(known.key()) == inPath ? known.key() : VXExploreKey();
}

} // namespace Test
