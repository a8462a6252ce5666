#include <vxwidgets/services/history/VeskHistoryView.h>

#include <vxwidgets/services/history/HistoryTable_p.h>
#include <vxwidgets/services/history/VeskHistoryModel.h>
#include <vxwidgets/theme/painters/VeskStyledItemDelegate.h>

#include <QUndoStack>

namespace {

constexpr QLatin1String kWidestValue("50000000");
constexpr int kSpareWidth = 8;

} // namespace

VeskHistoryView::VeskHistoryView(QWidget* inParent)
    : QTableView(inParent)
    , mModel(new VeskHistoryModel(this))
{
    setObjectName(QStringLiteral("VeskHistoryView"));
    auto* delegate = new VeskStyledItemDelegate(this);
    delegate->setElideModeOverride(Qt::ElideMiddle);
    setItemDelegate(delegate);

    mModel->setMaxValueSize(int(kWidestValue.size()));
    setModel(mModel);
    setSelectionModel(mModel->selectionModel());
    setUpHistoryTable(*this);
    calcColumnSizes();
}

QUndoStack* VeskHistoryView::stack() const
{
    return mModel->stack();
}

void VeskHistoryView::setStack(QUndoStack* inStack)
{
    mModel->setStack(inStack);
}

void VeskHistoryView::revert()
{
    if (QUndoStack* edits = stack())
        edits->setIndex(0);
}

void VeskHistoryView::calcColumnSizes()
{
    const int valueWidth = QFontMetrics(VeskFont::mainFont()).boundingRect(kWidestValue).width();
    setColumnWidth(0, viewport()->width() - valueWidth - kSpareWidth);
    setColumnWidth(1, valueWidth);
}

void VeskHistoryView::resizeEvent(QResizeEvent* inEvent)
{
    QTableView::resizeEvent(inEvent);
    calcColumnSizes();
}

void VeskHistoryView::showEvent(QShowEvent* inEvent)
{
    calcColumnSizes();
    QTableView::showEvent(inEvent);
}

#include "moc_VeskHistoryView.cpp"
