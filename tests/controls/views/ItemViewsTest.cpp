/*
 * Checks the item view helpers: a tree view that filters drops, measures its expanded rows and can
 * leave the wheel alone, a proxy model that sorts lists and combo boxes naturally, and a delegate
 * that limits typed text. The views run on small standard models and receive drag, wheel and key
 * events directly. Sorting is tested both on a plain list and through a combo box, where the proxy
 * stands in front of the original model and can be taken away again.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/base/VeskMimeTypes.h>
#include <vxwidgets/controls/views/StringItemDelegate.h>
#include <vxwidgets/controls/views/VeskSortFilterProxyModel.h>
#include <vxwidgets/controls/views/VeskTreeView.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

QStringList texts(const QComboBox& inCombo)
{
    QStringList all;
    for (int row = 0; row < inCombo.count(); ++row)
        all << inCombo.itemText(row);
    return all;
}

class ItemViewsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // Files are taken even when keys are not wanted, keys only when the tree accepts them, and
    // plain text not even then.
    void treeReportsDrops_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("acceptKeys");
        QTest::addColumn<bool>("taken");
        QTest::newRow("file") << "text/uri-list" << false << true;
        QTest::newRow("unwanted keys") << QString(VeskMimeTypes::kExploreKeys) << false << false;
        QTest::newRow("keys") << QString(VeskMimeTypes::kExploreKeys) << true << true;
        QTest::newRow("text") << "text/plain" << true << false;
    }

    void treeReportsDrops()
    {
        QFETCH(QString, format);
        QFETCH(bool, acceptKeys);
        QFETCH(bool, taken);
        QStandardItemModel model;
        VeskTreeView tree;
        tree.setModel(&model);
        tree.setAcceptDrops(true);
        tree.setAcceptKeys(acceptKeys);
        QVERIFY(Test::showAndActivate(tree));
        int drops = 0;
        connect(&tree, &VeskTreeView::viewDropEvent, this, [&] { ++drops; });

        QMimeData data;
        // Every row carries the same bytes, so only the format name can decide the outcome.
        data.setData(format, "file:///photo.jpg");
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tree.viewport(), &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // The drop is sent even when the enter was refused, so the tree must also hold back its
        // signal by itself. An expected count of int(taken) is 1 or 0.
        QDropEvent drop({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tree.viewport(), &drop);
        QCOMPARE(drops, int(taken));
    }

    void treeMeasuresWhatIsExpandedAndSparesTheWheel()
    {
        QStandardItemModel model(40, 1);
        // Replaces the first of the 40 rows with one that has three child rows, so expanding it
        // gives 43.
        model.setItem(0, new QStandardItem(3, 1));
        VeskTreeView tree;
        tree.resize(200, 100);
        tree.setModel(&model);
        QVERIFY(Test::showAndActivate(tree));
        QCOMPARE(tree.visibleRowCount({}), 40);
        tree.expand(model.index(0, 0));
        QCOMPARE(tree.visibleRowCount({}), 43);
        // The product holds because all rows here have the same height.
        QCOMPARE(tree.visibleRowHeight({}), 43 * tree.visualRect(model.index(0, 0)).height());

        // The view lays itself out later, so the scroll range is waited for; without a range the
        // wheel checks below would prove nothing.
        QTRY_VERIFY(tree.verticalScrollBar()->maximum() > 0);
        // With the scroll bar switched off the tree must not scroll by wheel, although there is
        // more to see. Restoring the policy shows that the same turn does scroll.
        tree.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Test::turnWheel(tree.viewport(), -1);
        QCOMPARE(tree.verticalScrollBar()->value(), 0);
        tree.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        Test::turnWheel(tree.viewport(), -1);
        QVERIFY(tree.verticalScrollBar()->value() > 0);
    }

    void listsSortNaturallyInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("C") << QLocale::c();
    }

    void listsSortNaturallyInEveryLocale()
    {
        QFETCH(QLocale, locale);
        const QLocale before;
        // The sort takes no locale argument, so the default is changed for the calls and put back
        // before the first check. A failing check returns from the test at once and would leave
        // the wrong locale behind.
        QLocale::setDefault(locale);
        QList<QString> names{"item10", "Item2", "item1"};
        VeskSortFilterProxyModel::sortStringList(names);
        QList<QString> none;
        VeskSortFilterProxyModel::sortStringList(none);
        QLocale::setDefault(before);
        // Plain character order would give Item2, item1, item10; natural order ignores case and
        // compares 2 with 10 as numbers.
        QCOMPARE(names, QList<QString>({"item1", "Item2", "item10"}));
        QVERIFY(none.isEmpty());
    }

    void comboIsSortedAndGetsItsModelBack()
    {
        QComboBox combo;
        combo.addItems({"item10", "Item2", "item1"});
        VeskSortFilterProxyModel::setModelAndSort(&combo);
        QCOMPARE(texts(combo), QStringList({"item1", "Item2", "item10"}));

        const QPointer proxy = combo.model();
        VeskSortFilterProxyModel::detachSortFilterProxyModel(&combo);
        // The proxy may be deleted only once events are processed, hence the wait.
        QTRY_VERIFY(!proxy);
        // Detaching again, with no proxy left, must change nothing. The first order is back
        // because sorting only rearranged the proxy's view of the items.
        VeskSortFilterProxyModel::detachSortFilterProxyModel(&combo);
        QCOMPARE(texts(combo), QStringList({"item10", "Item2", "item1"}));
    }

    void delegateLimitsTheLength()
    {
        QStandardItemModel model(1, 1);
        // Declared before the tree so that it outlives it, since a view does not own its delegate.
        StringItemDelegate delegate(4);
        VeskTreeView tree;
        tree.setModel(&model);
        tree.setItemDelegate(&delegate);
        QVERIFY(Test::showAndActivate(tree));
        tree.edit(model.index(0, 0));

        const QPointer editor = tree.findChild<QLineEdit*>();
        QTest::keyClicks(editor, "Postcard");
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits the text and closes the editor, which is deleted a little later. Of the
        // eight letters typed only the first four reach the model.
        QTRY_VERIFY(!editor);
        QCOMPARE(model.index(0, 0).data(), "Post");
    }
};

} // namespace

VX_TEST_SUITE(ItemViewsTest)
#include "ItemViewsTest.moc"
