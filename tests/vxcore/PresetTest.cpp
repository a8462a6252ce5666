#include <support/PhotoFolder.h>
#include <support/Suite.h>

#include <vxcore/presets/VXNDService.h>

#include <QDir>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

class PresetTest : public Test::Suite
{
    Q_OBJECT

    void tearDown() override { mService->open({}); }

    QString nameOf(const std::string& inUuid) const
    {
        VXRef<VXNDPresetWrapper> preset;
        mService->getPresetCopy(inUuid, *preset.out());
        return preset ? preset->name() : QString();
    }

    const VXRef<VXNDService> mService = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());

private Q_SLOTS:
    void recordsSurviveReopening()
    {
        const Test::PhotoFolder folder;
        const QString store = folder.path("store").text();
        mService->open(store);
        VXNDPresetCategory top, styles;
        styles.setParentUUID(top.uuid());
        styles.setUsage(kVXNDUsageStyle);
        styles.setType("cells");
        styles.setPluginID({"grid"});
        QCOMPARE(mService->saveCategory(&styles, {}), kVXErrorBadArgument);
        QCOMPARE(mService->saveCategory(&top, {}), kVXSuccess);
        QCOMPARE(mService->saveCategory(&styles, {}), kVXSuccess);
        top.setParentUUID(styles.uuid());
        QCOMPARE(mService->saveCategory(&top, {}), kVXErrorBadArgument);

        const QByteArray settings("\0\xFF{", 3);
        VXNDPresetWrapper preset;
        preset.setUUID("../../escape");
        preset.setData(makeRef<__CFData>(settings).get());
        preset.addCategoryMembership(styles.uuid());
        QCOMPARE(mService->savePreset(&preset, false, {}), kVXSuccess);
        preset.setName("../Second");
        QCOMPARE(mService->savePreset(&preset, false, {}), kVXErrorBadArgument);
        QCOMPARE(mService->savePreset(&preset, true, {}), kVXSuccess);
        QCOMPARE(QDir(store + "/presets").entryList(QDir::Files).size(), 1);

        QCOMPARE(mService->open(store), kVXSuccess);
        VXRef<VXNDPresetCategory> found;
        QCOMPARE(mService->getCategoryCopy(kVXNDUsageStyle, "cells", "other", *found.out()), kVXSuccess);
        QVERIFY(!found);
        mService->getCategoryCopy(kVXNDUsageStyle, "cells", "grid", *found.out());
        QVERIFY(found && found->parentUUID() == top.uuid());
        QCOMPARE(mService->categoriesIn({}).size(), 1u);
        const auto presets = mService->presetsIn(found->uuid());
        QCOMPARE(presets.size(), 1u);
        QCOMPARE(presets[0]->data()->value, settings);
        presets[0]->setName("Unsaved");
        QCOMPARE(nameOf(preset.uuid()), "../Second");
    }

    void failuresCostNothingElse()
    {
        const Test::PhotoFolder folder;
        folder.addFile("presets/corrupt.json", "{\"uuid\": ");
        folder.addFile("categories/orphan.json", R"({"uuid": "orphan", "parent": "lost"})");
        folder.addFile("presets/good.json", "{\"uuid\": \"good\", \"name\": \"Old\"}");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("corrupt.json"));
        QCOMPARE(mService->open(folder.path().text()), kVXErrorBadData);
        QCOMPARE(nameOf("good"), "Old");
        QCOMPARE(mService->categoriesIn({}).size(), 1u);

        // A file in the folder's place makes saving fail, whatever the user's rights.
        QVERIFY(QDir(folder.path().text()).rename("presets", "moved"));
        folder.addFile("presets");
        VXNDPresetWrapper preset;
        preset.setUUID("good");
        preset.setName("New");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("good.json.*the test"));
        QCOMPARE(mService->savePreset(&preset, true, "the test"), kVXErrorWriteFailed);
        QCOMPARE(nameOf("good"), "Old");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("presets.*cannot be read"));
        QCOMPARE(mService->open(folder.path("presets").text()), kVXErrorNoAccess);
    }

    void aFullDiskLeavesTheOldFileWhole()
    {
#ifdef Q_OS_UNIX
        const Test::PhotoFolder folder;
        mService->open(folder.path().text());
        VXNDPresetWrapper preset;
        preset.setName("Old");
        QCOMPARE(mService->savePreset(&preset, true, {}), kVXSuccess);

        preset.setName("New");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Error 1011"));
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{10, usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        const VXErrorStatus status = mService->savePreset(&preset, true, {});
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);

        QCOMPARE(status, kVXErrorWriteFailed);
        QCOMPARE(mService->open(folder.path().text()), kVXSuccess);
        QCOMPARE(nameOf(preset.uuid()), "Old");
#else
        QSKIP("Needs a limit on the size of files");
#endif
    }
};

} // namespace

VX_TEST_SUITE(PresetTest)
#include "PresetTest.moc"
