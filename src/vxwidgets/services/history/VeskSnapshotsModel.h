#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QAbstractItemModel>

#include <memory>

class IUserSnapshotCtrlr;
class QItemSelectionModel;
class TQStackUserSnapshot;

/// The snapshots of a controller, one name a row.
class VXWIDGETS_EXPORT VeskSnapshotsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit VeskSnapshotsModel(QObject* inParent = nullptr);

    IUserSnapshotCtrlr* userSnapshotCtrlr() const { return mCtrlr; }
    /// Not owned: set another, or null, before it is destroyed.
    void setUserSnapshotCtrlr(IUserSnapshotCtrlr* inCtrlr);

    TQStackUserSnapshot* snapshotAtModelIndex(const QModelIndex& inIndex) const;
    QItemSelectionModel* selectionModel() const { return mSelectionModel; }
    QModelIndex selectedIndex() const;

    using QObject::parent;
    QModelIndex index(int inRow, int inColumn, const QModelIndex& inParent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& inParent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& inIndex, int inRole = Qt::DisplayRole) const override;

Q_SIGNALS:
    void didReload();

protected:
    QVariant handleDisplayRole(const QModelIndex& inIndex) const { return textForIndex(inIndex); }
    QVariant handleToolTipRole(const QModelIndex& inIndex) const;
    QVariant handleFontRole(const QModelIndex& inIndex) const;
    QVariant handleAlignmentRole(const QModelIndex& inIndex) const;
    QString textForIndex(const QModelIndex& inIndex) const;

protected Q_SLOTS:
    void reload();
    /// Applies the row's snapshot, provided that the left button alone is held.
    void setStackCurrentIndex(const QModelIndex& inIndex);

private:
    friend class VeskSnapshotsView;

    IUserSnapshotCtrlr* mCtrlr = nullptr;
    QItemSelectionModel* mSelectionModel;
    /// A controller cannot give a callback back, so ours acts only while this lives.
    std::shared_ptr<VeskSnapshotsModel*> mRegistration;
};
