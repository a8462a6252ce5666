/*
 * Tests the shortcut manager through its one shared instance: editing, switching and saving
 * styles, the styles menu, a listener that carries sequences to a host's actions, and a round trip
 * through a settings file. The manager outlives the single test, so the built-in commands are set
 * again before and after it, and the tests then expect the factory style Standard to be current.
 * Styles that a test saves stay behind, which is why some names are compared by their beginning
 * only.
 */
#include <support/Suite.h>

#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QAction>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

using VX9::ShortcutKey;

namespace {

QStringList styleNames(QMenu& inMenu)
{
    QStringList names;
    for (QAction* action : inMenu.actions()) {
        if (action->isCheckable())
            names.append(action->text() + (action->isChecked() ? "*" : ""));
    }
    return names;
}

/// A host's actions, kept in step with the shortcuts that the user assigns as the hosting guide shows.
class ActionShortcuts : public IVXShortcutManagerListener
{
public:
    ActionShortcuts() { VXShortcutManager::instance()->addListener(this); }
    ~ActionShortcuts() override { VXShortcutManager::instance()->removeListener(this); }

    void bind(QAction* inAction, VX9::ShortcutKey inCommand)
    {
        inAction->setShortcut(VXShortcutManager::instance()->keySequence(inCommand));
        mActions.append({inAction, inCommand});
    }

    // Both arguments are ignored. Reading each bound command afresh also covers a change of style
    // or of the command list, where many sequences may change at once.
    void keySequenceChanged(const QKeySequence&, const QKeySequence&) override
    {
        for (const auto& [action, command] : std::as_const(mActions)) {
            // The QPointer is null once the action has been deleted, and the entry is then passed
            // over.
            if (action)
                action->setShortcut(VXShortcutManager::instance()->keySequence(command));
        }
    }

private:
    QList<std::pair<QPointer<QAction>, VX9::ShortcutKey>> mActions;
};

/// What a host keeps of the shortcuts between runs, as the hosting guide shows.
void saveShortcuts(QSettings& ioSettings)
{
    const VXShortcutPreset& style = VXShortcutManager::instance()->currentPreset();
    // Without this, a style ID from an earlier save would stay beside newly written sequences, or
    // old sequences beside a new ID, and restoring would apply both.
    ioSettings.remove("shortcuts");
    ioSettings.beginGroup("shortcuts");
    if (style.isFactory()) {
        ioSettings.setValue("style", style.styleID());
    } else {
        // A cleared command has to be written too, as empty text. The edited row clears FileOpen,
        // and Standard's Ctrl+O would come back on restoring if its entry were left out.
        for (const auto& [command, sequence] : style.sequences().asKeyValueRange())
            ioSettings.setValue(QString::number(int(command)), sequence.toString(QKeySequence::PortableText));
    }
    ioSettings.endGroup();
}

void restoreShortcuts(QSettings& ioSettings)
{
    VXShortcutManager* manager = VXShortcutManager::instance();
    ioSettings.beginGroup("shortcuts");
    // The style comes first because the sequences below are edits of the current style, and
    // choosing a style after them would drop them. An edited style is saved without a "style" key,
    // so its sequences go onto the style that is already current, Standard in the test.
    manager->setCurrentStyle(ioSettings.value("style").toString());
    for (const QString& command : ioSettings.childKeys()) {
        if (command != "style")
            manager->setKeySequence(VX9::ShortcutKey(command.toInt()),
                                    QKeySequence(ioSettings.value(command).toString(), QKeySequence::PortableText));
    }
    ioSettings.endGroup();
}

/// Every command's present sequence.
QMap<ShortcutKey, QKeySequence> allSequences()
{
    QMap<ShortcutKey, QKeySequence> sequences;
    // Goes through the built-in list, not the manager's present one, so that maps taken at
    // different times hold the same keys and compare whole.
    for (const VXShortcutManager::Command& command : VXShortcutManager::builtInCommands())
        sequences.insert(command.key, VXShortcutManager::instance()->keySequence(command.key));
    return sequences;
}

class ShortcutManagerTest : public Test::Suite
{
    Q_OBJECT

    VXShortcutManager* mManager = VXShortcutManager::instance();

protected:
    void setUp() override { mManager->setCommands(VXShortcutManager::builtInCommands()); }
    void tearDown() override { mManager->setCommands(VXShortcutManager::builtInCommands()); }

