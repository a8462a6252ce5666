#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QAbstractListModel>

/// The base of a short checkable list shown in a VeskListView. It adds dragging of rows and the "solo" toggle, which
/// checks one row alone and later brings the others back. A subclass supplies the rows and their check states, and
/// stores new states in onToggleCheckStates().
class VXWIDGETS_EXPORT VeskListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit VeskListModel(QObject* inParent = nullptr);

    /// Whether check states have been recorded for a solo toggle to bring back.
    bool isTogglingCheckStates() const { return !mSavedCheckStates.isEmpty(); }

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& inIndexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

    /// The dragged rows that the model holds, in ascending order; none if the payload is missing or malformed.
    virtual QList<int> getDroppedIndexes(const QMimeData* inData);

public Q_SLOTS:
    /// Records every row's check state, unless there is a record already. Any change to the set of rows drops it.
    void saveCheckStatesIfAllowed();
    void resetSavedCheckStates();
    /// Checks this row alone; for the row that was soloed last, restores the record instead.
    void toggleCheckState(QModelIndex inIndex);

protected:
    /// Receives the new state of every row. The default only announces that all rows have changed.
    virtual void onToggleCheckStates(const QList<Qt::CheckState>& inStates);

private:
    QList<Qt::CheckState> mSavedCheckStates;
    QModelIndex mToggledIndex;
};
