/*
 * Tests a group of tool button items whose overflow menu previews an entry while it is highlighted
 * and commits it when it is chosen. The fixture writes the signals of its items into one list:
 * "x?" for a preview, "x!" for a commit and "back to x" for a dismissed menu. Menu entries come
 * from a list that a test fills before opening the menu, and keys are typed while the menu runs
 * its own event loop.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/panes/toolbars/VeskToolButtonGroup.h>
#include <vxwidgets/panes/toolbars/VeskToolButtonItem.h>
#include <vxwidgets/panes/toolbars/VeskToolButtonMenuEntry.h>

#include <QMenu>
#include <QTimer>

namespace {

// The text is the name in capitals and the UUID the name itself, so lower-case names in the log
// prove that identifiers are passed on. An empty name produces a separator.
VXRef<CBaseCore> entry(const QString& inName, bool inEnabled = true, bool inChecked = false)
{
    auto entry = makeRef<VeskToolButtonMenuEntry>();
    entry->setText(inName.toUpper());
    entry->setUUID(inName);
    entry->setEnabled(inEnabled);
    entry->setChecked(inChecked);
    return entry;
}

struct Styles : VeskToolButtonGroup
{
    Styles()
    {
        // The member initialisers have already created the four items as children, so initialize()
        // finds them all.
        initialize();
        connect(more, &VeskToolButtonItem::createArrayMenu, this, [this] { return CFArrayCreate(entries); });
    }

    VeskToolButtonItem* add(const QString& inUUID, QToolButton::ToolButtonPopupMode inMode = QToolButton::DelayedPopup)
    {
        auto* item = new VeskToolButtonItem(this);
        item->setUUID(inUUID);
        item->setPopupMode(inMode);
        connect(item, &VeskToolButtonItem::valueChanging, this, [this](const QString& inID) { log << inID + '?'; });
        connect(item, &VeskToolButtonItem::valueChanged, this, [this](const QString& inID) { log << inID + '!'; });
        connect(item, &VeskToolButtonItem::dismissMenu, this,
                [this](const QString& inID) { log << "back to " + inID; });
        return item;
    }

    /// Opens the overflow menu, types the keys into it, and returns what has been reported.
    QString type(const QList<Qt::Key>& inKeys)
    {
        // showMenu() returns only when the menu has closed, so the keys are scheduled first and
        // typed from inside its event loop. For the same reason the lambda may refer to inKeys,
        // which outlives the call.
        QTimer::singleShot(0, this, [&] {
            for (const Qt::Key key : inKeys)
                QTest::keyClick(more->menu(), key);
        });
        more->showMenu();
        return std::exchange(log, {}).join(' ');
    }

    QStringList log;
    QList<VXRef<CBaseCore>> entries;
    VeskToolButtonItem* soft = add("soft");
    VeskToolButtonItem* hard = add("hard");
    VeskToolButtonItem* more = add({}, QToolButton::InstantPopup);
    // Nothing supplies a menu for this item, which is why it ends up disabled while more is
    // enabled.
    VeskToolButtonItem* blank = add({}, QToolButton::InstantPopup);
};

class VeskToolButtonGroupTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheSelectionSilently()
    {
        Styles styles;
        // The flag adds a "*" to the selected item; the next selection, made without it, must
        // clear the mark from the old item as well.
        styles.setSelectedID("soft", true);
        QCOMPARE(styles.soft->appendedText(), "*");
        styles.setSelectedID("hard", false);
        QVERIFY(!styles.soft->isChecked() && styles.hard->isChecked());
        QCOMPARE(styles.soft->appendedText() + styles.hard->appendedText(), "");
        QVERIFY(styles.more->isEnabled() && !styles.blank->isEnabled());
        QVERIFY(styles.log.isEmpty());

        styles.hard->click();
        QCOMPARE(styles.log, QStringList({"hard?", "hard!"}));
    }

    void overflowMenuPreviewsAndCommits()
    {
        Styles styles;
        styles.entries = {entry("a"), entry("off", false), entry({}), nullptr, entry("b", true, true), entry("c")};
        // The disabled entry, the separator and the null are skipped, so three presses of Down
        // reach a, b and c. Return first closes the menu, which goes back to b, the checked entry,
        // and then commits c.
        QCOMPARE(styles.type({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}), "a? b? c? back to b c!");
        // A count of 1 means that the menu has let go of the entry and only the list still holds
        // it.
        QCOMPARE(styles.entries.first()->RefCount(), 1);
        QVERIFY(styles.more->menu()->actions()[2]->isSeparator());

        // The list is now empty, yet a is previewed again: when triggerMenu answers true, the menu
        // keeps its existing actions. Return then commits nothing, and the item goes back to c.
        styles.entries.clear();
        connect(styles.more, &VeskToolButtonItem::triggerMenu, this, [] { return true; });
        QCOMPARE(styles.type({Qt::Key_Down, Qt::Key_Return}), "a? back to c");
        QCOMPARE(styles.more->uuid(), "c");
    }

    void disabledEntryPassesTheHighlightOn_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Actions 0, 2 and 5 are disabled and 3 is a separator. Down from 2 skips 3 and lands on
        // 4; from 5 it wraps to 0, which is disabled too, and goes on to 1.
        QTest::newRow("down") << Qt::Key_Down << 2 << 4;
        QTest::newRow("down, wrapping") << Qt::Key_Down << 5 << 1;
        QTest::newRow("up") << Qt::Key_Up << 2 << 1;
        QTest::newRow("up, wrapping") << Qt::Key_Up << 0 << 4;
    }

    void disabledEntryPassesTheHighlightOn()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, from);
        QFETCH(int, to);
        Styles styles;
        styles.entries = {entry("x", false), entry("a"), entry("y", false), entry({}), entry("b"), entry("z", false)};
        QMenu* menu = styles.more->menu();
        menu->popup({});
        // The key press tells the menu which way the highlight is moving. The active action is
        // then cleared and the disabled one reported as hovered by hand, so every row starts from
        // the chosen place.
        QTest::keyClick(menu, key);
        menu->setActiveAction(nullptr);
        Q_EMIT menu->hovered(menu->actions()[from]);
        QCOMPARE(menu->activeAction(), menu->actions()[to]);
        menu->hide();
    }
};

} // namespace

VX_TEST_SUITE(VeskToolButtonGroupTest)
#include "VeskToolButtonGroupTest.moc"
