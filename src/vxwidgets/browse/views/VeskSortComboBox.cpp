#include <vxwidgets/browse/views/VeskSortComboBox.h>

#include <vxcore/platform/VXQtSignalBlocker.h>

#include <QAbstractItemView>
#include <QStandardItemModel>

namespace {

constexpr int kValueRole = Qt::UserRole + 1;

// The two rows of the order share the list of keys, with values that no key takes.
constexpr int kAscendingValue = 9;
constexpr int kDescendingValue = 10;

constexpr Qt::ItemFlags kRowFlags = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

bool isOrderValue(int inValue)
{
    return inValue == kAscendingValue || inValue == kDescendingValue;
}

/// Takes the row's value into the parameters: an order row sets the order, any other row the key.
void applyValue(VXExploreSortParams& ioParams, int inValue)
{
    if (isOrderValue(inValue))
        ioParams.setAscending(inValue == kAscendingValue);
    else
        ioParams.setSortType(VXExploreSortParams::SortType(inValue));
}

} // namespace

VeskSortComboBox::VeskSortComboBox(QWidget* inParent)
    : VeskComboBox(inParent)
{
    initModel();
    mViewClicked = connect(view(), &QAbstractItemView::clicked, this, &VeskSortComboBox::onClicked);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int inIndex) {
        if (inIndex != -1 && inIndex < model()->rowCount())
            onClicked(model()->index(inIndex, 0));
    });
}

VeskSortComboBox::~VeskSortComboBox()
{
    // The view outlives this part of the object.
    disconnect(mViewClicked);
}

void VeskSortComboBox::initModel()
{
    using enum VXExploreSortParams::SortType;
    const QList<QPair<QString, VXExploreSortParams::SortType>> keys = {
        {tr("Date Modified"), kSortByDateModified},
        {tr("Date Captured"), kSortByDateCaptured},
        {tr("Color"), kSortByColorLabel},
        {tr("Edit Date"), kSortByEditDate},
        {tr("Edited"), kSortByEdited},
        {tr("File Name"), kSortByFileName},
        {tr("File Size"), kSortByFileSize},
        {tr("File Type"), kSortByFileType},
        {tr("Liked"), kSortByLiked},
        {tr("Rating"), kSortByRating},
        {tr("Custom"), kSortCustom},
    };
    const QList<QPair<QString, VXExploreSortParams::SortType>> orders = {
        {tr("Ascending"), VXExploreSortParams::SortType(kAscendingValue)},
        {tr("Descending"), VXExploreSortParams::SortType(kDescendingValue)},
    };

    auto* rows = new QStandardItemModel(this);
    setModel(rows);
    appendToModel(rows, keys);
    insertSeparator(rows->rowCount());
    appendToModel(rows, orders);
    setSortParams(VXExploreSortParams(kSortByFileName, true));
    setMaxVisibleItems(rows->rowCount());
}

void VeskSortComboBox::appendToModel(QStandardItemModel* ioModel,
                                     const QList<QPair<QString, VXExploreSortParams::SortType>>& inRows) const
{
    for (const auto& [label, value] : inRows) {
        auto* item = new QStandardItem(label);
        item->setData(int(value), kValueRole);
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
        item->setFlags(kRowFlags);
        ioModel->appendRow(item);
    }
}

VXExploreSortParams VeskSortComboBox::sortParams() const
{
    VXExploreSortParams params;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, 0);
        if (isSeparator(index) || index.data(Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        applyValue(params, index.data(kValueRole).toInt());
    }
    return params;
}

void VeskSortComboBox::setSortParams(const VXExploreSortParams& inParams)
{
    const int order = inParams.isAscending() ? kAscendingValue : kDescendingValue;
    QString keyText;
    {
        const VXQtSignalBlocker blocker(model());
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            if (isSeparator(index))
                continue;
            const int value = index.data(kValueRole).toInt();
            const bool checked = isOrderValue(value) ? value == order : value == int(inParams.sortType());
            if (checked && !isOrderValue(value))
                keyText = index.data(Qt::DisplayRole).toString();
            model()->setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        }
    }
    // The model's signals were blocked, so the pop-up's view repaints the check marks only when told.
    view()->viewport()->update();
    const VXQtSignalBlocker blocker(this);
    // The separator's text is empty too, and is no key to show.
    setCurrentIndex(keyText.isEmpty() ? -1 : findText(keyText, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void VeskSortComboBox::enableCustomSort(bool inEnable)
{
    const int row = findText(tr("Custom"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (QStandardItem* item = static_cast<QStandardItemModel*>(model())->item(row))
        item->setFlags(inEnable ? kRowFlags : Qt::NoItemFlags);
}

void VeskSortComboBox::onClicked(QModelIndex index)
{
    hidePopup();
    if (!index.isValid() || isSeparator(index) || !(index.flags() & Qt::ItemIsEnabled))
        return;
    VXExploreSortParams params = sortParams();
    applyValue(params, index.data(kValueRole).toInt());
    Q_EMIT clicked(params);
    setSortParams(params);
}

#include "moc_VeskSortComboBox.cpp"
