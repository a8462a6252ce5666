/*
 * Builds a menu of four fixed entries and one submenu of metadata tags, and turns each click into
 * a lookup by integer id in a table of registered functions. Clicks on any tag share one id, and
 * the tag itself is stored beforehand for the function to read. Each opening first asks the owner
 * which ids are enabled. The menu's actions are built once in the constructor, while functions and
 * owner may change at any time.
 */
#include <vxcore/text/VXTextToolMetadataFilterHelper.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/tools/text/VxTextBoxContextMenu.h>

#include <array>

namespace {

// Indexed directly by menu id, so the order has to match the enum: id 2 must find "Move Forward".
constexpr std::array kEntries{
    QT_TRANSLATE_NOOP("VxTextBoxContextMenu", "Delete"),
    QT_TRANSLATE_NOOP("VxTextBoxContextMenu", "Duplicate"),
    QT_TRANSLATE_NOOP("VxTextBoxContextMenu", "Move Forward"),
    QT_TRANSLATE_NOOP("VxTextBoxContextMenu", "Move Backward"),
};

} // namespace

VxTextBoxContextMenu::VxTextBoxContextMenu(IVXTextBoxContextMenuOwner* inOwner)
    : mOwner(inOwner)
{
    setProperty(kVeskIsTextToolContextMenu, true);
    buildTextBoxContextMenu();
    if (mMenu)
        connect(mMenu, &QMenu::aboutToShow, this, &VxTextBoxContextMenu::validateTextBoxMenu);
}

// The menu has no parent, so it is deleted here; its submenu goes with it as its child.
VxTextBoxContextMenu::~VxTextBoxContextMenu()
{
    if (mMenu)
        disconnect(mMenu, nullptr, this, nullptr);
    delete mMenu;
}

void VxTextBoxContextMenu::buildTextBoxContextMenu()
{
    mMenu = new VeskMenu;
    mMenu->setProperty(kVeskIsTextToolContextMenu, true);

    for (int id = kTextMenuDeleteItem; id <= kTextMenuMoveBackwardItem; ++id) {
        QAction* action = mMenu->addAction(tr(kEntries[size_t(id)]));
        connect(action, &QAction::triggered, this, [this, id] { onMenuItemClickedSlot(id); });
        mActions[id] = action;
        mIds.push_back(id);
    }

    auto* submenu = new VeskMenu(tr("Text from Metadata"), mMenu);
    submenu->setProperty(kVeskIsTextToolContextMenu, true);
    mActions[kTextMenuMetadataItem] = mMenu->addMenu(submenu);
    mIds.push_back(kTextMenuMetadataItem);

    // Each tag gets an id of its own, 5 for the first and 7 for the third, so that the owner can
    // enable tags one by one.
    int id = kTextMenuMetadataTagItem;
    for (const QString& tag : VXTextToolMetadataFilterHelper::getMetadataTags()) {
        QAction* action = submenu->addAction(VXTextToolMetadataFilterHelper::friendlyNameForTag(tag));
        connect(action, &QAction::triggered, this, [this, tag] { onMetadataMenuItemClickedSlot(tag); });
        mActions[id] = action;
        mIds.push_back(id);
        ++id;
    }
}

QAction* VxTextBoxContextMenu::action(int inId) const
{
    const auto found = mActions.find(inId);
    return found == mActions.end() ? nullptr : found->second;
}

void VxTextBoxContextMenu::addActionFn(int inId, std::function<void()> inFunction)
{
    mFunctions.erase(inId);
    mFunctions.emplace(inId, std::move(inFunction));
}

void VxTextBoxContextMenu::removeActionFn(int inId, std::function<void()>)
{
    mFunctions.erase(inId);
}

// The ids keep their map entries but hold empty functions, which the click slot skips.
void VxTextBoxContextMenu::clearActionsFns()
{
    for (int id : mIds)
        mFunctions[id] = nullptr;
}

void VxTextBoxContextMenu::showTextBoxMenu(const QPoint& inGlobalPoint)
{
    if (!mMenu)
        return;
    mLastClickPos = inGlobalPoint;
    mMenu->exec(inGlobalPoint);
}

void VxTextBoxContextMenu::onMenuItemClickedSlot(int inMenuItemId)
{
    const auto found = mFunctions.find(inMenuItemId);
    if (found != mFunctions.end() && found->second) {
        // A function may replace itself, so it runs from a copy.
        const std::function<void()> function = found->second;
        function();
    }
}

void VxTextBoxContextMenu::onMetadataMenuItemClickedSlot(QString inMetadataTag)
{
    // Stored before the function runs, since that function takes no argument and has to read the
    // tag from here.
    mLastMetadataTag = inMetadataTag;
    onMenuItemClickedSlot(kTextMenuMetadataItem);
}

void VxTextBoxContextMenu::validateTextBoxMenu()
{
    if (!mOwner)
        return;
    for (int id : mIds)
        if (QAction* entry = action(id))
            entry->setEnabled(mOwner->canEnableMenuItem(id));
}

#include "moc_VxTextBoxContextMenu.cpp"
