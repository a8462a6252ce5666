/*
 * Opens the shared preset service on a temporary folder or in memory and fills it with categories
 * and presets for a test. Each add function builds a record, saves it through the service and
 * returns its uuid, so a category's uuid can go on to addPreset() or serve as the parent of
 * another category.
 */
#include <support/PresetStore.h>

#include <QTest>

namespace Test {

PresetStore::PresetStore(Storage inStorage)
    : mService(VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef()))
{
    mService->open(inStorage == Storage::Files ? mFolder.path() : QString());
}

PresetStore::~PresetStore()
{
    // Runs before the members are destroyed, so the service has left the folder by the time
    // QTemporaryDir deletes it.
    mService->open(QString());
}

std::string PresetStore::addCategory(const QString& inName, const std::string& inParent,
                                     const std::vector<std::string>& inPluginIDs)
{
    auto category = makeRef<VXNDPresetCategory>();
    category->setName(inName);
    category->setParentUUID(inParent);
    category->setType(QStringLiteral("User"));
    category->setUsage(kVXNDUsagePreset);
    category->setPluginID(inPluginIDs);
    // QCOMPARE leaves its function with a plain return, which one with a result does not allow;
    // the lambda takes that return. After a failure the test is marked as failed, yet the uuid is
    // still returned.
    [&] { QCOMPARE(mService->saveCategory(category.get(), QString()), kVXSuccess); }();
    return category->uuid();
}

std::string PresetStore::addPreset(const QString& inName, const std::string& inCategory,
                                   const std::vector<std::string>& inPluginIDs)
{
    auto preset = makeRef<VXNDPresetWrapper>();
    preset->setName(inName);
    preset->setUsage(kVXNDUsagePreset);
    preset->setPluginID(inPluginIDs);
    preset->addCategoryMembership(inCategory);
    const QByteArray settings = inName.toUtf8();
    preset->setData(VXSharedPtrC<CFDataRef>::adopt(CFDataCreate(settings.constData(), settings.size())).get());
    [&] { QCOMPARE(mService->savePreset(preset.get(), false, QString()), kVXSuccess); }();
    return preset->uuid();
}

} // namespace Test
