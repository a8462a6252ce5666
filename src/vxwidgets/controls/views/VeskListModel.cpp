/*
 * Carries dragged rows as a list of row numbers and runs the solo toggle of check states. The solo
 * toggle works in two steps: saveCheckStatesIfAllowed() must record the states before
 * toggleCheckState() is called, as the record is what a second toggle of the same row hands back.
 * The record is ordered by row, so it is dropped before rows are inserted, moved or removed or the
 * model is reset.
 */
#include <vxwidgets/controls/views/VeskListModel.h>

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>

namespace {

constexpr QLatin1String kRowsMimeType("application/x-vesklistmodeldroppedindexes");

/// QDataStream reserves whatever a list's count claims, so the count is checked against the payload first.
bool holdsWholeList(const QByteArray& inPayload)
{
    // The payload is a 32-bit count followed by 32 bits per row. Three rows take 16 bytes, and 16
    // / 4 = 4 is greater than 3, so they pass; a count of 4 in the same 16 bytes is refused. An
    // empty payload fails on the stream's status.
    QDataStream stream(inPayload);
    quint32 count = 0;
    stream >> count;
    return stream.status() == QDataStream::Ok && count < quint64(inPayload.size()) / sizeof(qint32);
}

} // namespace

VeskListModel::VeskListModel(QObject* inParent)
    : QAbstractListModel(inParent)
{
    connect(this, &VeskListModel::rowsAboutToBeInserted, this, &VeskListModel::resetSavedCheckStates);
    connect(this, &VeskListModel::rowsAboutToBeMoved, this, &VeskListModel::resetSavedCheckStates);
    connect(this, &VeskListModel::rowsAboutToBeRemoved, this, &VeskListModel::resetSavedCheckStates);
    connect(this, &VeskListModel::modelAboutToBeReset, this, &VeskListModel::resetSavedCheckStates);
}

QStringList VeskListModel::mimeTypes() const
{
    return QAbstractListModel::mimeTypes() << kRowsMimeType;
}

QMimeData* VeskListModel::mimeData(const QModelIndexList& inIndexes) const
{
    QList<int> rows;
    for (const QModelIndex& index : inIndexes)
        rows.append(index.row());

    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << rows;

    auto* data = new QMimeData;
    data->setData(kRowsMimeType, payload);
    return data;
}

QList<int> VeskListModel::getDroppedIndexes(const QMimeData* inData)
{
    // Null data becomes an empty payload, which the check below turns into an empty result.
    const QByteArray payload = inData ? inData->data(kRowsMimeType) : QByteArray();
    if (!holdsWholeList(payload))
        return {};

    QList<int> rows;
    QDataStream stream(payload);
    stream >> rows;
    // The payload may come from another process, or from before rows went away.
    rows.removeIf([this](int inRow) { return inRow < 0 || inRow >= rowCount(); });
    std::ranges::sort(rows);
    return rows;
}

void VeskListModel::saveCheckStatesIfAllowed()
{
    // An existing record wins. Recording again while a row is soloed would replace the user's
    // states with the soloed ones, and nothing could bring them back.
    if (isTogglingCheckStates())
        return;
    for (int row = 0; row < rowCount(); ++row)
        mSavedCheckStates.append(Qt::CheckState(data(createIndex(row, 0), Qt::CheckStateRole).toInt()));
}

void VeskListModel::resetSavedCheckStates()
{
    mSavedCheckStates.clear();
    mToggledIndex = {};
}

// With rows checked, unchecked, checked, toggling row 1 gives unchecked, checked, unchecked, and
// toggling it again gives the recorded checked, unchecked, checked. Toggling row 2 in between
// moves the solo there and leaves the record as it was.
void VeskListModel::toggleCheckState(QModelIndex inIndex)
{
    QList<Qt::CheckState> states;
    if (mToggledIndex.isValid() && mToggledIndex == inIndex) {
        states = mSavedCheckStates;
        // Only the solo mark is cleared. The record stays, so a third toggle solos the row again
        // and a fourth can still restore.
        mToggledIndex = {};
    } else {
        for (int row = 0; row < rowCount(); ++row)
            states.append(createIndex(row, 0) == inIndex ? Qt::Checked : Qt::Unchecked);
        mToggledIndex = inIndex;
    }
    onToggleCheckStates(states);
}

void VeskListModel::onToggleCheckStates(const QList<Qt::CheckState>& inStates)
{
    // An empty list would make the last row -1.
    if (!inStates.isEmpty())
        Q_EMIT dataChanged(createIndex(0, 0), createIndex(int(inStates.size()) - 1, 0));
}

#include "moc_VeskListModel.cpp"
