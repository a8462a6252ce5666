/*
 * Finds presets by name and shows the hits in the grid in place of the open category. The first
 * search walks the store's containers and keeps the presets with their lower-case names as an
 * index; later keystrokes filter that index until the adapter or its plugin filter changes.
 * mSearchShown tells whether the grid holds results, and so guards the scroll position saved for
 * the return to the category. An empty search text drops the index and brings the category back.
 */
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>

#include <vxcore/base/VXLog.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>

#include <QScopeGuard>
#include <QScrollBar>

namespace {

/// Logs what is not a cancellation, and hands the status on.
VXErrorStatus reported(VXErrorStatus inStatus, std::source_location inPlace = std::source_location::current())
{
    // The default argument is evaluated where reported is called, so inPlace is the caller's
    // position and not this line.
    return inStatus == kVXErrorCancelled ? inStatus : logIfError(inStatus, inPlace);
}

} // namespace

VXErrorStatus VeskPresetBrowserController::performSearch()
{
    mSearchResults = makeRef<VeskBrowserControllerScene>();
    QScrollBar* bar = view() ? scrollbar() : nullptr;

    if (mSearchText.isEmpty()) {
        mSearchIndex.reset();
        // Back to the category that the search was started from, where it stood.
        updateGV2(mContainerKey);
        // The category has to be back in the grid before the scroll position is restored, because
        // QScrollBar clamps a value to its current range.
        updateGrid(false);
        if (bar && std::exchange(mSearchShown, false))
            bar->setValue(mScrollBeforeSearch);
        return kVXSuccess;
    }

    // Later keystrokes, and reloads while the search lasts, scroll the results.
    if (bar && !mSearchShown)
        mScrollBeforeSearch = bar->value();
    VXNDModelAdapter* store = adapter();
    // Only the preset model adapter can be searched; another model's grid stays as it is, which is no failure.
    if (!store)
        return kVXErrorCancelled;
    if (!searchIndexIsCurrent()) {
        SearchIndex index{store, {}, {}};
        store->getPluginFilter(index.pluginFilter);
        std::vector<VXExploreKey> keys;
        if (const VXErrorStatus status = store->getAllItemsList(keys); status != kVXSuccess)
            return reported(status);

        // Sets rather than searches of the lists: a store of thousands of presets is walked once.
        std::vector<VXExploreKey> all;
        // Shared by the loop and the walk below, so a preset listed both at the top and inside a
        // container enters the index once.
        std::unordered_set<VXExploreKey> met;
        std::unordered_set<VXExploreKey> visited;
        mSearchIndexDraft = &index.presets;
        // The draft points into the local index, so it has to be cleared on the error returns as
        // well.
        const auto walkDone = qScopeGuard([this] { mSearchIndexDraft = nullptr; });
        for (const VXExploreKey& key : keys) {
            if (isContainer(key)) {
                if (const VXErrorStatus status = descendContainerForSearch(key, {}, all, met, visited, false);
                    status != kVXSuccess)
                    return reported(status);
            } else if (met.insert(key).second) {
                all.push_back(key);
                index.presets.emplace_back(key, store->labelForItem(key, VeskBrowserLabelType::Name).toLower());
            }
        }
        // Stored only after a complete walk; a failure on the way leaves the previous mSearchIndex
        // in place.
        mSearchIndex = std::move(index);
    }

    const QString text = mSearchText.toLower();
    std::vector<VXExploreKey> results;
    for (const auto& [key, name] : mSearchIndex->presets)
        if (name.contains(text))
            results.push_back(key);

    for (const VXExploreKey& key : sortByKeys(results)) {
        auto item = makeRef<VeskBrowserModelItemPreset>();
        item->setKey(key);
        mSearchResults->push_back(item.get());
    }

    showSearchResults(true);
    Q_EMIT newSearchResultsAvailableSignal();
    return kVXSuccess;
}

