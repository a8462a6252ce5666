#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QAbstractItemModel>

class QItemSelectionModel;
class QUndoCommand;
class QUndoStack;

/// The states of an undo stack as a table of label and value, from the newest down to the photo as it was opened.
/// The current row of selectionModel() is the stack's state: changing one changes the other.
class VXWIDGETS_EXPORT VeskHistoryModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit VeskHistoryModel(QObject* inParent = nullptr);

    QUndoStack* stack() const { return mStack; }
    QItemSelectionModel* selectionModel() const { return mSelectionModel; }
    QModelIndex selectedIndex() const;

    /// A value with more characters than this follows its label instead of standing in the second column.
    void setMaxValueSize(int inCharacters) { mMaxValueSize = inCharacters; }

    using QObject::parent;
    QModelIndex index(int inRow, int inColumn, const QModelIndex& inParent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& inParent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 2; }
    QVariant data(const QModelIndex& inIndex, int inRole = Qt::DisplayRole) const override;

public Q_SLOTS:
    void setStack(QUndoStack* inStack);

protected:
    QVariant handleDisplayRole(const QModelIndex& inIndex) const;
    QVariant handleToolTipRole(const QModelIndex& inIndex) const;
    QVariant handleAlignmentRole(const QModelIndex& inIndex) const;
    QString textForIndex(const QModelIndex& inIndex) const;

    int stackCurrentIndexToView() const;
    int viewToStack(const QModelIndex& inIndex) const;

protected Q_SLOTS:
    void stackChanged();
    void stackDestroyed(QObject* inObject);
    void setStackCurrentIndex(const QModelIndex& inIndex);

private:
    /// The command that led to the row's state; null for the opened state.
    const QUndoCommand* commandAt(const QModelIndex& inIndex) const;

    QUndoStack* mStack = nullptr;
    QItemSelectionModel* mSelectionModel;
    QString mOpenText = tr("Open");
    int mMaxValueSize = 8;
};
