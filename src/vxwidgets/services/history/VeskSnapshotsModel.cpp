#include <vxwidgets/services/history/VeskSnapshotsModel.h>

#include <vxcore/edits/IUserSnapshotCtrlr.h>
#include <vxwidgets/theme/VXWidgetsStrings.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QGuiApplication>
#include <QItemSelectionModel>

VeskSnapshotsModel::VeskSnapshotsModel(QObject* inParent)
    : QAbstractItemModel(inParent)
    , mSelectionModel(new QItemSelectionModel(this, this))
{
}

void VeskSnapshotsModel::setUserSnapshotCtrlr(IUserSnapshotCtrlr* inCtrlr)
{
    mCtrlr = inCtrlr;
    mRegistration = std::make_shared<VeskSnapshotsModel*>(this);
    if (mCtrlr) {
        mCtrlr->registerChangeCallback([registration = std::weak_ptr(mRegistration)] {
            if (const auto model = registration.lock())
                (*model)->reload();
        });
    }
    reload();
}

TQStackUserSnapshot* VeskSnapshotsModel::snapshotAtModelIndex(const QModelIndex& inIndex) const
{
    return mCtrlr && inIndex.isValid() ? mCtrlr->userSnapshotAt(inIndex.row()) : nullptr;
}

QModelIndex VeskSnapshotsModel::selectedIndex() const
{
    return index(0, 0);
}

QModelIndex VeskSnapshotsModel::index(int inRow, int inColumn, const QModelIndex& inParent) const
{
    return hasIndex(inRow, inColumn, inParent) ? createIndex(inRow, inColumn) : QModelIndex();
}

int VeskSnapshotsModel::rowCount(const QModelIndex& inParent) const
{
    return mCtrlr && !inParent.isValid() ? mCtrlr->userSnapshotCount() : 0;
}

QVariant VeskSnapshotsModel::data(const QModelIndex& inIndex, int inRole) const
{
    if (!hasIndex(inIndex.row(), inIndex.column()))
        return {};

    switch (inRole) {
    case Qt::DisplayRole:
        return handleDisplayRole(inIndex);
    case Qt::ToolTipRole:
        return handleToolTipRole(inIndex);
    case Qt::FontRole:
        return handleFontRole(inIndex);
    case Qt::TextAlignmentRole:
        return handleAlignmentRole(inIndex);
    default:
        return {};
    }
}

QVariant VeskSnapshotsModel::handleToolTipRole(const QModelIndex& inIndex) const
{
    const TQStackUserSnapshot* snapshot = snapshotAtModelIndex(inIndex);
    return snapshot ? VXWidgetsPlainToolTip(snapshot->name()) : QVariant();
}

QVariant VeskSnapshotsModel::handleFontRole(const QModelIndex& inIndex) const
{
    if (inIndex.row() != 0)
        return {};
    QFont font = VeskFont::mainFont();
    font.setItalic(true);
    return font;
}

QVariant VeskSnapshotsModel::handleAlignmentRole(const QModelIndex& inIndex) const
{
    return int(inIndex.column() == 0 ? Qt::AlignLeft : Qt::AlignRight);
}

QString VeskSnapshotsModel::textForIndex(const QModelIndex& inIndex) const
{
    if (inIndex.column() != 0)
        return {};
    const TQStackUserSnapshot* snapshot = snapshotAtModelIndex(inIndex);
    if (!snapshot)
        return tr("Index bad");
    if (snapshot->original())
        return tr("Original");
    return snapshot->autoSave() ? QStringLiteral("%1 (Auto Save)").arg(snapshot->name()) : snapshot->name();
}

void VeskSnapshotsModel::reload()
{
    beginResetModel();
    endResetModel();
    Q_EMIT didReload();
}

void VeskSnapshotsModel::setStackCurrentIndex(const QModelIndex& inIndex)
{
    TQStackUserSnapshot* snapshot = snapshotAtModelIndex(inIndex);
    if (snapshot && QGuiApplication::mouseButtons() == Qt::LeftButton)
        mCtrlr->applyUserSnapshot(snapshot);
}

#include "moc_VeskSnapshotsModel.cpp"
