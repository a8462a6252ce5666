#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QTableView>

class QUndoStack;
class VeskHistoryModel;

/// The history of a photo's edits, newest on top, each with its value. A click on a row undoes or redoes to that state.
/// For a plain list of commands, oldest on top, choose VeskUndoView.
class VXWIDGETS_EXPORT VeskHistoryView : public QTableView
{
    Q_OBJECT

public:
    explicit VeskHistoryView(QWidget* inParent = nullptr);

    QUndoStack* stack() const;
    void setStack(QUndoStack* inStack);

public Q_SLOTS:
    /// Goes back to the photo as it was opened.
    void revert();

protected:
    void calcColumnSizes();

    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    VeskHistoryModel* mModel;
};
