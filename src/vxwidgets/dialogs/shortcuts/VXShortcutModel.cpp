/*
 * Turns the shortcut manager's maps into a tree of items and serves it to Qt's views. The
 * constructor fills the tree through load, addGroup and loadChildren, which also enters the
 * command rows in mItemsByKey. An index carries the pointer to its row's item, the same one in
 * each column, and the private getItem turns it back into that item. Rows can also be changed
 * through the public getItem, without setData or a signal, so the cached widths and sequence texts
 * are compared with the item's present state whenever they are read.
 */
#include <vxwidgets/dialogs/shortcuts/VXShortcutModel.h>

#include <vxwidgets/dialogs/shortcuts/VXShortcutItem.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxcore/shortcuts/VXMenuText.h>
#include <vxcore/shortcuts/VXShortcutManager.h>
#include <vxcore/shortcuts/VXShortcutPreset.h>

#include <QFontMetrics>

using VX9::ShortcutKey;

namespace {

// Both signals of setData carry this same list, so a receiver cannot tell an edit from a reset by
// the roles; the span of cells does that.
const QList<int>& changedRoles()
{
    static const QList<int> sRoles{Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole};
    return sRoles;
}

QString menuTitle(const char* inTitle)
{
    return VXMenuText::tr(inTitle);
}

} // namespace

const int VXShortcutModel::kItemTypeUserRole = Qt::UserRole + 1;

// The root never becomes a row of the view: its texts serve as column titles in headerData, and
// its column count is the model's.
VXShortcutModel::VXShortcutModel(const VXShortcutPreset& inPreset, QObject* inParent)
    : QAbstractItemModel(inParent)
    , mRootItem(new VXShortcutItem(tr("Command"), tr("Shortcut")))
    , mPreset(&inPreset)
{
    load(mRootItem);
}

VXShortcutModel::~VXShortcutModel()
{
    mItemsByKey.clear();
    delete mRootItem;
}

// The map comes by value, so a getter's result can be passed straight in although loadChildren
// needs a non-const reference. The group joins its parent only after its commands are in, so an
// empty one never shows up as a row.
VXShortcutItem* VXShortcutModel::addGroup(VXShortcutItem* ioParent, const QString& inTitle,
                                          QMap<ShortcutKey, QKeySequence> inShortcuts)
{
    auto* group = new VXShortcutItem(inTitle, ioParent);
    if (!loadChildren(group, inShortcuts)) {
        delete group;
        return nullptr;
    }
    ioParent->addChild(group);
    return group;
}

// Where a command stands in several groups, the order of the calls decides which row mItemsByKey
// keeps. One that is in both the Rating menu and the Photo menu itself is found at its Photo row,
// because the sub-menu is loaded first.
void VXShortcutModel::load(VXShortcutItem* ioRoot)
{
    const VXShortcutManager* manager = VXShortcutManager::instance();
    addGroup(ioRoot, tr("Modules"), manager->getModuleShortcuts());
    addGroup(ioRoot, tr("Browse"), manager->getBrowseShortcuts());
    addGroup(ioRoot, tr("Develop"), manager->getDevelopSliderShortcuts());
    addGroup(ioRoot, tr("Tools"), manager->getToolsShortcuts());
    addGroup(ioRoot, tr("Tool Options"), manager->getToolOptionsShortcuts());

    // Added before it has any children, so this section is there even when all the menus below it
    // are left out.
    auto* menu = new VXShortcutItem(tr("Menu"), ioRoot);
    ioRoot->addChild(menu);
    addGroup(menu, menuTitle(VXMenuText::kFileMenu), manager->getFileMenuShortcuts());
    addGroup(menu, menuTitle(VXMenuText::kEditMenu), manager->getEditMenuShortcuts());
    addGroup(menu, menuTitle(VXMenuText::kAlbumMenu), manager->getAlbumMenuShortcuts());
    addGroup(menu, menuTitle(VXMenuText::kLayerMenu), manager->getLayerMenuShortcuts());

    // The Photo menu lists its sub-menus before its own commands, and is shown when either is there.
    auto* photo = new VXShortcutItem(menuTitle(VXMenuText::kPhotoMenu), menu);
    addGroup(photo, menuTitle(VXMenuText::kRatingMenu), manager->getRatingsMenuShortcuts());
    addGroup(photo, menuTitle(VXMenuText::kColorMenu), manager->getColorsMenuShortcuts());
    addGroup(photo, menuTitle(VXMenuText::kLikeMenu), manager->getLikeMenuShortcuts());
    QMap<ShortcutKey, QKeySequence> photoShortcuts = manager->getPhotoMenuShortcuts();
    // The result counts children already present: with one sub-menu and no commands of its own,
    // childCount() is 1 and the menu is kept. It is deleted only at 0, when no row below it can be
    // in mItemsByKey.
    if (loadChildren(photo, photoShortcuts))
        menu->addChild(photo);
    else
        delete photo;

    // The other menus need commands of their own to be shown, and only then get their sub-menus: the rows of a
    // discarded group would otherwise stay behind in the index by key.
    if (VXShortcutItem* mask = addGroup(menu, menuTitle(VXMenuText::kMaskMenu), manager->getMaskMenuShortcuts()))
        addGroup(mask, menuTitle(VXMenuText::kViewModeMenu), manager->getMaskViewModeMenuShortcuts());
    addGroup(menu, menuTitle(VXMenuText::kSettingsMenu), manager->getSettingsMenuShortcuts());
    addGroup(menu, menuTitle(VXMenuText::kCloudConnectMenu), manager->getCloudConnectMenuShortcuts());
    if (VXShortcutItem* view = addGroup(menu, menuTitle(VXMenuText::kViewMenu), manager->getViewMenuShortcuts())) {
        addGroup(view, menuTitle(VXMenuText::kPresetBrowserMenu), manager->getPresetBrowserMenuShortcuts());
        addGroup(view, menuTitle(VXMenuText::kFilterByRatingMenu), manager->getSearchByRatingMenuShortcuts());
        addGroup(view, menuTitle(VXMenuText::kFilterByLabelMenu), manager->getSearchByLabelMenuShortcuts());
        addGroup(view, menuTitle(VXMenuText::kFilterByLikesMenu), manager->getSearchByLikesMenuShortcuts());
        addGroup(view, menuTitle(VXMenuText::kSortMenu), manager->getSortMenuShortcuts());
        addGroup(view, menuTitle(VXMenuText::kViewModeMenu), manager->getViewModeMenuShortcuts());
        addGroup(view, menuTitle(VXMenuText::kPreviewBackgroundColorMenu),
                 manager->getPreviewBackgroundColorMenuShortcuts());
        addGroup(view, menuTitle(VXMenuText::kIntentMenu), manager->getIntentModeMenuShortcuts());
    }
    if (VXShortcutItem* window =
            addGroup(menu, menuTitle(VXMenuText::kWindowMenu), manager->getWindowMenuShortcuts())) {
        addGroup(window, menuTitle(VXMenuText::kDualModeMenu), manager->getDualModeMenuShortcuts());
        addGroup(window, menuTitle(VXMenuText::kQuickSlideshowMenu), manager->getQuickSlideshowMenuShortcuts());
    }
}

