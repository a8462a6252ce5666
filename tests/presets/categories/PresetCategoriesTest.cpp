/*
 * Runs the preset model adapter, its styles variant and its sub-models against a real preset store
 * in a temporary folder, and checks which categories and presets they list, in what order, and how
 * favourites are filed. The tests fill the store through the shared service, and adapters built
 * without being handed that service see the same content. A test saves categories and presets
 * first, then asks an adapter for lists or for a scene. Toggling a favourite needs such a scene
 * first, since it works on presets the adapter has cached. Results are read back twice where it
 * matters: from the adapter, and from the store through the service.
 */
#include <support/PhotoFolder.h>
#include <support/Suite.h>

#include <vxcore/platform/IVXHostConfig.h>
#include <vxcore/platform/VXPluginIDs.h>
#include <vxcore/presets/VXNDService.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/presets/categories/VXNDStylesModelAdapter.h>
#include <vxwidgets/presets/categories/VXNDSubModelImpl.h>

#include <QDir>
#include <QRegularExpression>

#include <set>

namespace {

// These two are the default plug-ins. An adapter without a host lets both through, and they also
// stand in for a category or preset that names no plug-in.
const std::string kTamberly = VXNDService::kVXRUXPluginIDTamberly;
const std::string kCorvane = VXNDService::kVXRUXPluginIDCorvane;

// A host whose answers a test sets through public fields. A test fills them before building the
// adapter, because the adapter's starting filter comes from the plug-ins given here.
class HostConfig : public IVXHostConfig
{
public:
    // Holds category uuids. Because the fixture uses a category's name as its uuid, tests can
    // write names here.
    std::set<std::string> hidden;
    PluginIDsByType plugins;

    PluginIDsByType pluginIDsByType() const override { return plugins; }
    bool showsPresetCategory(const std::string& inCategoryUuid) const override
    {
        // Categories are shown unless listed, so a test that leaves the set empty hides nothing.
        return !hidden.contains(inCategoryUuid);
    }
};

/// Hands out one item for every category and asks to show a message instead.
class RefusingSubModel : public VXNDSubModel
{
public:
    // Kept as a field so that a test can read its reference count after the adapter has dealt with
    // the item it was handed.
    VXRef<VXNDPresetWrapper> offered = makeRef<VXNDPresetWrapper>();

    std::vector<std::pair<QString, VXExploreKey>> getCategories(const std::string&) override { return {}; }
    VXErrorStatus getCategoryItemsCopy(const std::string&, int, std::vector<VXNDPresetWrapper*>& outItems,
                                       QString& outMessage) override
    {
        // Copying the reference before detaching adds one count that goes to the receiver, while
        // the field keeps its own. The receiver has to release it, or the count stays at 2.
        outItems.push_back(VXRef(offered).detach());
        outMessage = "Select a photo first";
        // An item, a message and an error come back together, so the adapter must cope with output
        // that was filled before the call failed.
        return kVXErrorCancelled;
    }
    QString label(const std::string&) override { return {}; }
    bool isContainer(const std::string&, bool&) override { return false; }
    QImage image(const std::string&) override { return {}; }
    bool canShowContextMenu(const std::string&, bool&) override { return false; }
};

/// A store in a temporary folder, filled by name: a category's uuid is its name, and so is a preset's.
class PresetCategoriesTest : public Test::Suite
{
    Q_OBJECT

    void setUp() override
    {
        // A new folder for each run keeps saved files from one test out of the next. The
        // assignment also destroys the previous folder, which the service must no longer have open
        // by then.
        mFolder = std::make_unique<Test::PhotoFolder>();
        mService->open(mFolder->path().text());
    }
    // Takes the service off the folder. The service is shared and outlives a single test, so it
    // would otherwise keep the old content.
    void tearDown() override { mService->open({}); }

    // The defaults make a top-level category that passes an adapter's starting filter. Pass an
    // empty plug-in list to get one that names none, which the adapter treats differently from one
    // naming a plug-in it doesn't know.
    std::string addCategory(const QString& inName, std::vector<std::string> inPlugins = {kTamberly},
                            const std::string& inParent = {}, VXNDUsage inUsage = kVXNDUsagePreset)
    {
        VXNDPresetCategory category;
        // Using the name as uuid lets tests build keys from plain names. Names must therefore be
        // unique within a test, even under different parents.
        category.setUUID(inName.toStdString());
        category.setName(inName);
        category.setType("User");
        category.setUsage(inUsage);
        category.setParentUUID(inParent);
        category.setPluginID(std::move(inPlugins));
        mService->saveCategory(&category, {});
        return category.uuid();
    }

