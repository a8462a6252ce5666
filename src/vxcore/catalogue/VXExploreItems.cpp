/*
 * Answers questions about catalogue items from their key, their file or their list of members. A
 * photo goes to its file for the histogram and the offline test each time, but keeps its metadata
 * after one read. A stack takes its item lock around each read of its members and hands out
 * copies, so callers hold nothing that a later change could invalidate.
 */
#include <vxcore/catalogue/VXExploreItems.h>

#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/imaging/VXPhotoDecoder.h>

#include <QFileInfo>

namespace {

constexpr QSize kHistogramSampleSize(384, 384);

QString guidOf(const VXExploreKey& inKey)
{
    return QString::fromStdString(inKey.value());
}

} // namespace

VXExploreBaseItem::VXExploreBaseItem(VXExploreKey inKey, VXQtPath inPath)
    : mKey(std::move(inKey))
    , mPath(std::move(inPath))
{
}

QString VXExploreBaseItem::guid() const
{
    return guidOf(mKey);
}

VXErrorStatus VXExplorePhoto::getHistogram(VXExplorePhotoHistogram& outHistogram) const
{
    QImage sample;
    const VXErrorStatus status = VXDecodePhoto(path().text(), kHistogramSampleSize, {}, sample);
    // Runs after a failed decode too, so the old counts are replaced either way and only the
    // status tells whether to use the new ones.
    outHistogram = VXExplorePhotoHistogram(sample);
    return status;
}

bool VXExplorePhoto::isOffline() const
{
    return !QFileInfo::exists(path().text());
}

VXExploreMetadataProperties VXExplorePhoto::metadataProperties() const
{
    // Threads that arrive during the first read wait for it. Nothing writes mProperties
    // afterwards, so the copy below needs no lock.
    std::call_once(mPropertiesRead, [this] { mProperties = VXExploreMetadataProperties::readFrom(path()); });
    return mProperties;
}

VXExploreStack::VXExploreStack(VXExploreKey inKey, std::vector<VXExploreKey> inMembers, VisualState inState)
    : VXExploreBaseItem(std::move(inKey))
    , mMembers(std::move(inMembers))
    , mVisualState(inState)
{
}

int VXExploreStack::itemCount() const
{
    const VXExploreItemLocker locker(this);
    return int(mMembers.size());
}

QString VXExploreStack::getTop() const
{
    const VXExploreItemLocker locker(this);
    return mMembers.empty() ? QString() : guidOf(mMembers.front());
}

void VXExploreStack::getChildren(QList<QString>& outGuids) const
{
    const VXExploreItemLocker locker(this);
    outGuids.clear();
    for (const VXExploreKey& member : mMembers)
        outGuids.append(guidOf(member));
}

void VXExploreStack::getChildKeys(std::vector<VXExploreKey>& outKeys) const
{
    const VXExploreItemLocker locker(this);
    outKeys = mMembers;
}

void VXExploreStack::getComputedIndexes(QMap<VXExploreKey, int>& outIndexes) const
{
    const VXExploreItemLocker locker(this);
    outIndexes.clear();
    int index = 0;
    // Members A, B, C give 0, 1, 2. Were a key listed twice, its later position would win.
    for (const VXExploreKey& member : mMembers)
        outIndexes.insert(member, index++);
}

bool VXExploreUtils::findComputedIndex(const QMap<VXExploreKey, int>& inIndexes, const VXExploreKey& inKey,
                                       int& outIndex)
{
    const auto found = inIndexes.constFind(inKey);
    // A plain value lookup would give 0 for a missing key, the same as for the top photo.
    if (found == inIndexes.cend())
        return false;
    outIndex = *found;
    return true;
}