bool VXShortcutModel::loadChildren(VXShortcutItem* ioParent, QMap<ShortcutKey, QKeySequence>& inShortcuts)
{
    const VXShortcutManager* manager = VXShortcutManager::instance();
    for (auto it = inShortcuts.keyBegin(); it != inShortcuts.keyEnd(); ++it) {
        const ShortcutKey key = *it;
        // A key without command text gets no row, and the lookup by key then yields null.
        if (!VXShortcutManager::hasCommandText(key))
            continue;
        const QKeySequence sequence =
            mPreset->containsKey(key) ? mPreset->value(key) : VXKeySequence::kUndefinedKeySequence;
        // The flag means that the style departs from the default: with Ctrl+K in the style and
        // Ctrl+E as default it is set, with Ctrl+E in both it is not.
        const bool reset = !(manager->keySequenceFromDefault(key) == sequence);
        auto* item = new VXShortcutItem(VXShortcutManager::commandText(key), key, sequence, reset, ioParent);
        ioParent->addChild(item);
        mItemsByKey[key] = item;
    }
    return ioParent->childCount() > 0;
}

QModelIndex VXShortcutModel::index(int inRow, int inColumn, const QModelIndex& inParent) const
{
    if (inParent.isValid() && inParent.column() != 0)
        return {};
    VXShortcutItem* child = getItem(inParent)->child(inRow);
    return child ? createIndex(inRow, inColumn, child) : QModelIndex();
}

QModelIndex VXShortcutModel::parent(const QModelIndex& inIndex) const
{
    if (!inIndex.isValid())
        return {};
    VXShortcutItem* parent = getItem(inIndex)->parent();
    // The root has no index of its own, so a top-level row reports an invalid parent.
    if (!parent || parent == mRootItem)
        return {};
    return createIndex(parent->childNumber(), 0, parent);
}

int VXShortcutModel::rowCount(const QModelIndex& inParent) const
{
    return getItem(inParent)->childCount();
}

int VXShortcutModel::columnCount(const QModelIndex&) const
{
    return mRootItem->columnCount();
}

