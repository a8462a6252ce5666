/*
 * Opens a menu built from an item model and checks its entries, its submenus and the choices it
 * reports. setUp gives each test a fresh menu and model and records both activated signals,
 * positions as numbers and model rows by their text, in one list. The menu fills itself when it
 * opens, so a test has to open it through entriesOf before it can trigger an action.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/choices/VeskModelMenu.h>

#include <QStandardItemModel>

namespace {

// Both levels are out of order on purpose. "Day 2" must come before "Day 10", which a plain
// comparison of characters would reverse, and "B&W" needs its ampersand doubled to show in a menu.
QStandardItemModel* createAlbums()
{
    auto* model = new QStandardItemModel;
    auto* trips = new QStandardItem("Trips");
    trips->appendRow(new QStandardItem("Day 10"));
    trips->appendRow(new QStandardItem("Day 2"));
    model->appendRow(trips);
    model->appendRow(new QStandardItem("B&W"));
    return model;
}

/// Opens and closes the menu, and lists what it showed.
QString entriesOf(QMenu& ioMenu)
{
    // Opening is what fills the menu. The actions outlast hiding, so they can be listed and
    // triggered afterwards.
    ioMenu.popup({});
    ioMenu.hide();
    QStringList texts;
    for (const QAction* action : ioMenu.actions())
        texts << (action->isSeparator() ? "-" : action->text());
    return texts.join(u'|');
}

class VeskModelMenuTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mChosen.clear();
        mMenu = std::make_unique<VeskModelMenu>();
        mModel = createAlbums();
        mMenu->setModel(mModel, true);
        connect(mMenu.get(), qOverload<int>(&VeskModelMenu::activated), this,
                [this](int inPosition) { mChosen << QString::number(inPosition); });
        connect(mMenu.get(), qOverload<const QModelIndex&>(&VeskModelMenu::activated), this,
                [this](const QModelIndex& inRow) { mChosen << mModel->itemFromIndex(inRow)->text(); });
    }

    void tearDown() override { mMenu.reset(); }

    std::unique_ptr<VeskModelMenu> mMenu;
    // Guarded, because the menu can delete the model; the pointer then turns null.
    QPointer<QStandardItemModel> mModel;
    QStringList mChosen;

private Q_SLOTS:
    void reportsEachChoiceOnceInTermsOfTheSource()
    {
        // The callback's entries come first, and its true result lets the model's rows follow
        // after a separator. Its own entries are reported by position, so "New" gives 1.
        mMenu->setPrepopulateMenu([](QMenu* ioMenu) { return ioMenu->addAction("None") && ioMenu->addAction("New"); });
        QCOMPARE(entriesOf(*mMenu), "None|New|-|B&&W|Trips");
        QMenu* trips = mMenu->actions().last()->menu();
        QVERIFY(trips->isEmpty());
        // A submenu stays empty until it is opened, and opening it twice must not double its rows.
        entriesOf(*trips);
        QCOMPARE(entriesOf(*trips), "Day 2|Day 10");

        mMenu->actions().at(1)->trigger();
        mMenu->actions().at(3)->trigger();
        // QMenu passes a submenu's triggered signal up to its parent menus, so a choice in "Trips"
        // could easily be reported twice. Each must appear once.
        trips->menuAction()->trigger();
        trips->actions().first()->trigger();
        QCOMPARE(mChosen.join(u'|'), "1|B&W|Trips|Day 2");
    }

    void survivesChangesToTheModelWhileOpen()
    {
        entriesOf(*mMenu);
        const QList<QAction*> entries = mMenu->actions();
        // The old entry for "Trips" now stands for a removed row, and "Animals" has taken its
        // number. The entry must show and report nothing, while "B&W" still finds its own row.
        mModel->removeRow(0);
        mModel->insertRow(0, new QStandardItem("Animals"));

        QCOMPARE(entriesOf(*entries.last()->menu()), "");
        entries.last()->trigger();
        entries.first()->trigger();
        QCOMPARE(mChosen, QStringList{"B&W"});
    }

    void takesItsRootFromTheUnsortedModel()
    {
        // Row 0 is "Trips" in the source, though the sorted menu shows it last.
        mMenu->setRootIndex(mModel->index(0, 0));
        QCOMPARE(entriesOf(*mMenu), "Day 2|Day 10");
    }

    void freesWhatItReplaces()
    {
        entriesOf(*mMenu);
        const QPointer<QMenu> subMenu = mMenu->actions().last()->menu();
        // The model's parent is the sorting proxy in between. Setting the same model again must
        // drop the old proxy and submenu without taking the model along.
        const QPointer<QObject> proxy = mModel->parent();
        mMenu->setModel(mModel, true);
        QCOMPARE(entriesOf(*mMenu), "B&&W|Trips");
        QVERIFY(!subMenu && !proxy);

        mMenu->setModel(nullptr, false);
        mMenu->setPrepopulateMenu([](QMenu* ioMenu) { return !ioMenu->addAction("None"); });
        QVERIFY(!mModel);
        QCOMPARE(entriesOf(*mMenu), "None");
    }
};

} // namespace

VX_TEST_SUITE(VeskModelMenuTest)
#include "VeskModelMenuTest.moc"
