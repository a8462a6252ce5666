#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/shortcuts/VXShortcutKey.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QKeySequence>
#include <QMap>

class VXShortcutItem;
class VXShortcutPreset;

/// The commands of one shortcut style as a tree: the sections, the application's menus and their sub-menus, and a row
/// for each command with its text, its shortcut and a reset marker. Which commands there are comes from
/// VXShortcutManager; the shortcuts shown come from the style, which must outlive the model.
///
/// The tree is built once. Edits reach the rows only: the shortcuts dialog passes them on to the manager, and builds
/// a new model to show another style.
class VXWIDGETS_EXPORT VXShortcutModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /// The role under which every cell tells the kind of its row, a VXShortcutItem::Type.
    static const int kItemTypeUserRole;

    explicit VXShortcutModel(const VXShortcutPreset& inPreset, QObject* inParent = nullptr);
    ~VXShortcutModel() override;

    QModelIndex index(int inRow, int inColumn, const QModelIndex& inParent = {}) const override;
    QModelIndex parent(const QModelIndex& inIndex) const override;
    int rowCount(const QModelIndex& inParent = {}) const override;
    int columnCount(const QModelIndex& inParent = {}) const override;
    QVariant data(const QModelIndex& inIndex, int inRole = Qt::DisplayRole) const override;
    /// An edit stores the sequence and signals the row from the edited cell to the reset marker; a click on the reset
    /// marker clears the flag and signals that one cell.
    bool setData(const QModelIndex& inIndex, const QVariant& inValue, int inRole = Qt::EditRole) override;
    QVariant headerData(int inSection, Qt::Orientation inOrientation, int inRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& inIndex) const override;

    /// The row of the command; of the last one built when the command stands in several groups.
    VXShortcutItem* getItem(const VX9::ShortcutKey& inKey) const;

private:
    void load(VXShortcutItem* ioRoot);
    bool loadChildren(VXShortcutItem* ioParent, QMap<VX9::ShortcutKey, QKeySequence>& inShortcuts);
    /// Fills a new group and adds it to its parent when it has children; otherwise deletes it and returns null.
    VXShortcutItem* addGroup(VXShortcutItem* ioParent, const QString& inTitle,
                             QMap<VX9::ShortcutKey, QKeySequence> inShortcuts);
    VXShortcutItem* getItem(const QModelIndex& inIndex) const;

    /// The measured width of a cell's text, kept with the text that was measured: the view asks for hints of a
    /// thousand rows at a time, and rows change behind the model's back.
    struct MeasuredText
    {
        QString text;
        int width = 0;
    };
    int textWidth(const VXShortcutItem* inItem, int inColumn, const QString& inText) const;
    /// The sequence as the system writes it, which every keystroke of a search asks for of every row.
    QString sequenceText(const VXShortcutItem* inItem) const;

    VXShortcutItem* mRootItem;
    const VXShortcutPreset* mPreset;
    QMap<VX9::ShortcutKey, VXShortcutItem*> mItemsByKey;
    mutable QHash<std::pair<const VXShortcutItem*, int>, MeasuredText> mTextWidths;
    mutable QHash<const VXShortcutItem*, std::pair<QKeySequence, QString>> mSequenceTexts;
};