QVariant VXShortcutModel::data(const QModelIndex& inIndex, int inRole) const
{
    if (!inIndex.isValid())
        return {};
    VXShortcutItem* item = getItem(inIndex);
    const bool command = item->type() == VXShortcutItem::ShortcutType;
    const int column = inIndex.column();

    switch (inRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (command && column == 1)
            return sequenceText(item);
        if (column == 2)
            return {};
        // "Export..." is shown as "Export". The search proxy strips the same dots from the item's
        // text, so the two must change together, or the search will match text that is not on
        // show.
        return item->data(column).toString().remove(QStringLiteral("..."));
    case Qt::FontRole:
        return VeskFont::fontPlus();
    case Qt::BackgroundRole:
        if (command && column == 1)
            return VeskStyleTheme::instance().windowBackgroundColor(QPalette::Active);
        return {};
    case Qt::CheckStateRole:
        // This role carries a word instead of a Qt::CheckState, and an empty string when the reset
        // flag is off.
        if (command && column == 2)
            return item->resetState() ? tr("Reset") : QString();
        return {};
    case Qt::SizeHintRole: {
        if (column == 2)
            return {};
        const QFontMetrics metrics(VeskFont::fontPlus());
        const int width = textWidth(item, column, item->data(column).toString());
        // A quarter of the text width is added: 80 pixels of text ask for 100. The dots count
        // here, though the cell does not show them.
        return QSize(width + width / 4, metrics.ascent() + metrics.capHeight());
    }
    default:
        if (inRole == kItemTypeUserRole)
            return int(item->type());
        return {};
    }
}

int VXShortcutModel::textWidth(const VXShortcutItem* inItem, int inColumn, const QString& inText) const
{
    // The first call makes a blank entry, with no text and width 0, which is already right for an
    // empty text. Any other text differs from the blank one and is measured; one that came out 0
    // wide is tried again at the next call.
    MeasuredText& measured = mTextWidths[{inItem, inColumn}];
    if (measured.text != inText || (measured.width == 0 && !inText.isEmpty())) {
        measured.text = inText;
        measured.width = QFontMetrics(VeskFont::fontPlus()).boundingRect(inText).width();
    }
    return measured.width;
}

QString VXShortcutModel::sequenceText(const VXShortcutItem* inItem) const
{
    const QKeySequence sequence = inItem->keySequence();
    // Keeping the sequence beside its text reveals a change made directly on the item. A blank
    // entry fits a command without a shortcut, which therefore needs no conversion.
    auto& [written, text] = mSequenceTexts[inItem];
    if (written != sequence || (text.isEmpty() && !sequence.isEmpty())) {
        written = sequence;
        text = sequence.toString(QKeySequence::NativeText);
    }
    return text;
}

bool VXShortcutModel::setData(const QModelIndex& inIndex, const QVariant& inValue, int inRole)
{
    if (!inIndex.isValid())
        return false;
    VXShortcutItem* item = getItem(inIndex);
    if (inRole == Qt::EditRole) {
        if (!item->setData(inIndex.column(), inValue))
            return false;
        // The span runs to column 2, as a new sequence can also switch the reset marker. An edit
        // in column 1 thus gives two different corners, by which the dialog tells it from a reset.
        Q_EMIT dataChanged(inIndex, index(inIndex.row(), 2, inIndex.parent()), changedRoles());
        return true;
    }
    if (inRole == Qt::CheckStateRole) {
        if (!item->resetState())
            return false;
        // Only the flag is dropped here. The default sequence is put in by the dialog when this
        // signal, with both corners the same, reaches it.
        item->setResetState(false);
        Q_EMIT dataChanged(inIndex, inIndex, changedRoles());
        return true;
    }
    return false;
}

QVariant VXShortcutModel::headerData(int inSection, Qt::Orientation inOrientation, int inRole) const
{
    if (inOrientation != Qt::Horizontal)
        return {};
    if (inRole == Qt::DisplayRole)
        return mRootItem->data(inSection);
    if (inRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(inSection == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                  : Qt::AlignHCenter | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags VXShortcutModel::flags(const QModelIndex& inIndex) const
{
    if (!inIndex.isValid())
        return Qt::NoItemFlags;
    if (inIndex.data(kItemTypeUserRole).value<VXShortcutItem::Type>() != VXShortcutItem::ShortcutType)
        return Qt::ItemIsEnabled;
    switch (inIndex.column()) {
    case 1: {
        const VXShortcutItem* item = getItem(inIndex);
        // A factory style's shortcuts and reserved ones lack ItemIsEnabled as well as
        // ItemIsEditable, so Qt opens no editor on them.
        if (mPreset->isFactory() || VXShortcutManager::instance()->isReserved(item->keySequence()))
            return Qt::ItemNeverHasChildren;
        return Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    }
    case 2:
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    default:
        return Qt::ItemIsEnabled;
    }
}

VXShortcutItem* VXShortcutModel::getItem(const VX9::ShortcutKey& inKey) const
{
    return mItemsByKey.value(inKey);
}

VXShortcutItem* VXShortcutModel::getItem(const QModelIndex& inIndex) const
{
    // An invalid index stands for the root, so rowCount() without an argument counts the top-level
    // sections.
    if (inIndex.isValid()) {
        if (auto* item = static_cast<VXShortcutItem*>(inIndex.internalPointer()))
            return item;
    }
    return mRootItem;
}