    // Unlike addCategory, this names no plug-in by default, so the preset follows the adapter's
    // default plug-ins. The usage is the preset one even when the category holds styles.
    void addPreset(const QString& inName, const std::string& inCategory, std::vector<std::string> inPlugins = {})
    {
        VXNDPresetWrapper preset;
        preset.setUUID(inName.toStdString());
        preset.setName(inName);
        preset.setUsage(kVXNDUsagePreset);
        preset.setPluginID(std::move(inPlugins));
        preset.addCategoryMembership(inCategory);
        mService->savePreset(&preset, true, {});
    }

    // Reads through the service and not through an adapter, so a test can tell what was saved from
    // what the adapter merely holds in its cache.
    VXRef<VXNDPresetWrapper> stored(const std::string& inUuid) const
    {
        VXRef<VXNDPresetWrapper> preset;
        mService->getPresetCopy(inUuid, *preset.out());
        return preset;
    }

    /// The store's categories by their labels, a sub-model's by what it calls them.
    static QString names(VXNDModelAdapter& inAdapter, const std::vector<VXExploreKey>& inKeys,
                         VXNDSubModel* inSubModel = nullptr)
    {
        // Labels are joined with single spaces and some contain spaces themselves, so "Unnamed
        // plug-in Zz sub-model" is two categories, not four.
        QStringList names;
        for (const VXExploreKey& key : inKeys) {
            const QString label = inAdapter.labelForItem(key, VeskBrowserLabelType::Name);
            // The adapter has no label for a sub-model's category, so the sub-model is asked when
            // the label is empty. Without inSubModel such a category adds an empty string.
            names << (label.isEmpty() && inSubModel ? inSubModel->label(key.value()) : label);
        }
        return names.join(u' ');
    }

    /// Builds the category's scene, which caches its presets in the adapter.
    static int open(VXNDModelAdapter& ioAdapter, const std::string& inCategory)
    {
        // No controller is needed to build a scene. The count includes sub-categories as well as
        // presets, and -1 tells a scene that was not made from an empty one, which gives 0.
        VeskBrowserControllerScene* made = nullptr;
        QString message;
        ioAdapter.createScene(nullptr, VXNDModelAdapter::uuidToKey(inCategory), made, message, false);
        // createScene hands over a reference with the raw pointer, so it is adopted and not
        // retained again. Retaining it would leak the scene.
        const auto scene = VXRef<VeskBrowserControllerScene>::adopt(made);
        return scene ? scene->itemCount() : -1;
    }

