/*
 * Runs the undo commands for presets and categories against the store that the process shares, and
 * checks the steps by reading the store back and by the messages it sent. A test starts from one
 * category, "looks", with one preset in it, "warm"; setUp adds the listener only after saving
 * both. The store's thread hands messages to the listener, which keeps them under a lock until the
 * test's thread takes them. The export command is tested by answering its file dialog from a
 * script.
 */
#include <support/ModalScript.h>
#include <support/PhotoFolder.h>
#include <support/Suite.h>

#include <vxcore/catalogue/VXQtPathUtils.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXNDUndoCmd.h>

#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QUndoStack>

#include <mutex>
#include <tuple>

namespace {

VXRef<VXNDService> store()
{
    return VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
}

/// Notes the store's messages, which come on its own thread, as "code uuid".
class Messages : public VXNDServiceListener
{
public:
    void message(const std::vector<VXNDServiceMsg>& inMessages) override
    {
        const std::scoped_lock lock(mLock);
        for (const VXNDServiceMsg& message : inMessages)
            mSeen << QStringLiteral("%1 %2").arg(message.code).arg(QString::fromStdString(message.uuid));
    }

    QStringList take()
    {
        // Reading and emptying happen under one lock, so a message that arrives meanwhile is
        // neither lost nor taken twice.
        const std::scoped_lock lock(mLock);
        return std::exchange(mSeen, {});
    }

private:
    std::mutex mLock;
    QStringList mSeen;
};

class PresetUndoTest : public Test::Suite
{
    Q_OBJECT

    void setUp() override
    {
        store()->open({});
        VXNDPresetCategory category;
        category.setUUID("looks");
        category.setName("Looks");
        store()->saveCategory(&category, {});
        VXNDPresetWrapper preset;
        preset.setUUID("warm");
        preset.setName("Warm");
        preset.setUsage(kVXNDUsageStyle);
        // Since the preset belongs to a category, the tests expect two messages for a change to
        // it: one for "warm" and one for "looks".
        preset.addCategoryMembership("looks");
        store()->savePreset(&preset, false, {});
        mMessages = makeRef<Messages>();
        store()->addListener(mMessages.get(), 0);
    }

    void tearDown() override
    {
        store()->removeListener(mMessages.get());
        store()->open({});
    }

    /// Waits for the messages that the last change should have sent. The store posts a change's messages one by one,
    /// so that they may come in several deliveries: the caller names all of them, or one could arrive later, with those
    /// of the next change.
    QStringList messages(int inCount)
    {
        QStringList seen;
        // The caller checks what came, which tells more than a timeout would.
        std::ignore = QTest::qWaitFor(
            [&] {
                // take() empties the listener, so the polls are added up here: "202 warm" alone
                // makes 1 of 2, and the wait goes on until "206 looks" follows. After five seconds
                // the list is returned as it is, and a short one fails the caller's comparison.
                seen += mMessages->take();
                return seen.size() >= inCount;
            },
            5000);
        return seen;
    }

    static QString presetName(const std::string& inUuid)
    {
        QString name;
        VXNDUsage usage = kVXNDUsageNone;
        // A status other than zero means failure and gives a null string. QCOMPARE holds null and
        // empty strings equal, so a preset with an empty name would look like a missing one.
        return VXNDUndoCmdRenamePreset::getPresetNameAndUsage(inUuid, name, usage) ? QString() : name;
    }

    VXRef<Messages> mMessages;

private Q_SLOTS:
    void deletingAndRenamingUndo()
    {
        QUndoStack stack;
        // push() takes ownership of the command and calls its redo() at once, so the rename is
        // done when it returns.
        stack.push(new VXNDUndoCmdRenamePreset("warm", "Warmer"));
        QCOMPARE(presetName("warm"), "Warmer");
        QCOMPARE(messages(2), QStringList({"202 warm", "206 looks"}));
        QString name;
        VXNDUsage usage = kVXNDUsageNone;
        QCOMPARE(VXNDUndoCmdRenamePreset::getPresetNameAndUsage("warm", name, usage), kVXSuccess);
        QCOMPARE(usage, kVXNDUsageStyle);

        stack.push(new VXNDUndoCmdDeletePreset("warm"));
        QCOMPARE(presetName("warm"), QString());
        QCOMPARE(messages(2), QStringList({"204 warm", "206 looks"}));
        stack.undo();
        QCOMPARE(presetName("warm"), "Warmer");
        // Undoing the deletion is announced with 202, as the rename was, and not with a code of
        // its own.
        QCOMPARE(messages(2), QStringList({"202 warm", "206 looks"}));
        QCOMPARE(store()->presetsIn("looks").size(), 1u);
        stack.undo();
        QCOMPARE(presetName("warm"), "Warm");
        stack.redo();
        stack.redo();
        QCOMPARE(presetName("warm"), QString());

        // A change to what is not there is dropped from the stack.
        const int count = stack.count();
        // push() deletes a command that is obsolete once its redo() has run, and does not count
        // it. The stack held two commands before these four, and must hold two after them.
        stack.push(new VXNDUndoCmdDeletePreset("warm"));
        stack.push(new VXNDUndoCmdRenamePreset("gone", "X"));
        stack.push(new VXNDUndoCmdRenamePresetCategory("gone", "X"));
        stack.push(new VXNDUndoCmdHideUnhidePresetCategory({"gone"}, true));
        QCOMPARE(stack.count(), count);
        QCOMPARE(VXNDUndoCmdRenamePreset::getPresetNameAndUsage("gone", name, usage), kVXErrorNotFound);
    }

