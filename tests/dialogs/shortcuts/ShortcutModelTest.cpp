/*
 * Checks the tree of shortcut nodes and the Qt model built over it, with no view or window
 * involved. The first test links nodes by hand. The others install a short command list through
 * ScopedCommands and only then build a model from the manager's current preset, so the expected
 * titles and rows follow from that list. Results are read back through index(), data(), flags()
 * and headerData(), the way a view reads them. The manager is a shared singleton, so a list must
 * stay in scope until its test has finished with it.
 */
#include "ShortcutFixtures.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/dialogs/shortcuts/VXShortcutItem.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutModel.h>

#include <vxcore/shortcuts/VXMenuText.h>

#include <QSignalSpy>

using VX9::ShortcutKey;

namespace {

// The constructor's default format is the native one, and the bytes are taken as Latin-1, so keep
// the names plain, as in "Ctrl+Q".
QKeySequence keys(const char* inText)
{
    return QKeySequence(QString::fromLatin1(inText));
}

// Reads column 0 of the direct children only, top to bottom. An invalid parent, the default,
// stands for the root and so gives the top-level rows.
QStringList titlesUnder(const QAbstractItemModel& inModel, const QModelIndex& inParent = {})
{
    QStringList titles;
    for (int row = 0; row < inModel.rowCount(inParent); ++row)
        titles.append(inModel.index(row, 0, inParent).data().toString());
    return titles;
}

class ShortcutModelTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void nodesGuardTheirValues()
    {
        VXShortcutItem root("Command", "Shortcut");
        auto* group = new VXShortcutItem("Tools", &root);
        auto* command = new VXShortcutItem("Crop", ShortcutKey::ToolCrop, keys("C"), true, group);
        // Passing a parent to the constructor does not enter the node in that parent's list, so it
        // has no row number until addChild() runs.
        QCOMPARE(group->childNumber(), -1);
        root.addChild(group);
        group->addChildren({command});

        QCOMPARE(root.childNumber(), 0);
        QCOMPARE(command->childNumber(), 0);
        // One before the first row and one past the last both give null.
        QVERIFY(!root.child(-1) && !root.child(root.childCount()));
        QCOMPARE(root.columnCount(), 3);
        QCOMPARE(root.data(2), QVariant(QString()));
        QCOMPARE(group->columnCount(), 1);
        QCOMPARE(command->columnCount(), 3);
        // Column 3 lies past the three counted columns and holds the key as a number. Writing it
        // changes shortcutKey(), while column 4 is refused.
        QCOMPARE(command->data(3).toInt(), int(ShortcutKey::ToolCrop));
        QVERIFY(command->shortcutKey() == ShortcutKey::ToolCrop);
        QVERIFY(!command->setData(4, 1));
        QVERIFY(command->setData(3, int(ShortcutKey::ToolZoomPan)));
        QVERIFY(command->shortcutKey() == ShortcutKey::ToolZoomPan);

        // A group carries no shortcut: its sequence reads empty, its key reads -1, and setting a
        // sequence must not overwrite the title in its single column.
        QVERIFY(group->keySequence().isEmpty());
        QVERIFY(!group->resetState());
        QCOMPARE(int(group->shortcutKey()), -1);
        group->setKeySequence(keys("X"));
        QCOMPARE(group->data(0).toString(), QString("Tools"));
        QVERIFY(!group->setResetState(true));

        QVariant kind = int(VXShortcutItem::ShortcutType);
        QCOMPARE(kind.value<VXShortcutItem::Type>(), VXShortcutItem::ShortcutType);
    }