    // sharedInstanceAddRef has already counted this reference, hence adopt. The store behind it is
    // the one the adapters read.
    const VXRef<VXNDService> mService = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    std::unique_ptr<Test::PhotoFolder> mFolder;

private Q_SLOTS:
    // The names are saved out of order and in mixed case. Ignoring case puts a1 before B9, and
    // comparing digits as numbers puts B9 before b10, where a plain text sort would do neither.
    void listsFavouritesFirstThenInNaturalOrder()
    {
        addCategory("b10");
        addCategory("B9");
        addCategory("Favorites");
        addCategory("a1");
        addCategory("Unnamed plug-in", {});
        addCategory("Other plug-in", {"vx.plugin.elsewhere"});
        // Unlike a preset's, a category's lone process plug-in stands for itself.
        addCategory("Process plug-in", {"vx.plugin.brundle"});
        addCategory("Shown to no one");
        const std::string parent = addCategory("Parent");
        // Children are left out of the top-level list and appear only when their parent's key is
        // passed.
        addCategory("child 2", {kTamberly}, parent);
        addCategory("Child 1", {kTamberly}, parent);
        VXRef<VXNDPresetCategory> hidden;
        // The service returns a copy, so the changed flag reaches the store only with the save
        // that follows.
        mService->getCategoryByUUIDCopy(addCategory("Not visible"), *hidden.out());
        hidden->setVisibleToUser(false);
        mService->saveCategory(hidden.get(), {});

        auto host = makeRef<HostConfig>();
        host->hidden = {"Shown to no one"};
        VXNDModelAdapter adapter(host.get());
        const auto sub = makeRef<VXNDSubModelImpl>();
        // An empty parent puts this category at the top level, next to the store's own.
        sub->addCategory("Zz sub-model", {}, {});
        adapter.registerSubModel(sub.get());

        QCOMPARE(names(adapter, adapter.getSortedContainersList(), sub.get()),
                 "Favorites a1 B9 b10 Parent Unnamed plug-in Zz sub-model");
        QCOMPARE(names(adapter, adapter.getSortedContainersList(VXNDModelAdapter::uuidToKey(parent))),
                 "Child 1 child 2");
        // Being invisible to the user keeps a category out of the list but it still counts as a
        // container. Being hidden by the host or failing the filter takes away both.
        QVERIFY(adapter.isContainer(VXNDModelAdapter::uuidToKey("Not visible")));
        QVERIFY(!adapter.isContainer(VXNDModelAdapter::uuidToKey("Shown to no one")));
        QVERIFY(!adapter.isContainer(VXNDModelAdapter::uuidToKey("Other plug-in")));
        QVERIFY(!adapter.isContainer(VXNDModelAdapter::uuidToKey("Process plug-in")));

        // The same id twice shows that the filter drops duplicates: one entry is read back.
        adapter.setPluginFilter({kCorvane, kCorvane});
        std::vector<std::string> filter;
        adapter.getPluginFilter(filter);
        QCOMPARE(filter, std::vector<std::string>{kCorvane});
        // The unnamed plug-in follows the defaults, which include the filter's plug-in.
        QCOMPARE(names(adapter, adapter.getSortedContainersList(), sub.get()), "Unnamed plug-in Zz sub-model");
        // An empty filter lets no store category through, not even one without plug-ins. It does
        // not mean "no filter". Sub-model categories are not filtered, so only theirs remains.
        adapter.setPluginFilter({});
        QCOMPARE(names(adapter, adapter.getSortedContainersList(), sub.get()), "Zz sub-model");
    }

    void allItemsAreTheUsersCategoriesAtAnyDepthThatPassTheFilter()
    {
        const std::string looks = addCategory("Looks");
        addCategory("Nested", {kTamberly}, looks);
        addCategory("Unnamed plug-in", {});
        addCategory("Other plug-in", {"vx.plugin.elsewhere"});
        VXRef<VXNDPresetCategory> changed;
        mService->getCategoryByUUIDCopy(addCategory("Excluded"), *changed.out());
        // Excluded and invisible are separate flags with different effects here: the excluded
        // category is missing from the full list, the invisible one is in it.
        changed->setExcluded(true);
        mService->saveCategory(changed.get(), {});
        mService->getCategoryByUUIDCopy(addCategory("Not visible"), *changed.out());
        changed->setVisibleToUser(false);
        mService->saveCategory(changed.get(), {});
        mService->getCategoryByUUIDCopy(addCategory("Product"), *changed.out());
        // addCategory saves type "User". Changing only the type is enough to drop the category
        // from the list.
        changed->setType("Product");
        mService->saveCategory(changed.get(), {});
        addPreset("Film", looks);

        VXNDModelAdapter adapter(nullptr);
        std::vector<VXExploreKey> all;
        QCOMPARE(adapter.getAllItemsList(all), kVXSuccess);
        // A set is compared because the order of this list is not what is being checked. The
        // preset "Film" must not turn up in it, as only categories count as items here.
        std::set<std::string> listed;
        for (const VXExploreKey& key : all)
            listed.insert(key.value());
        QCOMPARE(listed, (std::set<std::string>{"Looks", "Nested", "Not visible", "Unnamed plug-in"}));
        QVERIFY(adapter.isContainer(VXNDModelAdapter::uuidToKey("Nested")));
    }

