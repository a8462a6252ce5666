/*
 * Plays random operations on a draggable row and on a tabbed widget, and compares both with a
 * plain string that models the expected order. Tab names are single letters, so the model "BCA"
 * means the tabs B, C and A from left to right, hidden ones included. An operation changes the
 * model along with the widgets, and verify() then looks for disagreement. All choices come from
 * one seeded generator, so a seed repeats its run.
 */
#include "TabFixtures.h"

#include <support/Input.h>
#include <support/RandomRun.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/panes/tabs/VeskTabbedWidget.h>

#include <QRandomGenerator>
#include <QShortcut>
#include <QStackedWidget>

namespace {

using namespace Test;

constexpr QLatin1String kNames("ABCDEFG");

/// Does the same random things to a row and to a tabbed widget, and keeps its own list of what should be in them.
class Monkey
{
public:
    explicit Monkey(quint32 inSeed)
        : mRandom(inSeed)
    {
        mRow.setParent(&window);
        // Places the tabbed widget below the row, which is 24 pixels high.
        mTabs.move(0, 40);
        mRow.setPreferences("row", &mPreferences);
        mTabs.setPreferences(&mPreferences);

        // Hosts do remove tabs in answer to a change of the selection.
        const auto meddle = [this] {
            // Runs inside the widgets' own signals, so a tab can vanish halfway through an
            // operation, even the one being clicked. Code after a click must look its button up
            // again.
            if (mRandom.bounded(6) == 0)
                remove(anyName());
        };
        QObject::connect(&mRow, &TabRow::tabButtonClicked, &mContext, meddle);
        QObject::connect(&mTabs, &VeskTabbedWidget::tabSelected, &mContext, meddle);
    }

    void act()
    {
        const QString name = anyName();
        const bool flag = mRandom.bounded(2) == 1;
        // A name not in use is always added, so the cases below start from a tab that exists.
        if (!mExpected.contains(name))
            return add(name, flag);

        switch (mRandom.bounded(11)) {
        case 0:
            return remove(name);
        case 1:
            // The buttons are deleted without telling their owners, which must drop the tabs by
            // themselves.
            mExpected.remove(name);
            delete mRow.tabButton(name);
            delete tabsRow().tabButton(name);
            return;
        case 2:
            // The model stays as it is, because a tab outlives its page. The page may be gone
            // already, and deleting null does nothing.
            delete mTabs.tabWidget(name);
            return;
        case 3:
            return add(name, flag);
        case 4:
        case 5:
            // The target is drawn freely, so it may be null or the dragged tab itself. move()
            // sorts that out.
            return move(name, mRow.tabButton(anyName()), flag);
        case 6:
            // Hiding leaves the model alone, since a hidden tab keeps its place in the layout.
            mRow.setTabButtonVisible(name, flag);
            return mTabs.setTabVisible(name, flag);
        case 7:
            toggleInMenu(mRow, name);
            return toggleInMenu(tabsRow(), name);
        case 8:
            mRow.selectTab(name);
            return mTabs.selectTab(name);
        case 9:
            return mTabs.setCollapseMode(VeskTabbedWidget::CollapseMode(mRandom.bounded(3)));
        default:
            click(mRow, name);
            return click(tabsRow(), name);
        }
    }

    void verify() const
    {
        // Walks the whole layout without skipping hidden buttons, as the model holds them too.
        QString laidOut;
        for (int index = 0; index < mRow.layout()->count(); ++index)
            laidOut += static_cast<VeskButton*>(mRow.layout()->itemAt(index)->widget())->text();
        QCOMPARE(laidOut, mExpected);
        QCOMPARE(mRow.tabNames().size(), mExpected.size());
        QVERIFY(hasCapsAtItsEnds(mRow) && hasCapsAtItsEnds(tabsRow()));

        // Counting children also finds buttons and shortcuts left behind by removed tabs.
        QCOMPARE(tabsRow().findChildren<VeskButton*>().size(), mExpected.size());
        QCOMPARE(mTabs.findChildren<QShortcut*>().size(), mExpected.size());
        const auto* pages = mTabs.findChild<QStackedWidget*>();
        QVERIFY(pages->count() <= 1);
        for (const QChar name : kNames) {
            QCOMPARE(mTabs.containsTab(name), mExpected.contains(name));
            // Null once the page has been deleted on its own; the tab still has to be there.
            if (const QWidget* page = mTabs.tabWidget(name)) {
                QCOMPARE(page->isVisibleTo(pages), page == pages->currentWidget());
                QVERIFY(!mTabs.isTabSelected(name) || page == pages->currentWidget());
            }
        }
    }

    // Declared before the row and the tabbed widget, so it is destroyed after them and does not
    // try to delete these members as its children.
    QWidget window;

private:
    QString anyName() { return QChar(kNames.at(mRandom.bounded(int(kNames.size())))); }
    VeskTabDraggableWidget& tabsRow() const { return *mTabs.findChild<VeskTabDraggableWidget*>(); }

    static void click(const VeskTabDraggableWidget& inRow, const QString& inName)
    {
        if (VeskButton* button = inRow.tabButton(inName))
            button->click();
    }

    void add(const QString& inName, bool inSelected)
    {
        // Adding a name again moves it to the end: "ABC" with A added becomes "BCA".
        mExpected.remove(inName).append(inName);
        mRow.add(inName, inSelected);
        mTabs.addTab(inName, inName, new QWidget, inSelected, QKeySequence(inName));
    }

    void remove(const QString& inName)
    {
        mExpected.remove(inName);
        // A removed button is handed back without a parent, so it has to be deleted here. It is
        // null if the name, drawn at random, is not in the row.
        const std::unique_ptr<VeskButton> button(mRow.tabButton(inName));
        mRow.removeTabButton(inName, button.get());
        mTabs.removeTab(inName);
    }

    void move(const QString& inName, const VeskButton* inTarget, bool inAfter)
    {
        if (!inTarget || inTarget->isHidden() || inTarget->text() == inName)
            return;
        // The first pixel of the target means before it, the last one after it.
        const int x = inAfter ? inTarget->geometry().right() : inTarget->x();
        QVERIFY(mRow.play<QDropEvent>(TabRow::payload(int(mExpected.indexOf(inName))), x));
        mExpected.remove(inName);
        // The target is looked up after the dragged name is gone. Moving A behind C in "ABCD"
        // leaves "BCD", where C is at 1, so A goes in at 2 and gives "BCAD".
        mExpected.insert(mExpected.indexOf(inTarget->text()) + (inAfter ? 1 : 0), inName);
        QCOMPARE(mPreferences.lists["row/order"], mExpected);
    }

    QRandomGenerator mRandom;
    TabPreferences mPreferences;
    TabRow mRow{QString()};
    VeskTabbedWidget mTabs{&window};
    QString mExpected;
    // Declared last and so destroyed first, which cuts the connections to meddle before the
    // members it uses go away.
    QObject mContext;
};

class TabsStressTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void staysConsistentUnderRandomUse_data() { addSeedRows(); }

    void staysConsistentUnderRandomUse()
    {
        QFETCH(quint32, seed);
        Monkey monkey(seed);
        QVERIFY(showAndActivate(monkey.window));
        // The callback delivers posted events, such as the layout requests that widgets post to
        // themselves.
        playRandomRun(monkey, 800, [] { QCoreApplication::sendPostedEvents(); });
    }
};

} // namespace

VX_TEST_SUITE(TabsStressTest)
#include "TabsStressTest.moc"
