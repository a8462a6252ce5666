#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/tools/text/IVXTextBoxContextMenuOwner.h>

#include <QPoint>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QAction;
class VeskMenu;

/// The entries of the text box context menu.
enum EVxTextBoxMenuItems : int {
    kTextMenuDeleteItem = 0,
    kTextMenuDuplicateItem = 1,
    kTextMenuMoveForwardItem = 2,
    kTextMenuMoveBackwardItem = 3,
    /// The "Text from Metadata" submenu, and the function that runs for any of its tags.
    kTextMenuMetadataItem = 4,
};

/// The context menu of a text box on the canvas: Delete, Duplicate, Move Forward, Move Backward and the metadata
/// tags that a text can insert. It does nothing by itself: each entry runs the function that the host, or the text
/// edit, registered for its id, and the owner decides before each opening which entries are enabled.
///
/// The object is a widget only so that the text edit can recognise it and its menus while it takes the mouse; it is
/// never shown.
class VXWIDGETS_EXPORT VxTextBoxContextMenu : public QWidget
{
    Q_OBJECT

public:
    /// The first tag entry's id; the others follow in the order of the tags.
    static constexpr int kTextMenuMetadataTagItem = 5;

    explicit VxTextBoxContextMenu(IVXTextBoxContextMenuOwner* inOwner);
    ~VxTextBoxContextMenu() override;

    void buildTextBoxContextMenu();

    /// Replaces any function already registered for inId.
    void addActionFn(int inId, std::function<void()> inFunction);
    /// Removes whatever function inId has; the second argument is not compared.
    void removeActionFn(int inId, std::function<void()> inFunction);
    /// Leaves every entry without a function until new ones are added.
    void clearActionsFns();

    /// Runs the menu at inGlobalPoint and returns when it closes.
    void showTextBoxMenu(const QPoint& inGlobalPoint);

    void setMenuOwner(IVXTextBoxContextMenuOwner* inOwner) { mOwner = inOwner; }
    IVXTextBoxContextMenuOwner* menuOwner() const { return mOwner; }
    QPoint getLastClickPos() const { return mLastClickPos; }
    QString getLastMetadataTag() const { return mLastMetadataTag; }

    /// The menu itself and the action of each id, for hosts that place or inspect it.
    VeskMenu* menu() const { return mMenu; }
    QAction* action(int inId) const;

protected Q_SLOTS:
    void onMenuItemClickedSlot(int inMenuItemId);
    void onMetadataMenuItemClickedSlot(QString inMetadataTag);
    void validateTextBoxMenu();

private:
    QPoint mLastClickPos;
    QString mLastMetadataTag;
    IVXTextBoxContextMenuOwner* mOwner = nullptr;
    VeskMenu* mMenu = nullptr;
    std::map<int, std::function<void()>> mFunctions;
    std::map<int, QAction*> mActions;
    std::vector<int> mIds;
};

/// The dynamic property that lets a widget take the mouse while text is edited.
inline constexpr const char* kVeskIsTextToolContextMenu = "veskIsTextToolContextMenu";