    void theFilterStartsWithTheHostsPluginsOfTheProcessFamily()
    {
        auto host = makeRef<HostConfig>();
        // One of the three ids survives. "other.vendor.grid" is left out although it stands under
        // the process's own family, and "vx.plugin.crop" is left out because it stands under
        // another one.
        host->plugins = {{VXProcessGetPluginFamily(), {"vx.plugin.grid", "other.vendor.grid"}},
                         {"other.vendor", {"vx.plugin.crop"}}};
        VXNDModelAdapter adapter(host.get());
        std::vector<std::string> filter;
        adapter.getPluginFilter(filter);
        // The two default plug-ins are added to the host's, though the host names neither.
        QCOMPARE(std::set<std::string>(filter.begin(), filter.end()),
                 (std::set<std::string>{"vx.plugin.grid", kTamberly, kCorvane}));

        // The same ids stand in for a category that names none, whatever the filter becomes.
        addCategory("Unnamed plug-in", {});
        adapter.setPluginFilter({"vx.plugin.grid"});
        QCOMPARE(names(adapter, adapter.getSortedContainersList()), "Unnamed plug-in");
        adapter.setPluginFilter({"vx.plugin.crop"});
        QCOMPARE(names(adapter, adapter.getSortedContainersList()), QString());
    }

    void presetsFollowTheDefaultPluginsWhenTheyNameNoneOrTheProcess()
    {
        const std::string looks = addCategory("Looks");
        addPreset("Own", looks, {kCorvane});
        addPreset("Unnamed", looks);
        addPreset("Process", looks, {"vx.plugin.brundle"});
        addPreset("Foreign", looks, {"vx.plugin.elsewhere"});
        VXNDModelAdapter adapter(nullptr);
        // Own, Unnamed and Process pass the starting filter, Foreign does not.
        QCOMPARE(open(adapter, looks), 3);
        adapter.setPluginFilter({"vx.plugin.elsewhere"});
        // Only Foreign names this plug-in. The presets that follow the defaults drop out, since
        // neither default is in the filter.
        QCOMPARE(open(adapter, looks), 1);
        adapter.setPluginFilter({kTamberly});
        // Unnamed and Process pass through the defaults. Own names only the other default plug-in,
        // so it is left out.
        QCOMPARE(open(adapter, looks), 2);
    }

    void aFavouriteIsFlaggedFiledAndStored()
    {
        const std::string looks = addCategory("Looks");
        addPreset("Warm", looks);
        VXNDModelAdapter adapter(nullptr);
        const VXExploreKey warm = VXNDModelAdapter::uuidToKey("Warm");
        // Nothing has been opened yet, so the preset is not in the adapter's cache and the toggle
        // changes nothing.
        adapter.toggleFavorite(warm);
        QVERIFY(!stored("Warm")->isFavorite());

        QCOMPARE(open(adapter, looks), 1);
        // A category can't be a favourite. The toggle is ignored and must not create the
        // "Favorites" category as a side effect, which the lookup below confirms.
        adapter.toggleFavorite(VXNDModelAdapter::uuidToKey(looks));
        QVERIFY(!adapter.needsFavoriteIcon(VXNDModelAdapter::uuidToKey(looks)));
        VXRef<VXNDPresetCategory> favorites;
        mService->getCategoryByNameCopy("User", "Favorites", *favorites.out(), kVXNDUsagePreset);
        QVERIFY(!favorites);

        // With the preset cached, the first favourite creates the category, gives it both default
        // plug-ins and files the preset there, in addition to flagging it.
        adapter.toggleFavorite(warm);
        QVERIFY(adapter.needsFavoriteIcon(warm));
        mService->getCategoryByNameCopy("User", "Favorites", *favorites.out(), kVXNDUsagePreset);
        QVERIFY(favorites && favorites->isVisibleToUser());
        QCOMPARE(std::set<std::string>(favorites->pluginID().begin(), favorites->pluginID().end()),
                 std::set<std::string>({kTamberly, kCorvane}));
        QVERIFY(stored("Warm")->isFavorite() && stored("Warm")->isInCategory(favorites->uuid()));
        QCOMPARE(names(adapter, adapter.getSortedContainersList()), "Favorites Looks");

        adapter.toggleFavorite(warm);
        QVERIFY(!adapter.needsFavoriteIcon(warm));
        QVERIFY(!stored("Warm")->isFavorite() && !stored("Warm")->isInCategory(favorites->uuid()));
        adapter.toggleFavorite(warm);
        // The two are Looks and Favorites. The category stays when its last preset leaves, and the
        // third toggle uses it again instead of making a second.
        QCOMPARE(mService->categoriesIn({}).size(), 2u);
    }