// Empties the grid ahead of a search that has yet to run. The scroll position is read first, since
// showSearchResults resets the bar and sets mSearchShown, after which performSearch no longer
// saves it.
VXErrorStatus VeskPresetBrowserController::holdGridForSearch()
{
    if (!adapter())
        return kVXErrorCancelled;
    // Hits of an earlier keystroke may stay until the search comes; the open category may not, under the search's
    // header.
    if (mSearchShown)
        return kVXSuccess;
    if (view())
        mScrollBeforeSearch = scrollbar()->value();
    mSearchResults = makeRef<VeskBrowserControllerScene>();
    showSearchResults(false);
    return kVXSuccess;
}

// With inSearched false the message for no results stays off, although the scene may be empty:
// nothing has been looked for yet.
void VeskPresetBrowserController::showSearchResults(bool inSearched)
{
    if (VeskGraphicsView* grid = view())
        grid->setShowNoSearchResultMessage(inSearched && mSearchResults->empty());
    setScene(mSearchResults.get());
    updateNumRows();
    resetScrollBarValue();
    updateGrid(false);
    if (VeskGraphicsView* grid = view())
        grid->viewport()->update();
    mSearchShown = true;
}

// Collects depth first the presets below inKey whose name contains inLowerText. The text must
// already be lower case, as names are lowered before the test: "Film" would miss a preset called
// Film. The first failure ends the whole walk, and hits found until then stay in ioResults.
VXErrorStatus VeskPresetBrowserController::descendContainerForSearch(
    const VXExploreKey& inKey, const QString& inLowerText, std::vector<VXExploreKey>& ioResults,
    std::unordered_set<VXExploreKey>& ioHits, std::unordered_set<VXExploreKey>& ioVisited, bool inClearCache)
{
    // The store lists nested categories beside their parents: each is read once.
    if (!ioVisited.insert(inKey).second)
        return kVXSuccess;
    VeskBrowserModel* presets = model();
    if (!presets)
        return kVXErrorNotInitialized;

    VeskBrowserControllerScene* made = nullptr;
    QString message;
    const VXErrorStatus madeStatus = presets->createScene(this, inKey, made, message, inClearCache);
    // Taken over before the status is tested, so a scene that comes along with a failure is held
    // by the reference too.
    const auto scene = VXRef<VeskBrowserControllerScene>::adopt(made);
    if (madeStatus != kVXSuccess)
        return reported(madeStatus);
    // Success without a scene counts as an empty container.
    if (!scene)
        return kVXSuccess;
    std::vector<VeskBrowserModelItem*> items;
    if (const VXErrorStatus status = scene->getFlatModel(items, false); status != kVXSuccess)
        return reported(status);

    for (VeskBrowserModelItem* item : items) {
        const VXExploreKey key = item->key();
        if (!key.isValid())
            continue;
        if (isContainer(key)) {
            if (const VXErrorStatus status =
                    descendContainerForSearch(key, inLowerText, ioResults, ioHits, ioVisited, inClearCache);
                status != kVXSuccess)
                return status;
            continue;
        }
        const QString name = presets->labelForItem(key, VeskBrowserLabelType::Name).toLower();
        if (name.contains(inLowerText) && ioHits.insert(key).second) {
            ioResults.push_back(key);
            // Set only while performSearch builds its index; otherwise the walk fills just the
            // result list.
            if (mSearchIndexDraft)
                mSearchIndexDraft->emplace_back(key, name);
        }
    }
    return kVXSuccess;
}

// Compares the adapter and the plugin filter, not the presets themselves. The filter is compared
// element by element, so the same entries in another order also cause a new walk.
bool VeskPresetBrowserController::searchIndexIsCurrent()
{
    VXNDModelAdapter* store = adapter();
    if (!mSearchIndex || !store || mSearchIndex->model != store)
        return false;
    std::vector<std::string> filter;
    store->getPluginFilter(filter);
    return filter == mSearchIndex->pluginFilter;
}