    /// The current style answers for every command exactly as the manager does.
    void verifyCurrentMatches()
    {
        const QMetaEnum keys = QMetaEnum::fromType<ShortcutKey>();
        // Walks the enumeration, not the command list, so that keys without a command are compared
        // as well.
        for (int index = 0; index < keys.keyCount(); ++index) {
            const auto key = ShortcutKey(keys.value(index));
            QCOMPARE(mManager->currentPreset().value(key), mManager->keySequence(key));
        }
    }

private Q_SLOTS:
    void editsForkAFactoryStyle()
    {
        QCOMPARE(QMetaType::fromType<ShortcutKey>().name(), "VX9::ShortcutKey");
        const VXShortcutPreset* standard = &mManager->currentPreset();
        QVERIFY(standard->isFactory());
        QWidget window;
        QShortcut crop(QKeySequence(Qt::Key_C), &window);
        mManager->registerShortcut(&crop);

        QStringList seen;
        const QMetaObject::Connection listening =
            connect(mManager, &VXShortcutManager::shortcutStyleChanged, this,
                    [&](const QString& inID, const QString& inName, bool inModified) {
                        QCOMPARE(mManager->currentPreset().styleID(), inID);
                        seen.append(inName + (inModified ? "*" : ""));
                    });
        // A failing QCOMPARE returns at once. The guard still cuts the connection, whose lambda
        // refers to locals of this call and would otherwise run during later tests.
        const auto stopListening = qScopeGuard([&] { disconnect(listening); });
        mManager->setKeySequence(ShortcutKey::ToolCrop, QKeySequence(Qt::CTRL | Qt::Key_F9));
        mManager->setKeySequence(ShortcutKey::ToolZoomPan, {});
        // Two edits give one signal: the first forks Standard, and the second changes the fork
        // further without altering its name or its star.
        QCOMPARE(seen, QStringList({"Standard (Modified)*"}));
        QCOMPARE(standard->value(ShortcutKey::ToolCrop), QKeySequence(Qt::Key_C));
        QCOMPARE(crop.key(), QKeySequence(Qt::CTRL | Qt::Key_F9));
        QVERIFY(mManager->shortcutKey(QKeySequence(Qt::CTRL | Qt::Key_F9)) == ShortcutKey::ToolCrop);
        verifyCurrentMatches();

        mManager->doSaveStyle();
        const VXShortcutPreset* saved = &mManager->currentPreset();
        QVERIFY(!saved->isFactory() && !saved->isModified());
        mManager->setKeySequence(ShortcutKey::ToolCrop, QKeySequence(Qt::Key_C));
        mManager->setKeySequence(ShortcutKey::ToolZoomPan, QKeySequence(Qt::Key_Z));
        // Saving sends the unstarred copy, and only the first of the two edits after it sends the
        // star. The copy is not a factory style, so it is edited in place and keeps its address.
        QCOMPARE(seen, QStringList({"Standard (Modified)*", "Standard Copy", "Standard Copy*"}));
        QCOMPARE(&mManager->currentPreset(), saved);

        mManager->setCurrentStyle("vx9.shortcuts.classic");
        QCOMPARE(seen.last(), QString("Classic"));
        QCOMPARE(mManager->keySequence(ShortcutKey::ModuleBrowse), QKeySequence(Qt::CTRL | Qt::Key_1));
        QCOMPARE(crop.key(), QKeySequence(Qt::Key_C));
        verifyCurrentMatches();
        mManager->setCurrentStyle("no such style");
        // An unknown ID sends nothing. The four signals are the fork, the save, the first edit of
        // the copy and the switch to Classic.
        QCOMPARE(seen.size(), 4);
        mManager->unregisterShortcut(&crop);
    }

    void menuSwitchesAndSaves()
    {
        QMenu menu;
        QCOMPARE(mManager->initStylesMenu(&menu), int(mManager->presets().size()));
        QCOMPARE(styleNames(menu).mid(0, 2), QStringList({"Standard*", "Classic"}));
        menu.actions().at(1)->trigger();
        QCOMPARE(mManager->currentPreset().name(), QString("Classic"));

        menu.actions().last()->trigger();
        const QString saved = mManager->currentPreset().name();
        QVERIFY(saved.startsWith("Classic Copy"));
        // The menu is never opened here, so the signal is sent by hand to have the new style
        // listed.
        Q_EMIT menu.aboutToShow();
        QVERIFY(styleNames(menu).contains(saved + "*"));
    }

