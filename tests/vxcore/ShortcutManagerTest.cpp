#include <support/Suite.h>

#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QMenu>
#include <QMetaEnum>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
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
        const auto stopListening = qScopeGuard([&] { disconnect(listening); });
        mManager->setKeySequence(ShortcutKey::ToolCrop, QKeySequence(Qt::CTRL | Qt::Key_F9));
        mManager->setKeySequence(ShortcutKey::ToolZoomPan, {});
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
        QCOMPARE(seen, QStringList({"Standard (Modified)*", "Standard Copy", "Standard Copy*"}));
        QCOMPARE(&mManager->currentPreset(), saved);

        mManager->setCurrentStyle("vx9.shortcuts.classic");
        QCOMPARE(seen.last(), QString("Classic"));
        QCOMPARE(mManager->keySequence(ShortcutKey::ModuleBrowse), QKeySequence(Qt::CTRL | Qt::Key_1));
        QCOMPARE(crop.key(), QKeySequence(Qt::Key_C));
        verifyCurrentMatches();
        mManager->setCurrentStyle("no such style");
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
        Q_EMIT menu.aboutToShow();
        QVERIFY(styleNames(menu).contains(saved + "*"));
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
