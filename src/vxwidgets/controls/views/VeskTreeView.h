#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QTreeView>

/// A tree for side panels. It takes dropped files and catalogue keys, can measure its visible rows so that a host sizes
/// it to them, and leaves the wheel to the panel around it when it has no scroll bar for that direction.
class VXWIDGETS_EXPORT VeskTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit VeskTreeView(QWidget* inParent = nullptr);

    /// Whether items dragged from a browser are taken, besides files.
    void setAcceptKeys(bool inAccept) { mAcceptKeys = inAccept; }

    /// The number of top-level rows.
    int rowCount() const;
    /// The number, and the total height, of the rows that show below inParent when it is expanded.
    int visibleRowCount(const QModelIndex& inParent) const;
    int visibleRowHeight(const QModelIndex& inParent) const;

    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// Files or keys were dropped, and the model has had its turn.
    void viewDropEvent(QDropEvent* inEvent);

protected:
    void wheelEvent(QWheelEvent* inEvent) override;
    void dragEnterEvent(QDragEnterEvent* inEvent) override;
    void dragMoveEvent(QDragMoveEvent* inEvent) override;
    void dropEvent(QDropEvent* inEvent) override;

private:
    bool carriesAcceptedKeys(const QDropEvent& inEvent) const;
    void acceptFilesAndKeys(QDragMoveEvent& ioEvent) const;

    bool mAcceptKeys = false;
};
