#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QListView>

/// The view for a short checkable list, usually over a VeskListModel. It keeps a row selected, speaks in row numbers,
/// can follow the number of rows with its height, and does not select a row when its check box is clicked.
/// Alt-clicking a check box checks that row alone, and Alt-clicking it again brings the others back.
class VXWIDGETS_EXPORT VeskListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(bool autoResizeEnabled READ autoResizeEnabled WRITE setAutoResizeEnabled)
    Q_PROPERTY(int autoResizeMinimum READ autoResizeMinimum WRITE setAutoResizeMinimum)
    Q_PROPERTY(int autoResizeMaximum READ autoResizeMaximum WRITE setAutoResizeMaximum)
    Q_PROPERTY(bool ensureAtLeastOneRowSelectedEnabled READ ensureAtLeastOneRowSelectedEnabled WRITE
                   setEnsureAtLeastOneRowSelectedEnabled)

public:
    explicit VeskListView(QWidget* inParent = nullptr);
    ~VeskListView() override;

    // These take effect when the rows next change. The limits are numbers of rows.
    bool autoResizeEnabled() const { return mAutoResizeEnabled; }
    void setAutoResizeEnabled(bool inEnabled) { mAutoResizeEnabled = inEnabled; }
    int autoResizeMinimum() const { return mAutoResizeMinimum; }
    void setAutoResizeMinimum(int inRows) { mAutoResizeMinimum = inRows; }
    int autoResizeMaximum() const { return mAutoResizeMaximum; }
    void setAutoResizeMaximum(int inRows) { mAutoResizeMaximum = inRows; }
    bool ensureAtLeastOneRowSelectedEnabled() const { return mKeepsRowSelected; }
    void setEnsureAtLeastOneRowSelectedEnabled(bool inEnabled) { mKeepsRowSelected = inEnabled; }

    int rowCount() const;
    QList<int> rowIndexes() const;
    /// In ascending order.
    QList<int> selectedRows() const;
    /// The first selected row, or -1.
    int selectedRow() const;
    int selectedRowCount() const;

    void selectRow(int inRow);
    void selectRows(const QList<int>& inRows);
    void selectRows(int inFirst, int inCount);

    void setModel(QAbstractItemModel* inModel) override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void selectionChanged(QList<int> inIndexes, bool inSelected);
    /// The view has resized itself; negative when it shrank.
    void autoResizeHeightIncrement(int inHeightIncrement);

protected:
    /// Whether the mouse is over the row's check box. This expects a grid size, and the box at a fixed place in it.
    virtual bool inCheckBoxRect(int inRow) const;

    QList<int> getValidRowIndexesFromModelIndexList(const QModelIndexList& inIndexes) const;
    void ensureAtLeastOneRowSelected();
    void autoResizeGrowIfAllowed();
    void autoResizeShrinkIfAllowed();

    void mousePressEvent(QMouseEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;
    void dataChanged(const QModelIndex& inTopLeft, const QModelIndex& inBottomRight,
                     const QList<int>& inRoles = {}) override;
    void selectionChanged(const QItemSelection& inSelected, const QItemSelection& inDeselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& inIndex,
                                                         const QEvent* inEvent = nullptr) const override;

protected Q_SLOTS:
    virtual void onRowsInserted(const QModelIndex& inParent, int inFirst, int inLast);
    virtual void onRowsInserted();
    virtual void onRowsRemoved(const QModelIndex& inParent, int inFirst, int inLast);
    virtual void onRowsRemoved();
    virtual void onRowsAboutToBeInserted(const QModelIndex&, int, int) {}
    virtual void onRowsAboutToBeRemoved(const QModelIndex&, int, int) {}
    virtual void onClicked(const QModelIndex& inIndex);

private:
    int heightForRows(int inRows) const;
    void resizeToHeight(int inHeight);

    QList<QMetaObject::Connection> mModelConnections;
    int mAutoResizeMinimum = 1;
    int mAutoResizeMaximum = 10;
    bool mAutoResizeEnabled = false;
    bool mKeepsRowSelected = true;
    bool mFirstShow = true;
};