    void aFavouriteThatCannotBeStoredIsNotShown()
    {
        const std::string looks = addCategory("Looks");
        addPreset("Warm", looks);
        VXNDModelAdapter adapter(nullptr);
        QCOMPARE(open(adapter, looks), 1);
        const VXExploreKey warm = VXNDModelAdapter::uuidToKey("Warm");
        // A file where a folder should be makes every save of that kind fail.
        QDir folder(mFolder->path().text());
        // Moving the folder aside keeps its files, so it can be put back for the second half of
        // the test.
        QVERIFY(folder.rename("categories", "moved categories"));
        mFolder->addFile("categories");

        // Expected errors are announced before the call that logs them. This toggle logs two
        // failed writes and then a failed lookup, as the category it needs was never stored.
        Test::expectLoggedError(kVXErrorWriteFailed);
        Test::expectLoggedError(kVXErrorWriteFailed);
        Test::expectLoggedError(kVXErrorNotFound);
        adapter.toggleFavorite(warm);
        QVERIFY(!adapter.needsFavoriteIcon(warm));
        VXRef<VXNDPresetCategory> favorites;
        mService->getCategoryByNameCopy("User", "Favorites", *favorites.out(), kVXNDUsagePreset);
        QVERIFY(!favorites);
        // The one membership left is Looks, so the preset was not filed under a category that
        // doesn't exist.
        QVERIFY(!stored("Warm")->isFavorite() && stored("Warm")->categoryMemberships().size() == 1);

        // The blocking file has to go before the folder can take its name back. Now categories can
        // be saved and presets can't, so the toggle fails at its later step.
        QVERIFY(QFile::remove(folder.filePath("categories")) && folder.rename("moved categories", "categories"));
        QVERIFY(folder.rename("presets", "moved presets"));
        mFolder->addFile("presets");
        Test::expectLoggedError(kVXErrorWriteFailed);
        Test::expectLoggedError(kVXErrorWriteFailed);
        adapter.toggleFavorite(warm);
        QVERIFY(!adapter.needsFavoriteIcon(warm));
        QVERIFY(!stored("Warm")->isFavorite());
        // The category was made, and the preset's cached copy is filed as before.
        mService->getCategoryByNameCopy("User", "Favorites", *favorites.out(), kVXNDUsagePreset);
        QVERIFY(favorites);
        // getPresetCopy returns a counted raw pointer, so it is adopted. Checking the cache as
        // well as the store matters: a stale flag or membership here could be written out by a
        // later save.
        VXRef<VXNDPresetWrapper> cached = VXRef<VXNDPresetWrapper>::adopt(adapter.getPresetCopy("Warm"));
        QVERIFY(cached && !cached->isFavorite() && !cached->isInCategory(favorites->uuid()));
    }

    void namesTellTheFavouritesApart()
    {
        addCategory("Favorites");
        addCategory("favorites");
        QVERIFY(VXNDModelAdapter::isFavoriteCategory(std::string("Favorites")));
        // The match is exact, including case, so a user's own "favorites" is an ordinary category.
        QVERIFY(!VXNDModelAdapter::isFavoriteCategory(std::string("favorites")));
        QVERIFY(!VXNDModelAdapter::isFavoriteCategory(QStringLiteral("FAVORITES")));
        QCOMPARE(VXNDModelAdapter::getCategoryName("favorites"), "favorites");
        Test::expectLoggedError(kVXErrorBadArgument);
        // An empty uuid and an unknown one both give an empty name, but they log different errors.
        QCOMPARE(VXNDModelAdapter::getCategoryName({}), QString());
        Test::expectLoggedError(kVXErrorNotFound);
        QCOMPARE(VXNDModelAdapter::getCategoryName("none"), QString());
    }

