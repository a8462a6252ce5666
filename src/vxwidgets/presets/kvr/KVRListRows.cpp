/*
 * Works on list rows whose Qt::UserRole data holds an explore key as a QVariant: appendRow writes
 * it and keyOf reads it back. The walk flag belongs to the caller, and leaveTop resets it together
 * with the rows.
 */
#include <vxwidgets/presets/kvr/KVRListRows_p.h>

#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackableView.h>

#include <QListWidget>

namespace KVRListRows {

VXExploreKey keyOf(const QListWidgetItem* inItem)
{
    return inItem ? VXExploreKey::fromVariant(inItem->data(Qt::UserRole)) : VXExploreKey();
}

void appendRow(QListWidget& ioList, const VXExploreKey& inKey, const QString& inText)
{
    auto* row = new QListWidgetItem(QIcon(), inText);
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    row->setData(Qt::UserRole, inKey.toVariant());
    ioList.addItem(row);
}

void comeToTop(QListWidget& ioList, IVeskKVRStackableView& ioView)
{
    ioView.moveToTopUiWork();
    if (ioList.count() == 0)
        ioView.updateView();
}

void leaveTop(QListWidget& ioList, bool& outWalkStarted)
{
    outWalkStarted = false;
    ioList.clear();
}

void step(QListWidget& ioList, bool inDown, bool& ioWalkStarted)
{
    // With three rows, four presses of Down from a fresh start select rows 0, 1, 2 and 2, and Up
    // stops at row 0. In an empty list Down leaves the walk unstarted.
    if (!inDown) {
        if (ioWalkStarted && ioList.currentRow() > 0)
            ioList.setCurrentRow(ioList.currentRow() - 1);
    } else if (!ioWalkStarted) {
        if (ioList.count() > 0) {
            ioList.setCurrentRow(0);
            ioWalkStarted = true;
        }
    } else if (ioList.currentRow() + 1 < ioList.count()) {
        ioList.setCurrentRow(ioList.currentRow() + 1);
    }
}

} // namespace KVRListRows
