#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QTableView>

class IUserSnapshotCtrlr;
class VeskSnapshotsModel;

/// The named states of a photo's edits. A click applies one, and the context menu makes, renames and deletes them.
/// No row stays selected, since the next edit would make that untrue.
class VXWIDGETS_EXPORT VeskSnapshotsView : public QTableView
{
    Q_OBJECT

public:
    explicit VeskSnapshotsView(QWidget* inParent = nullptr);

    IUserSnapshotCtrlr* userSnapshotCtrlr() const;
    /// Not owned: set another, or null, before it is destroyed.
    void setUserSnapshotCtrlr(IUserSnapshotCtrlr* inCtrlr);

public Q_SLOTS:
    void onCurrentIndexChanged(QModelIndex inIndex);
    void onDidReload();

protected:
    void calcColumnSizes();

    void contextMenuEvent(QContextMenuEvent* inEvent) override;
    void focusInEvent(QFocusEvent* inEvent) override;
    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    void fillContextMenu(QMenu& ioMenu);
    void deselectSoon();

    VeskSnapshotsModel* mModel;
};
