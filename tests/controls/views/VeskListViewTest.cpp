/*
 * Drives a list view and its model and checks drag payloads, check boxes, selection and automatic
 * height. The model keeps one character per row, so a test can compare every check state as one
 * string. Clicks are aimed by row number and sent to a real window, so the view must be shown
 * first. The payload tests call the model directly and need no view.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/views/VeskListModel.h>
#include <vxwidgets/controls/views/VeskListView.h>

#include <QMimeData>
#include <QSignalSpy>
#include <QWindow>

namespace {

constexpr int kRowHeight = 50;
const QString kMimeType = QStringLiteral("application/x-vesklistmodeldroppedindexes");

/// Rows written as a string: "x" is checked, "-" is not.
class Layers : public VeskListModel
{
public:
    explicit Layers(const QByteArray& inRows)
        : rows(inRows)
    {
    }

    int rowCount(const QModelIndex& inParent = {}) const override { return inParent.isValid() ? 0 : int(rows.size()); }
    Qt::ItemFlags flags(const QModelIndex& inIndex) const override
    {
        return VeskListModel::flags(inIndex) | Qt::ItemIsUserCheckable;
    }
    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        if (inRole == Qt::SizeHintRole)
            return QSize(100, kRowHeight);
        return inRole == Qt::CheckStateRole ? (rows[inIndex.row()] == 'x' ? Qt::Checked : Qt::Unchecked) : QVariant();
    }

    void append()
    {
        // Both rowCount() calls run before the character is added, so first and last are the index
        // of the new row: 3 for "---".
        beginInsertRows({}, rowCount(), rowCount());
        rows.append('-');
        endInsertRows();
    }
    void removeLast()
    {
        beginRemoveRows({}, rowCount() - 1, rowCount() - 1);
        rows.chop(1);
        endRemoveRows();
    }

    QByteArray rows;

protected:
    void onToggleCheckStates(const QList<Qt::CheckState>& inStates) override
    {
        // Any state but Checked is stored as '-'. The rows change before the base is called, so
        // code it runs reads the new states.
        for (int row = 0; row < inStates.size(); ++row)
            rows[row] = inStates[row] == Qt::Checked ? 'x' : '-';
        VeskListModel::onToggleCheckStates(inStates);
    }
};

void click(VeskListView& ioView, QPoint inPosition, Qt::KeyboardModifiers inModifiers = {})
{
    QCursor::setPos(ioView.mapToGlobal(inPosition));
    // The event goes to the window, and Qt finds the child widget under the point. windowHandle()
    // is null until the view has a native window.
    QTest::mouseClick(ioView.windowHandle(), Qt::LeftButton, inModifiers, inPosition);
}

QPoint checkBox(int inRow)
{
    return {14, inRow * kRowHeight + 25};
}

QPoint label(int inRow)
{
    return checkBox(inRow) + QPoint(60, 0);
}

class VeskListViewTest : public Test::ThemedSuite
{
    Q_OBJECT

    static bool showList(VeskListView& ioView, Layers& ioModel)
    {
        ioView.setModel(&ioModel);
        ioView.setGridSize({200, kRowHeight});
        ioView.resize(220, 300);
        return Test::showAndActivate(ioView);
    }

private Q_SLOTS:
    void draggedRowsComeBackSorted()
    {
        Layers model("----");
        const std::unique_ptr<QMimeData> data(model.mimeData({model.index(3), model.index(1), model.index(2)}));
        // The first big-endian 32-bit number is the count, and the rows follow in the order they
        // were given, unsorted.
        QCOMPARE(data->data(kMimeType), QByteArray::fromHex("00000003 00000003 00000001 00000002"));
        QCOMPARE(model.getDroppedIndexes(data.get()), QList<int>({1, 2, 3}));
    }

    void malformedPayloadsGiveNoRows()
    {
        Layers model("--");
        // In turn: no data, half a count, fewer rows than counted, a row cut short, a huge count,
        // and a count with all bits set and no rows.
        for (const char* hex : {"", "0000", "00000002 00000001", "00000001 000000", "7fffffff 00000001", "ffffffff"}) {
            QMimeData data;
            data.setData(kMimeType, QByteArray::fromHex(hex));
            QVERIFY2(model.getDroppedIndexes(&data).isEmpty(), hex);
        }
    }

    /// A payload may come from another process, or from a model that has lost rows since the drag began.
    void droppedRowsOutsideTheModelAreLeftOut()
    {
        Layers model("---");
        QMimeData data;
        // Five rows are announced, but only 2 and 0 are valid indexes in a model of three rows.
        data.setData(kMimeType, QByteArray::fromHex("00000005 7fffffff 00000002 ffffffff 00000000 00000003"));
        QCOMPARE(model.getDroppedIndexes(&data), QList<int>({0, 2}));
    }

    void altClickSolosAndRestores()
    {
        Layers model("x-x");
        VeskListView view;
        QVERIFY(showList(view, model));

        // The first Alt-click leaves only row 1 checked, and the second brings "x-x" back. Going
        // from row 2 straight to row 0 must not replace the remembered "x-x", which the last click
        // restores.
        for (const auto& [row, expected] : {std::pair{1, "-x-"}, {1, "x-x"}, {2, "--x"}, {0, "x--"}, {0, "x-x"}}) {
            click(view, checkBox(row), Qt::AltModifier);
            QCOMPARE(model.rows, expected);
        }

        click(view, checkBox(1));
        QVERIFY(!model.isTogglingCheckStates());

        // Row 1 is soloed over three rows, then a fourth is added. The next Alt-click must not
        // bring back states remembered for three rows.
        click(view, checkBox(1), Qt::AltModifier);
        model.append();
        click(view, checkBox(1), Qt::AltModifier);
        QCOMPARE(model.rows, "-x--");
    }

    void keepsARowSelected()
    {
        Layers model("---");
        VeskListView view;
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QVERIFY(showList(view, model));
        QCOMPARE(view.selectedRow(), -1);
        view.selectRow(0);

        QSignalSpy reports(&view, SIGNAL(selectionChanged(QList<int>, bool)));
        click(view, label(2));
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports[0], QVariantList({QVariant::fromValue(QList<int>{0}), false}));
        QCOMPARE(reports[1], QVariantList({QVariant::fromValue(QList<int>{2}), true}));

        // None of these clicks may change the selection: Ctrl on the only selected row, a point at
        // y 225 where the rows end at 150, and a check box.
        click(view, label(2), Qt::ControlModifier);
        click(view, label(4));
        click(view, checkBox(1));
        QCOMPARE(view.selectedRows(), QList<int>{2});

        model.removeLast();
        QCOMPARE(view.selectedRowCount(), 1);

        view.selectRows(0, 2);
        QCOMPARE(view.selectedRows(), view.rowIndexes());
    }

    void heightFollowsTheRowsWithinItsLimits()
    {
        Layers model("---");
        VeskListView view;
        view.setAutoResizeEnabled(true);
        view.setAutoResizeMinimum(3);
        view.setAutoResizeMaximum(4);
        QSignalSpy increments(&view, &VeskListView::autoResizeHeightIncrement);
        QVERIFY(showList(view, model));
        QCOMPARE(increments.takeFirst()[0], 3 * kRowHeight - 300);

        QList<int> heights;
        // The row count goes 4, 5, 4, 3, 2, 1, 0. Five rows are held to four and one or two are
        // raised to three, but an empty list is not held to the minimum.
        for (const char change : std::string_view("++-----")) {
            change == '+' ? model.append() : model.removeLast();
            heights << view.height() / kRowHeight;
        }
        QCOMPARE(heights, QList<int>({4, 4, 4, 3, 3, 3, 0}));
    }
};

} // namespace

VX_TEST_SUITE(VeskListViewTest)
#include "VeskListViewTest.moc"
