/*
 * Presents an undo stack as a flat table of states, the newest at the top and the opened document
 * at the bottom. Selection and stack follow each other: making a row current undoes or redoes up
 * to that state, and a change of the stack rebuilds the rows and selects the matching one. Rows
 * count down while stack indexes count up, so conversions go through stackCurrentIndexToView() and
 * viewToStack().
 */
#include <vxwidgets/services/history/VeskHistoryModel.h>

#include <vxcore/edits/VXCoreStackCmd.h>
#include <vxwidgets/theme/VXWidgetsStrings.h>

#include <QItemSelectionModel>

namespace {

constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;

QString joined(const QString& inLabel, const QString& inValue)
{
    return QStringLiteral("%1 %2").arg(inLabel, inValue);
}

} // namespace

VeskHistoryModel::VeskHistoryModel(QObject* inParent)
    : QAbstractItemModel(inParent)
    , mSelectionModel(new QItemSelectionModel(this, this))
{
    connect(mSelectionModel, &QItemSelectionModel::currentChanged, this, &VeskHistoryModel::setStackCurrentIndex);
}

void VeskHistoryModel::setStack(QUndoStack* inStack)
{
    if (mStack == inStack)
        return;
    // Otherwise the old stack would go on resetting the model after it has been replaced.
    if (mStack)
        mStack->disconnect(this);

    mStack = inStack;
    if (mStack) {
        connect(mStack, &QUndoStack::cleanChanged, this, &VeskHistoryModel::stackChanged);
        connect(mStack, &QUndoStack::indexChanged, this, &VeskHistoryModel::stackChanged);
        connect(mStack, &QObject::destroyed, this, &VeskHistoryModel::stackDestroyed);
    }
    stackChanged();
}

QModelIndex VeskHistoryModel::selectedIndex() const
{
    return index(stackCurrentIndexToView(), kLabelColumn);
}

QModelIndex VeskHistoryModel::index(int inRow, int inColumn, const QModelIndex& inParent) const
{
    return hasIndex(inRow, inColumn, inParent) ? createIndex(inRow, inColumn) : QModelIndex();
}

int VeskHistoryModel::rowCount(const QModelIndex& inParent) const
{
    // Three commands make four states, since the opened document is one as well. A valid parent
    // has no rows, which keeps the model flat.
    return mStack && !inParent.isValid() ? mStack->count() + 1 : 0;
}

QVariant VeskHistoryModel::data(const QModelIndex& inIndex, int inRole) const
{
    if (!hasIndex(inIndex.row(), inIndex.column()))
        return {};

    switch (inRole) {
    case Qt::DisplayRole:
        return handleDisplayRole(inIndex);
    case Qt::ToolTipRole:
        return handleToolTipRole(inIndex);
    case Qt::TextAlignmentRole:
        return handleAlignmentRole(inIndex);
    default:
        return {};
    }
}

QVariant VeskHistoryModel::handleDisplayRole(const QModelIndex& inIndex) const
{
    // Only the bottom row has no command; it shows the opened state's text and leaves its value
    // empty.
    if (commandAt(inIndex))
        return textForIndex(inIndex);
    return inIndex.column() == kLabelColumn ? mOpenText : QVariant();
}

QVariant VeskHistoryModel::handleToolTipRole(const QModelIndex& inIndex) const
{
    const QUndoCommand* command = commandAt(inIndex);
    QString text = command ? command->text() : mOpenText;
    // The cast of a null command gives null, so the bottom row keeps mOpenText.
    if (const auto* bundle = dynamic_cast<const VXCoreStackCmdBundleChange*>(command)) {
        if (!bundle->labelText().isEmpty())
            text = bundle->labelText();
        if (!bundle->valueText().isEmpty())
            text = joined(text, bundle->valueText());
    }
    return VXWidgetsPlainToolTip(text);
}

QVariant VeskHistoryModel::handleAlignmentRole(const QModelIndex& inIndex) const
{
    return int(inIndex.column() == kValueColumn ? Qt::AlignRight : Qt::AlignLeft);
}

QString VeskHistoryModel::textForIndex(const QModelIndex& inIndex) const
{
    const QUndoCommand* command = commandAt(inIndex);
    const auto* edit = dynamic_cast<const VXCoreStackCmd*>(command);
    // A value longer than mMaxValueSize moves into the label column, behind the label, and its own
    // column stays empty. With a limit of 8, a value of 12 characters would be joined to the
    // label. Commands of other classes have no value to show.
    const bool valueFits = edit && edit->valueText().size() <= mMaxValueSize;

    if (inIndex.column() == kValueColumn)
        return valueFits ? edit->valueText() : QString();
    if (edit && !edit->labelText().isEmpty())
        return valueFits ? edit->labelText() : joined(edit->labelText(), edit->valueText());
    return command && !command->text().isEmpty() ? command->text() : tr("UNDEFINED");
}

int VeskHistoryModel::stackCurrentIndexToView() const
{
    // With five commands and the stack at index 3 this is row 2, with the two undone commands
    // above it. viewToStack() turns row 2 back into 3.
    return mStack ? mStack->count() - mStack->index() : -1;
}

int VeskHistoryModel::viewToStack(const QModelIndex& inIndex) const
{
    return mStack ? mStack->count() - inIndex.row() : -1;
}

const QUndoCommand* VeskHistoryModel::commandAt(const QModelIndex& inIndex) const
{
    // State 3 is the result of the third command, which the stack numbers 2. The bottom row asks
    // for -1, for which QUndoStack returns null.
    return mStack ? mStack->command(viewToStack(inIndex) - 1) : nullptr;
}

void VeskHistoryModel::stackChanged()
{
    // A new command shifts every row down, so the whole model is reset. That clears the selection,
    // which is why the current row is set again afterwards.
    beginResetModel();
    endResetModel();
    mSelectionModel->setCurrentIndex(selectedIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void VeskHistoryModel::stackDestroyed(QObject* inObject)
{
    // destroyed() arrives when the undo part of the object is already gone, so the pointer must be
    // dropped before stackChanged() counts the rows.
    if (inObject != mStack)
        return;
    mStack = nullptr;
    stackChanged();
}

void VeskHistoryModel::setStackCurrentIndex(const QModelIndex& inIndex)
{
    // The comparison with selectedIndex() breaks the circle: when stackChanged() selects the row
    // that the stack is already at, nothing is undone or redone.
    if (mStack && inIndex.isValid() && inIndex != selectedIndex())
        mStack->setIndex(viewToStack(inIndex));
}

#include "moc_VeskHistoryModel.cpp"