    void subModelsAreAskedWhileEnabled()
    {
        VXNDModelAdapter adapter(nullptr);
        QVERIFY(!adapter.usesDynamicSubModelContent());
        const auto sub = makeRef<VXNDSubModelImpl>();
        // Items are matched to a sub-model by key origin, so the key built below has to carry the
        // same value.
        sub->setKeyOrigin(VXExploreKey::KeyOrigin(9));
        const std::string root = sub->addCategory("Suggested", {}, {});
        adapter.registerSubModel(sub.get());
        adapter.registerSubModel(sub.get());
        // One reference is held here and two by the adapter. Registering twice is not merged,
        // which is also why "Suggested" is listed twice below.
        QCOMPARE(sub->RefCount(), 3);

        VXExploreKey item;
        item.set("item", false, true, VXExploreKey::KeyOrigin(9));
        QVERIFY(adapter.usesDynamicSubModelContent());
        QVERIFY(adapter.isDynamicContent(item));
        // The category's key comes from uuidToKey and has a different origin from the items, so it
        // is not dynamic although its sub-model is.
        QVERIFY(!adapter.isDynamicContent(VXNDModelAdapter::uuidToKey(root)));
        QCOMPARE(names(adapter, adapter.getSortedContainersList(), sub.get()), "Suggested Suggested");

        // Disabling takes effect without registering again: the adapter asks at each call whether
        // the sub-model is enabled.
        sub->setEnabled(false);
        QVERIFY(!adapter.usesDynamicSubModelContent());
        QVERIFY(!adapter.isDynamicContent(item));
        QCOMPARE(names(adapter, adapter.getSortedContainersList()), QString());
    }

    void subModelItemsFollowThePresetsUnderTheirOwnOrigin()
    {
        const auto sub = makeRef<VXNDSubModelImpl>();
        sub->setKeyOrigin(VXExploreKey::KeyOrigin(9));
        // Records the count passed to the callback, not how often it was called.
        int asked = 0;
        const std::string root = sub->addCategory(
            "Suggested", {}, [&](const std::string&, int inCount, std::vector<VXNDPresetWrapper*>& outItems, QString&) {
                asked = inCount;
                // Given in reverse order so that sorting by name would show up in the result.
                for (const char* name : {"Pick 2", "Pick 1"}) {
                    auto item = makeRef<VXNDPresetWrapper>();
                    item->setUUID(name);
                    item->setName(name);
                    // The reference goes to the adapter with the pointer. The local one is left
                    // empty and releases nothing.
                    outItems.push_back(item.detach());
                }
                return kVXSuccess;
            });
        // Added as More, then Later, and expected the other way round, which shows that sub-model
        // categories are sorted while items are not.
        sub->addCategory("More", root, {});
        sub->addCategory("Later", root, {});
        const std::string looks = addCategory("Looks");
        addPreset("Film", looks);

        VXNDModelAdapter adapter(nullptr);
        adapter.registerSubModel(sub.get());
        VeskBrowserControllerScene* made = nullptr;
        QString message;
        QCOMPARE(adapter.createScene(nullptr, VXNDModelAdapter::uuidToKey(root), made, message, false), kVXSuccess);
        const auto scene = VXRef<VeskBrowserControllerScene>::adopt(made);
        QVERIFY(message.isEmpty());
        QCOMPARE(asked, 1);
        QStringList shown;
        for (int index = 0; index < scene->itemCount(); ++index) {
            const VXExploreKey key = scene->flatModel()->keyAt(index);
            shown << QStringLiteral("%1 %2 %3")
                         .arg(adapter.labelForItem(key, VeskBrowserLabelType::Name))
                         .arg(key.origin())
                         .arg(adapter.isContainer(key) ? "category" : "item");
        }
        // The sub-model's order of items stands; its categories are sorted and come first.
        QCOMPARE(shown.join(", "), "Later 4 category, More 4 category, Pick 2 9 item, Pick 1 9 item");

        VXExploreKey pick = VXNDModelAdapter::uuidToKey("Pick 1");
        // uuidToKey gives the origin of a store key. Without this change the key would not lead to
        // the sub-model's item.
        pick.setOrigin(VXExploreKey::KeyOrigin(9));
        QCOMPARE(adapter.getTooltipByID(pick), "Pick 1");
        QVERIFY(adapter.isDynamicContent(pick));
        QVERIFY(!adapter.canShowContextMenu(pick));
        QVERIFY(adapter.canShowContextMenu(VXNDModelAdapter::uuidToKey("Film")));

        // The last scene's items keep the content dynamic until a scene without any.
        sub->setEnabled(false);
        // Disabling alone does not reset this, as the scene built above still has sub-model items.
        // Opening Looks, which has none, does.
        QVERIFY(adapter.usesDynamicSubModelContent());
        QCOMPARE(open(adapter, looks), 1);
        QVERIFY(!adapter.usesDynamicSubModelContent());
    }

