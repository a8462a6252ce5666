#include <vxwidgets/dialogs/shortcuts/VXShortcutItem.h>

namespace {

enum Column { TextColumn, SequenceColumn, ResetColumn, KeyColumn };

} // namespace

VXShortcutItem::VXShortcutItem(Type inType, const QList<QVariant>& inData, VXShortcutItem* inParent)
    : mType(inType)
    , mParentItem(inParent)
    , mItemData(inData)
{
    // Known by its name from the first node on, so that the kind a model hands out converts back.
    [[maybe_unused]] static const int sRegistered = qRegisterMetaType<VXShortcutItem::Type>("VXShortcutItem::Type");
}

VXShortcutItem::VXShortcutItem(const QString& inHeader0, const QString& inHeader1)
    : VXShortcutItem(RootType, {inHeader0, inHeader1, QString()}, nullptr)
{
}

VXShortcutItem::VXShortcutItem(const QString& inTitle, VXShortcutItem* inParent)
    : VXShortcutItem(GroupType, {inTitle}, inParent)
{
}

VXShortcutItem::VXShortcutItem(const QString& inText, VX9::ShortcutKey inKey, const QKeySequence& inSequence,
                               bool inResetState, VXShortcutItem* inParent)
    : VXShortcutItem(ShortcutType, {inText, QVariant::fromValue(inSequence), inResetState, int(inKey)}, inParent)
{
}

VXShortcutItem::~VXShortcutItem()
{
    qDeleteAll(mChildItems);
}

void VXShortcutItem::addChild(VXShortcutItem* inChild)
{
    if (inChild->mParentItem == this)
        inChild->mRow = int(mChildItems.size());
    mChildItems.append(inChild);
}

void VXShortcutItem::addChildren(const QList<VXShortcutItem*>& inChildren)
{
    for (VXShortcutItem* child : inChildren)
        addChild(child);
}

VXShortcutItem* VXShortcutItem::child(int inRow)
{
    return inRow >= 0 && inRow < childCount() ? mChildItems.at(inRow) : nullptr;
}

int VXShortcutItem::childCount() const
{
    return int(mChildItems.size());
}

int VXShortcutItem::childNumber() const
{
    if (!mParentItem)
        return 0;
    if (mRow >= 0 && mRow < mParentItem->childCount() && mParentItem->mChildItems.at(mRow) == this)
        return mRow;
    return int(mParentItem->mChildItems.indexOf(this));
}

int VXShortcutItem::columnCount() const
{
    switch (mType) {
    case RootType:
    case GroupType:
        return int(mItemData.size());
    case ShortcutType:
        return 3;
    }
    return 0;
}

QVariant VXShortcutItem::data(int inColumn) const
{
    return inColumn >= 0 && inColumn < mItemData.size() ? mItemData.at(inColumn) : QVariant();
}

bool VXShortcutItem::setData(int inColumn, const QVariant& inValue)
{
    if (inColumn < 0 || inColumn >= mItemData.size())
        return false;
    mItemData[inColumn] = inValue;
    return true;
}

QKeySequence VXShortcutItem::keySequence() const
{
    // The search reads every row's sequence at each keystroke: the stored type needs no conversion.
    if (mItemData.size() > SequenceColumn
        && mItemData.at(SequenceColumn).metaType() == QMetaType::fromType<QKeySequence>())
        return *static_cast<const QKeySequence*>(mItemData.at(SequenceColumn).constData());
    if (mItemData.size() <= SequenceColumn || !mItemData.at(SequenceColumn).canConvert<QKeySequence>())
        return {};
    return mItemData.at(SequenceColumn).value<QKeySequence>();
}

void VXShortcutItem::setKeySequence(const QKeySequence& inSequence)
{
    if (mItemData.size() > SequenceColumn)
        mItemData[SequenceColumn] = QVariant::fromValue(inSequence);
}

bool VXShortcutItem::resetState() const
{
    if (mItemData.size() <= ResetColumn || !mItemData.at(ResetColumn).canConvert<bool>())
        return false;
    return mItemData.at(ResetColumn).toBool();
}

bool VXShortcutItem::setResetState(bool inState)
{
    if (mItemData.size() <= ResetColumn)
        return false;
    mItemData[ResetColumn] = inState;
    return true;
}

VX9::ShortcutKey VXShortcutItem::shortcutKey() const
{
    if (mItemData.size() <= KeyColumn || !mItemData.at(KeyColumn).canConvert<VX9::ShortcutKey>())
        return VX9::ShortcutKey(-1);
    return mItemData.at(KeyColumn).value<VX9::ShortcutKey>();
}