    void categoriesRenameAndHideAndUndo()
    {
        QUndoStack stack;
        stack.push(new VXNDUndoCmdRenamePresetCategory("looks", "Styles"));
        QString name;
        QCOMPARE(VXNDUndoCmdRenamePresetCategory::getCategoryName("looks", name), kVXSuccess);
        QCOMPARE(name, "Styles");
        QCOMPARE(messages(1), QStringList({"205 looks"}));

        // One known UUID is enough for the command to stay on the stack: "looks" is hidden
        // although "gone" is not found.
        stack.push(new VXNDUndoCmdHideUnhidePresetCategory({"looks", "gone"}, true));
        VXRef<VXNDPresetCategory> category;
        store()->getCategoryByUUIDCopy("looks", *category.out());
        QVERIFY(!category->isVisibleToUser());
        QCOMPARE(category->name(), "Styles");
        stack.undo();
        store()->getCategoryByUUIDCopy("looks", *category.out());
        QVERIFY(category->isVisibleToUser());
        stack.undo();
        QCOMPARE(VXNDUndoCmdRenamePresetCategory::getCategoryName("looks", name), kVXSuccess);
        QCOMPARE(name, "Looks");
        QCOMPARE(VXNDUndoCmdRenamePresetCategory::getCategoryName("gone", name), kVXErrorNotFound);
    }

    void hidingAgainKeepsWhatChangedMeanwhile()
    {
        // Redo, undo, a rename from elsewhere, then redo: the category is hidden again under its new name.
        VXNDUndoCmdHideUnhidePresetCategory hide({"looks"}, true);
        hide.redo();
        hide.undo();
        VXRef<VXNDPresetCategory> category;
        store()->getCategoryByUUIDCopy("looks", *category.out());
        QVERIFY(category->isVisibleToUser());
        // This rename goes round the command. Had the command kept the whole category and put it
        // back, the name "Looks" would return along with the visibility.
        category->setName("Styles");
        store()->saveCategory(category.get(), {});

        hide.redo();
        store()->getCategoryByUUIDCopy("looks", *category.out());
        QVERIFY(!category->isVisibleToUser());
        QCOMPARE(category->name(), "Styles");
        hide.undo();
        store()->getCategoryByUUIDCopy("looks", *category.out());
        QVERIFY(category->isVisibleToUser());
        QCOMPARE(category->name(), "Styles");
    }

    void exportWritesTheChosenFile()
    {
        const Test::PhotoFolder folder;
        const QString file = folder.path("Warm.json").text();
        Test::ModalScript script;
        QString proposed;
        script.on<QFileDialog>([&proposed, file](QFileDialog* inDialog) {
            // Qt's own file dialog gives its edit field this name. A native dialog has no such
            // child widget, and the pointer would be null.
            proposed = inDialog->findChild<QLineEdit*>("fileNameEdit")->text();
            inDialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
            // QFileDialog overrides accept() as protected. Called through QDialog's public member,
            // which is virtual, the override is still reached.
            QMetaObject::invokeMethod(inDialog, &QDialog::accept);
        });
        VXNDUndoCmdExportPreset command("warm", nullptr, nullptr);
        command.redo();
        QCOMPARE(command.status(), kVXSuccess);
        QCOMPARE(command.exportedFile(), file);
        QCOMPARE(proposed, "Warm.json");
        const QJsonObject written = QJsonDocument::fromJson(folder.read("Warm.json")).object();
        QCOMPARE(written["name"].toString(), "Warm");
        QCOMPARE(written["uuid"].toString(), "warm");
        command.undo();
        QVERIFY(QFileInfo::exists(file));

        script.on<QFileDialog>([](QFileDialog* inDialog) { inDialog->reject(); });
        command.redo();
        // The same command object runs again, so a cancel has to clear the file name that the
        // first run left.
        QCOMPARE(command.status(), kVXErrorCancelled);
        QVERIFY(command.exportedFile().isEmpty());
        QVERIFY(script.isDone());
    }

    void exportProposesASingleComponent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Warm light"
                               << "Warm light.json";
        QTest::newRow("separators") << "a/b\\c"
                                    << "a_b_c.json";
        // Both slashes become underscores, which gives ".._.._x"; then the leading dot is replaced
        // as well, which gives "_._.._x". Dots further in may stay, as they neither climb nor hide
        // the file.
        QTest::newRow("climbing") << "../../x"
                                  << "_._.._x.json";
        QTest::newRow("hidden") << ".profile"
                                << "_profile.json";
        QTest::newRow("empty") << ""
                               << "Preset.json";
        // The length is passed because the text holds a zero byte, at which it would otherwise
        // end. Of its eight bytes four are control characters, and each becomes one underscore.
        QTest::newRow("control characters") << QString::fromUtf8("a\0b\tc\nd\x7f", 8) << "a_b_c_d_.json";
    }

    void exportProposesASingleComponent()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(VXNDUndoCmdExportPreset::proposedFileName(name), file);
        QVERIFY(VXQtPathUtils::isPathComponent(file));
    }
};

} // namespace

VX_TEST_SUITE(PresetUndoTest)
#include "PresetUndoTest.moc"