    void actionsFollowTheirCommands()
    {
        // Declared before the actions and so destroyed after them: the listener is still
        // registered when they go.
        ActionShortcuts shortcuts;
        QAction open;
        QAction browse;
        shortcuts.bind(&open, ShortcutKey::FileOpen);
        shortcuts.bind(&browse, ShortcutKey::ModuleBrowse);
        QCOMPARE(open.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

        mManager->setKeySequence(ShortcutKey::FileOpen, QKeySequence(Qt::CTRL | Qt::Key_F9));
        QCOMPARE(open.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F9));
        mManager->setCurrentStyle("vx9.shortcuts.classic");
        QCOMPARE(open.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(browse.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
        // One command replaces the whole built-in list. FileOpen takes its new default F3, while
        // ModuleBrowse is no longer listed and answers with an empty sequence, which clears its
        // action.
        mManager->setCommands(
            {{VXShortcutManager::Group::FileMenu, ShortcutKey::FileOpen, "Open...", QKeySequence(Qt::Key_F3)}});
        QCOMPARE(open.shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(browse.shortcut(), QKeySequence());
    }

    void shortcutsOutliveTheProcess_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("restoredStyle");
        QTest::addColumn<bool>("factory");

        QTest::newRow("a factory style") << "Classic"
                                         << "Classic" << true;
        // Earlier tests of this process leave styles of that name, to which a number is added.
        QTest::newRow("a style of the user's") << "edited"
                                               << "Standard (Modified)" << false;
        QTest::newRow("a command of another version") << "stale"
                                                      << "Standard" << true;
    }

    void shortcutsOutliveTheProcess()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, restoredStyle);
        QFETCH(bool, factory);
        QTemporaryDir folder;
        QSettings settings(folder.filePath("host.ini"), QSettings::IniFormat);

        if (chosen == "Classic") {
            mManager->setCurrentStyle("vx9.shortcuts.classic");
        } else if (chosen == "edited") {
            // Starting from a copy of Classic makes the sequences differ from Standard by more
            // than the two edits, so the restore has to carry Classic's own keys as well.
            mManager->setCurrentStyle("vx9.shortcuts.classic");
            mManager->doSaveStyle();
            mManager->setKeySequence(ShortcutKey::ToolCrop, QKeySequence(Qt::SHIFT | Qt::Key_C));
            mManager->setKeySequence(ShortcutKey::FileOpen, {});
        }
        const QMap<ShortcutKey, QKeySequence> before = allSequences();
        saveShortcuts(settings);
        if (chosen == "stale") {
            settings.setValue("shortcuts/9999", "Ctrl+K");
            settings.setValue("shortcuts/not a number", "F4");
        }

        // What the next run starts with.
        mManager->setCommands(VXShortcutManager::builtInCommands());
        restoreShortcuts(settings);
        QVERIFY(mManager->currentPreset().name().startsWith(restoredStyle));
        QCOMPARE(mManager->currentPreset().isFactory(), factory);
        QCOMPARE(allSequences(), before);
        // In the stale row Ctrl+K was stored under 9999 alone, so this shows that the unknown
        // number bound nothing.
        QVERIFY(mManager->shortcutKey(QKeySequence(Qt::CTRL | Qt::Key_K)) == ShortcutKey::None);
    }

    void reservesSystemSequences()
    {
        QVERIFY(mManager->isReserved(QKeySequence(Qt::Key_F1)));
        QVERIFY(mManager->isReserved(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        QVERIFY(!mManager->isReserved(QKeySequence()));
        QVERIFY(!mManager->isReserved(QKeySequence(Qt::Key_C)));
        QVERIFY(!VXShortcutManager::hasCommandText(ShortcutKey::CloudConnectSignIn));
        QVERIFY(VXShortcutManager::commandText(ShortcutKey::FileOpen).endsWith("..."));
    }
};

} // namespace

VX_TEST_SUITE(ShortcutManagerTest)
#include "ShortcutManagerTest.moc"