    void aSubModelsMessageEndsTheSceneAfterThePresets()
    {
        const std::string looks = addCategory("Looks");
        addCategory("Warm", {kTamberly}, looks);
        addPreset("Film", looks);
        VXNDModelAdapter adapter(nullptr);
        const auto refusing = makeRef<RefusingSubModel>();
        const auto never = makeRef<VXNDSubModelImpl>();
        adapter.registerSubModel(refusing.get());
        // Registered after the refusing one, so it comes later in the order in which sub-models
        // are asked.
        adapter.registerSubModel(never.get());

        VeskBrowserControllerScene* made = nullptr;
        QString message;
        QCOMPARE(adapter.createScene(nullptr, VXNDModelAdapter::uuidToKey(looks), made, message, false),
                 kVXErrorCancelled);
        // A scene is handed out even though the call reports an error, so it must be adopted on
        // this path too.
        const auto scene = VXRef<VeskBrowserControllerScene>::adopt(made);
        QCOMPARE(message, "Select a photo first");
        // The presets listed so far stay; the sub-categories, which come last, are not reached.
        QCOMPARE(scene->itemCount(), 1);
        QCOMPARE(adapter.labelForItem(scene->flatModel()->keyAt(0), VeskBrowserLabelType::Name), "Film");
        // Back to the field's own reference: the adapter released the one it was handed although
        // it did not use the item.
        QCOMPARE(refusing->offered->RefCount(), 1);
    }

    void stylesComeFromTheirUsageAndPlugin()
    {
        const std::string looks = addCategory("Looks", {"vx.plugin.grid"}, {}, kVXNDUsageStyle);
        addCategory("Nested", {"vx.plugin.grid"}, looks, kVXNDUsageStyle);
        // Naming two plug-ins lets this category pass either filter below, which separates the
        // plug-in filter from the plug-in the adapter is set to.
        addCategory("Filtered out", {"vx.plugin.grid", "vx.plugin.elsewhere"}, {}, kVXNDUsageStyle);
        addCategory("Other tool", {"vx.plugin.crop"}, {}, kVXNDUsageStyle);
        addCategory("Presets", {"vx.plugin.grid"});
        addPreset("Style", looks, {"vx.plugin.grid"});

        VXNDStylesModelAdapter adapter(nullptr);
        adapter.setPluginFilter({"vx.plugin.grid"});
        // Nested is not top-level, Other tool names another plug-in, and Presets has the wrong
        // usage.
        QCOMPARE(names(adapter, adapter.getSortedContainersList()), "Filtered out Looks");
        adapter.setPluginID("vx.plugin.grid");
        adapter.setPluginFilter({"vx.plugin.elsewhere"});
        // With the plug-in set to grid and the filter to elsewhere, a category has to name both,
        // and only this one does.
        QCOMPARE(names(adapter, adapter.getNonContainerIDList()), "Filtered out");
        std::vector<VXExploreKey> all;
        QCOMPARE(adapter.getAllItemsList(all), kVXSuccess);
        // The full list follows the adapter's plug-in and ignores the filter, so Looks is back.
        // Nested is missing, so unlike the preset adapter's, this list does not go into
        // sub-categories.
        QCOMPARE(names(adapter, all), "Filtered out Looks");

        adapter.setPluginFilter({"vx.plugin.grid"});
        // The two items are the sub-category Nested and the preset Style. Opening also caches
        // Style for the toggle that follows.
        QCOMPARE(open(adapter, looks), 2);
        adapter.toggleFavorite(VXNDModelAdapter::uuidToKey("Style"));
        VXRef<VXNDPresetCategory> favorites;
        mService->getCategoryByNameCopy("User", "Favorites", *favorites.out(), kVXNDUsageStyle);
        // Styles get a "Favorites" of their own usage, with one plug-in where the preset adapter
        // stores both defaults.
        QVERIFY(favorites && favorites->pluginID() == std::vector<std::string>{kTamberly});
        QVERIFY(stored("Style")->isInCategory(favorites->uuid()));
        // The same reference held the styles' category until now, so the check below also relies
        // on a failed lookup leaving it null.
        mService->getCategoryByNameCopy("User", "Favorites", *favorites.out(), kVXNDUsagePreset);
        QVERIFY(!favorites);
    }
};

} // namespace

// The class uses Q_OBJECT inside a source file, so the moc include has to come after its
// definition.
VX_TEST_SUITE(PresetCategoriesTest)
#include "PresetCategoriesTest.moc"
