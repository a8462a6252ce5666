#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/shortcuts/VXShortcutKey.h>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QVariant>

/// A node of the tree behind VXShortcutModel: the root that carries the column headers, a group for a section or a
/// menu, or a command. A node owns its children; only the model makes nodes.
///
/// A command keeps four values, its text, its key sequence, whether it differs from the factory default, and its
/// VX9::ShortcutKey, but shows only the first three as columns.
class VXWIDGETS_EXPORT VXShortcutItem : public QObject
{
public:
    enum Type { RootType = 0, GroupType = 1, ShortcutType = 2 };

    /// The root.
    VXShortcutItem(const QString& inHeader0, const QString& inHeader1);
    /// A group. Made with a parent, a node is not yet its child: the maker adds it.
    VXShortcutItem(const QString& inTitle, VXShortcutItem* inParent);
    /// A command.
    VXShortcutItem(const QString& inText, VX9::ShortcutKey inKey, const QKeySequence& inSequence, bool inResetState,
                   VXShortcutItem* inParent);
    /// Deletes the whole subtree, but leaves the parent's list alone.
    ~VXShortcutItem() override;

    /// Sets inChild's row when this node is its parent, so that childNumber() need not search.
    void addChild(VXShortcutItem* inChild);
    void addChildren(const QList<VXShortcutItem*>& inChildren);
    VXShortcutItem* child(int inRow);
    int childCount() const;
    /// The row under the parent: 0 for the root, -1 when the parent does not list this node.
    int childNumber() const;
    int columnCount() const;

    QVariant data(int inColumn) const;
    bool setData(int inColumn, const QVariant& inValue);

    QKeySequence keySequence() const;
    void setKeySequence(const QKeySequence& inSequence);
    bool resetState() const;
    bool setResetState(bool inState);
    /// -1 for a node that is no command.
    VX9::ShortcutKey shortcutKey() const;

    Type type() const { return mType; }
    VXShortcutItem* parent() { return mParentItem; }

protected:
    VXShortcutItem(Type inType, const QList<QVariant>& inData, VXShortcutItem* inParent);

private:
    Type mType;
    VXShortcutItem* mParentItem;
    QList<QVariant> mItemData;
    QList<VXShortcutItem*> mChildItems;
    /// The row that addChild() gave, -1 until then.
    int mRow = -1;
};

Q_DECLARE_METATYPE(VXShortcutItem::Type)
