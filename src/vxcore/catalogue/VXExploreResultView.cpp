/*
 * Holds a fixed list of items and pairs its raw photos with JPEGs on demand. The list is const and
 * the pairs are built once, so readers need no lock.
 */
#include <vxcore/catalogue/VXExploreResultView.h>

VXExploreResultView::VXExploreResultView(Items inItems)
    : mItems(std::move(inItems))
{
}

int VXExploreResultView::count() const
{
    return int(mItems.size());
}

VXErrorStatus VXExploreResultView::itemAtCopy(int inIndex, VXExploreBaseItem*& outItem) const
{
    const bool exists = inIndex >= 0 && std::size_t(inIndex) < mItems.size();
    // The temporary VXRef adds a reference and detach() passes it to the caller, while the list
    // keeps its own.
    outItem = exists ? VXRef(mItems[inIndex]).detach() : nullptr;
    return exists ? kVXSuccess : kVXErrorBadArgument;
}

VXExploreKey VXExploreResultView::groupedJpgKeyForRawKey(const VXExploreKey& inKey) const
{
    // Concurrent first callers wait here until the table is complete; after that it is only read.
    std::call_once(mPairsBuilt, [this] {
        const auto stem = [](const VXQtPath& inPath) {
            return inPath.pathOnly().text() + u'/' + inPath.baseName().toCaseFolded();
        };
        // When two JPEGs share a stem, the later one in the list replaces the earlier.
        QHash<QString, VXExploreKey> jpgByStem;
        for (const VXRef<VXExploreBaseItem>& item : mItems) {
            if (item && item->path().isJPG())
                jpgByStem.insert(stem(item->path()), item->id());
        }
        for (const VXRef<VXExploreBaseItem>& item : mItems) {
            if (item && item->path().isRawPhoto()) {
                if (const auto jpg = jpgByStem.constFind(stem(item->path())); jpg != jpgByStem.cend())
                    mJpgByRaw.insert(item->id(), *jpg);
            }
        }
    });
    return mJpgByRaw.value(inKey);
}