    void listsOnlyWhatHasText()
    {
        const Test::ScopedCommands commands({
            {Test::Group::Modules, ShortcutKey::ModuleBrowse, {}, keys("Alt+1")},
            {Test::Group::Browse, ShortcutKey::BrowseRenameFile, "Rename File...", keys("F2")},
            {Test::Group::Browse, ShortcutKey::BrowseQuickLook, "Quick...Look", {}},
        });
        VXShortcutModel model(VXShortcutManager::instance()->currentPreset());
        // Modules is missing because its one command has an empty text. Menu is listed although no
        // command falls under it, and it has no rows.
        QCOMPARE(titlesUnder(model), QStringList({"Browse", "Menu"}));
        QCOMPARE(model.rowCount(model.index(1, 0)), 0);
        const QModelIndex browse = model.index(0, 0);
        // Three dots are dropped in the middle of a text as well as at its end, so "Quick...Look"
        // reads "QuickLook".
        QCOMPARE(titlesUnder(model, browse), QStringList({"Rename File", "QuickLook"}));
        QCOMPARE(model.index(0, 1, browse).data().toString(), QString("F2"));
        // Children hang below column 0 only, so asking for a child of the cell in column 1 gives
        // an invalid index.
        QVERIFY(!model.index(0, 0, model.index(0, 1)).isValid());
        QCOMPARE(model.parent(model.index(1, 0, browse)), browse);

        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Command"));
        QCOMPARE(model.headerData(2, Qt::Horizontal), QVariant(QString()));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        // Read back as a header view reads it.
        const auto alignment = [&](int inSection) {
            // A value that does not convert to a number would turn into 0 here and fail the
            // comparisons below.
            return Qt::Alignment(model.headerData(inSection, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        };
        QCOMPARE(alignment(0), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(alignment(1), Qt::AlignHCenter | Qt::AlignVCenter);
    }

    void marksWhatDiffersFromTheDefault()
    {
        const Test::ScopedCommands commands({
            {Test::Group::Tools, ShortcutKey::ToolCrop, "Crop", keys("C")},
            {Test::Group::Tools, ShortcutKey::ToolZoomPan, "Zoom", keys("Z")},
            {Test::Group::Tools, ShortcutKey::ToolTransform, "Transform", {}},
            {Test::Group::Tools, ShortcutKey::Exit, "Exit", keys("Ctrl+Q")},
        });
        VXShortcutManager* manager = VXShortcutManager::instance();
        // Zoom goes from Z to no shortcut. The check after it shows that the current preset now is
        // not a factory one, which the edits below rely on.
        manager->setKeySequence(ShortcutKey::ToolZoomPan, {});
        QVERIFY(!manager->currentPreset().isFactory());

        VXShortcutModel model(manager->currentPreset());
        const QModelIndex tools = model.index(0, 0);
        // Finds a row by its text, so the test does not depend on the order of rows in the group.
        // -1 means that no row has that text.
        const auto row = [&](ShortcutKey inKey) {
            for (int r = 0; r < model.rowCount(tools); ++r) {
                if (model.index(r, 0, tools).data().toString() == VXShortcutManager::commandText(inKey))
                    return r;
            }
            return -1;
        };
        const QModelIndex crop = model.index(row(ShortcutKey::ToolCrop), 2, tools);
        const QModelIndex zoom = model.index(row(ShortcutKey::ToolZoomPan), 2, tools);
        // "Reset" appears where the sequence differs from the default. Crop has C and defaults to
        // C; Zoom is empty but defaults to Z; Transform is empty by default, so being empty is not
        // a difference in itself.
        QCOMPARE(crop.data(Qt::CheckStateRole).toString(), QString());
        QCOMPARE(zoom.data(Qt::CheckStateRole).toString(), QString("Reset"));
        QCOMPARE(zoom.siblingAtColumn(1).data().toString(), QString());
        QCOMPARE(model.index(row(ShortcutKey::ToolTransform), 2, tools).data(Qt::CheckStateRole).toString(), QString());

        QVERIFY(model.flags(crop.siblingAtColumn(1)).testFlag(Qt::ItemIsEditable));
        // Exit stays locked even in a preset that can be edited: its cell is not even enabled.
        QCOMPARE(model.flags(model.index(row(ShortcutKey::Exit), 1, tools)), Qt::ItemNeverHasChildren);
        QCOMPARE(model.flags(tools), Qt::ItemIsEnabled);
        QCOMPARE(model.index(0, 0, tools).data(VXShortcutModel::kItemTypeUserRole).toInt(),
                 int(VXShortcutItem::ShortcutType));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Crop already has its default, so the reset is refused and emits nothing. The single
        // signal counted below comes from Zoom.
        QVERIFY(!model.setData(crop, 0, Qt::CheckStateRole));
        QVERIFY(model.setData(zoom, 0, Qt::CheckStateRole));
        QCOMPARE(changed.size(), 1);
        // Argument 1 is the bottom right index. It has to reach column 2, or a view would not know
        // that the reset cell changed too.
        QCOMPARE(changed.first().at(1).value<QModelIndex>(), zoom);
        QVERIFY(model.setData(crop.siblingAtColumn(1), QVariant::fromValue(keys("Ctrl+C")), Qt::EditRole));
        QCOMPARE(changed.last().at(1).value<QModelIndex>(), crop);
        QCOMPARE(crop.siblingAtColumn(1).data().toString(), QString("Ctrl+C"));
        // So far the edit lives in the model alone, and the manager does not count Ctrl+C as
        // taken.
        QVERIFY(!manager->inUse(keys("Ctrl+C")));

        VXShortcutModel factory(*manager->presets().first());
        QCOMPARE(factory.flags(factory.index(0, 1, factory.index(0, 0))), Qt::ItemNeverHasChildren);
    }

    // One key may stand in two menus, but getItem() returns a single node, the one of the row
    // built last: here Settings, not Edit.
    void findsTheRowBuiltLast()
    {
        const Test::ScopedCommands commands({
            {Test::Group::EditMenu, ShortcutKey::EditKeyboardShortcuts, "Keyboard Shortcuts", keys("Ctrl+K")},
            {Test::Group::SettingsMenu, ShortcutKey::EditKeyboardShortcuts, "Keyboard Shortcuts", keys("Ctrl+K")},
        });
        VXShortcutModel model(VXShortcutManager::instance()->currentPreset());
        const QModelIndex menu = model.index(0, 0);
        QCOMPARE(titlesUnder(model, menu),
                 QStringList({VXMenuText::tr(VXMenuText::kEditMenu), VXMenuText::tr(VXMenuText::kSettingsMenu)}));
        const QModelIndex settings = model.index(1, 0, menu);
        // The internal pointer of an index is its node, so comparing addresses tells apart two
        // rows that read the same.
        QCOMPARE(model.getItem(ShortcutKey::EditKeyboardShortcuts), model.index(0, 0, settings).internalPointer());
    }

    void keepsNoRowsOfMenusLeftOut()
    {
        // The window menu has no commands of its own, so neither it nor its sub-menus show, and no row of theirs
        // may be found by key. The photo menu shows for its sub-menu alone.
        const Test::ScopedCommands commands({
            {Test::Group::DualModeMenu, ShortcutKey::DualModeSideBySide, "Side by Side", keys("Ctrl+Alt+D")},
            {Test::Group::MaskViewModeMenu, ShortcutKey::MaskViewGrayscale, "Grayscale", {}},
            {Test::Group::RatingsMenu, ShortcutKey::Rating1, "One", keys("1")},
            {Test::Group::ViewMenu, ShortcutKey::ViewZoomIn, "Zoom In", keys("Ctrl+=")},
            {Test::Group::SortMenu, ShortcutKey::SortByName, "By Name", {}},
        });
        VXShortcutModel model(VXShortcutManager::instance()->currentPreset());
        const QModelIndex menu = model.index(0, 0);
        QCOMPARE(titlesUnder(model, menu),
                 QStringList({VXMenuText::tr(VXMenuText::kPhotoMenu), VXMenuText::tr(VXMenuText::kViewMenu)}));
        // A sub-menu follows its parent's own commands as one more row, so Sort comes after Zoom
        // In.
        QCOMPARE(titlesUnder(model, model.index(1, 0, menu)),
                 QStringList({"Zoom In", VXMenuText::tr(VXMenuText::kSortMenu)}));
        // These two commands were installed, yet their menus are left out. A node returned for
        // them would belong to no row that a view can reach.
        QVERIFY(!model.getItem(ShortcutKey::DualModeSideBySide));
        QVERIFY(!model.getItem(ShortcutKey::MaskViewGrayscale));
        QVERIFY(model.getItem(ShortcutKey::Rating1));
    }
};

} // namespace

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included below
// it. Qt Test finds the test slots through that meta-object.
VX_TEST_SUITE(ShortcutModelTest)
#include "ShortcutModelTest.moc"
