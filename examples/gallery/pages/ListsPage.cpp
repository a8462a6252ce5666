/*
 * Shows list, tree, scroll area and tab widgets with small contents of their own. Layers is a list
 * model that keeps names and check states in two parallel lists; its view reads them through
 * data() and changes them through setData() for one row or onToggleCheckStates() for all rows. The
 * other helpers fill standard Qt models, layouts or tabs, and createPage places the results on the
 * sheet.
 */
#include "Page.h"

#include <vxwidgets/controls/containers/VeskScrollArea.h>
#include <vxwidgets/controls/containers/VeskTabWidget.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/views/VeskListModel.h>
#include <vxwidgets/controls/views/VeskListView.h>
#include <vxwidgets/controls/views/VeskSortFilterProxyModel.h>
#include <vxwidgets/controls/views/VeskTreeView.h>

#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

using namespace Gallery;

constexpr QSize kLayerRow(220, 50);

class Layers : public VeskListModel
{
public:
    using VeskListModel::VeskListModel;

    // A valid parent is itself a row, and rows of a flat list have no children.
    int rowCount(const QModelIndex& inParent) const override { return inParent.isValid() ? 0 : int(mNames.size()); }

    Qt::ItemFlags flags(const QModelIndex& inIndex) const override
    {
        return VeskListModel::flags(inIndex) | Qt::ItemIsUserCheckable;
    }

    // The row indexes the lists directly, so the index has to be a valid one of this model.
    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        switch (inRole) {
        case Qt::DisplayRole:
            return mNames[inIndex.row()];
        case Qt::CheckStateRole:
            return mStates[inIndex.row()];
        case Qt::SizeHintRole:
            return kLayerRow;
        default:
            return {};
        }
    }

    bool setData(const QModelIndex& inIndex, const QVariant& inState, int) override
    {
        // The role is not looked at: whatever value comes in is stored as a check state.
        mStates[inIndex.row()] = Qt::CheckState(inState.toInt());
        Q_EMIT dataChanged(inIndex, inIndex);
        return true;
    }

protected:
    void onToggleCheckStates(const QList<Qt::CheckState>& inStates) override
    {
        // Stored before the base class runs, so that whoever asks data() from there on gets the
        // new states. The list needs one state per name, because data() and setData() index it by
        // row.
        mStates = inStates;
        VeskListModel::onToggleCheckStates(inStates);
    }

private:
    const QStringList mNames{"Sky", "Retouch", "Texture", "Original"};
    QList<Qt::CheckState> mStates{Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Checked};
};

QWidget* layerList()
{
    // The height fits exactly the four rows of Layers; a fifth name would call for scrolling.
    auto* list = sized(new VeskListView, kLayerRow.width(), 4 * kLayerRow.height());
    list->setGridSize(kLayerRow);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setModel(new Layers(list));
    // Selecting needs a row to exist, so it comes after setModel.
    list->selectRow(1);
    return list;
}

QWidget* sortedTree()
{
    auto* model = new QStandardItemModel;
    // Plain string comparison would put "Norway" before "iceland" and "Day 10" before "Day 2".
    // These names therefore tell natural order apart from it.
    for (const char* trip : {"Norway", "iceland"}) {
        auto* folder = new QStandardItem(trip);
        for (const char* day : {"Day 10", "Day 2", "Day 1"})
            folder->appendRow(new QStandardItem(day));
        model->appendRow(folder);
    }

    auto* tree = sized(new VeskTreeView, 220, 200);
    tree->setHeaderHidden(true);
    tree->setModel(model);
    // Takes only the tree, so the model has to be set on it first. Expanding comes last, since a
    // tree view loses its expanded rows when it gets another model.
    VeskSortFilterProxyModel::setModelAndSort(tree);
    tree->expandAll();
    return tree;
}

QWidget* scrollArea()
{
    auto* area = sized(new VeskScrollArea, 220, 200);
    auto* column = new QVBoxLayout(area->widget());
    for (int roll = 1; roll <= 20; ++roll)
        column->addWidget(new VeskLabel(QString("Film roll %1").arg(roll)));
    return area;
}

QWidget* tabs()
{
    auto* tabs = sized(new VeskTabWidget, 340);
    tabs->setAdjustSizeToCurrentIndex(true);
    tabs->addTab(new VeskLabel("The tabs take only the room of the current page."), "Develop");
    tabs->addTab(new VeskLabel("This one\nis three\nlines high."), "Effects");
    tabs->addTab(new QWidget, "Portrait");
    // Index 2 is the "Portrait" tab, which must already have been added.
    tabs->setTabEnabled(2, false);
    return tabs;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Views");
    sheet->addColumns({{"Alt-click a check box to solo it", outlined(layerList())},
                       {"A tree in natural order", outlined(sortedTree())},
                       {"A scroll area", outlined(scrollArea())}});
    sheet->addSection("Containers");
    sheet->addRow("Tabs", {tabs()});
    return sheet;
}

const Page kPage(Area::Controls, "Lists and tabs", createPage);

} // namespace
