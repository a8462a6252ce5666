/*
 * Ties the shortcut tree to VXShortcutManager: it shows the current style, hands edits and resets
 * to the manager, and writes back to the row what the manager then holds. Rows go from
 * VXShortcutModel through the search proxy to the tree, while changes come straight from the
 * source model to onShortcutDataChanged, by a queued call. When the style changes, loadTreeModel
 * replaces both models, so pointers and indexes into them must not be kept across an assignment;
 * mModelGeneration sorts out calls that come from a replaced model.
 */
#include <vxwidgets/dialogs/shortcuts/VXShortcutsDlg.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/dialogs/IVXDialogSettings.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutItem.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutModel.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutSearchFilterProxyModel.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutTreeView.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QContextMenuEvent>
#include <QPersistentModelIndex>
#include <QSignalBlocker>

#include <utility>

using VX9::ShortcutKey;

VXShortcutsDlg::VXShortcutsDlg(IVXDialogSettings* inSettings, QWidget* inParent)
    : QDialog(inParent)
    , mUi(std::make_unique<Form>())
    , mDialogSettings(inSettings)
    , mStylesMenu(new VeskMenu(this))
{
    buildForm();
    VeskFont::setFont(VeskFont::fontPlus(), this);

    // A child of the dialog's parent, not of the dialog, hence the delete in the destructor.
    mModalBackground = new VeskModalBackground(inParent, Qt::Widget, false);
    mModalBackground->stackUnder(this);
    if (mDialogSettings)
        mDialogSettings->restoreDialogSettings(this);

    VXShortcutManager* manager = VXShortcutManager::instance();
    // Taken back in the destructor, so that the manager does not keep a dead dialog.
    manager->setParentWidget(this);
    manager->initStylesMenu(mStylesMenu);
    connect(manager, &VXShortcutManager::shortcutStyleChanged, this, &VXShortcutsDlg::onShortcutStyleChanged);
    mUi->mShortcutStylesMenu->setMenu(mStylesMenu);

    mUi->mShortcutStylesMenu->setText(manager->currentPreset().name());
    // Cleared before textChanged is connected, since onSearchEditTextChanged needs
    // mSearchFilterModel, which loadTreeModel makes only afterwards.
    mUi->mShortcutSearchEdit->clear();
    loadTreeModel(manager->currentPreset().styleID());

    connect(mUi->mShortcutSearchEdit, &VeskSearchEdit::textChanged, this, &VXShortcutsDlg::onSearchEditTextChanged);
    connect(mUi->mShortcutSearchEdit, &VeskSearchEdit::clearSearchSignal, this, [this] {
        expandAllGroups(true);
        mExpandWhenCleared = true;
    });
    connect(mUi->mSummarizeButton, &VeskButton::clicked, this, &VXShortcutsDlg::onSummarizeShortcuts);

    QPalette colors = palette();
    colors.setBrush(QPalette::Window, QBrush(VeskStyleTheme::instance().paneBackgroundColor(VeskPalette::Normal)));
    setPalette(colors);
}

VXShortcutsDlg::~VXShortcutsDlg()
{
    if (mDialogSettings)
        mDialogSettings->saveDialogSettings(this);
    VXShortcutManager::instance()->setParentWidget(nullptr);
    delete mModalBackground;
    // The source model is a child of the proxy and goes with it.
    delete mSearchFilterModel;
}

void VXShortcutsDlg::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VXShortcutsDlg");
    resize(350, 500);
    setMinimumSize(350, 500);
    setMaximumSize(500, 700);
    setWindowTitle(tr("Keyboard Shortcuts"));

    Form& ui = *mUi;
    // clang-format off
    Column{name("verticalLayout"),
        make(ui.topWidget, "topWidget").containing(Row{name("horizontalLayout"), spacing(2), margins(0),
            make(ui.mShortcutStylesMenu, "mShortcutStylesMenu").stretched(100),
            make(ui.mSummarizeButton, "mSummarizeButton", tr("Summarize")),
        }),
        make(ui.mShortcutSearchEdit, "mShortcutSearchEdit"),
        make(ui.mShortcutTreeView, "mShortcutTreeView").stretched(100),
    }.attachTo(this);
    // clang-format on

    ui.mShortcutStylesMenu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui.mShortcutStylesMenu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui.mShortcutStylesMenu->setBackgroundStyle(VeskToolButton::BackgroundStyleComboBoxStandard);
    ui.mShortcutStylesMenu->setText(tr("<Shortcut Style>"));
    ui.mShortcutTreeView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui.mShortcutTreeView->setSelectionBehavior(QAbstractItemView::SelectItems);
}

// Shows the manager's current style, whatever ID is passed in.
void VXShortcutsDlg::loadTreeModel(const QString&)
{
    VXShortcutManager* manager = VXShortcutManager::instance();
    const QSignalBlocker blocker(mUi->mShortcutTreeView);

    if (mShortcutModel)
        disconnect(mShortcutModel, &QAbstractItemModel::dataChanged, this, nullptr);
    // Disconnecting does not recall a queued call already posted. A change signalled under
    // generation 3 but delivered when 4 is current is therefore dropped, as its indexes point into
    // a deleted model.
    const quint64 generation = ++mModelGeneration;
    mModelStyleID = manager->currentPreset().styleID();
    mShortcutModel = new VXShortcutModel(manager->currentPreset(), mUi->mShortcutTreeView);
    // Queued, so that setData has returned before the handler runs, which may open a message box
    // or have this model replaced.
    connect(
        mShortcutModel, &QAbstractItemModel::dataChanged, this,
        [this, generation](const QModelIndex& inTopLeft, const QModelIndex& inBottomRight, const QList<int>& inRoles) {
            if (generation == mModelGeneration)
                onShortcutDataChanged(inTopLeft, inBottomRight, inRoles);
        },
        Qt::QueuedConnection);

    delete mSearchFilterModel;
    mSearchFilterModel = new VXShortcutSearchFilterProxyModel(mUi->mShortcutTreeView);
    mSearchFilterModel->setSourceModel(mShortcutModel);
    // From here on the proxy owns the source model, so that the one delete above removes both at
    // the next load.
    mShortcutModel->setParent(mSearchFilterModel);
    mUi->mShortcutTreeView->setModel(mSearchFilterModel);

    if (manager->shortcutExpandAll())
        mUi->mShortcutTreeView->expandAll();
    if (isVisible())
        updateTreeViewMinimumWidth();
}

void VXShortcutsDlg::updateTreeViewMinimumWidth()
{
    mUi->mShortcutTreeView->updateMinimumWidth();
    // A tree 400 wide with margins of 9 on both sides makes the dialog at least 418 wide.
    const QMargins margins = layout()->contentsMargins();
    setMinimumWidth(mUi->mShortcutTreeView->minimumWidth() + margins.left() + margins.right());
}

void VXShortcutsDlg::expandAllGroups(bool inExpand)
{
    // Remembered in the manager, where loadTreeModel looks when it fills the tree for another
    // style.
    VXShortcutManager::instance()->setShorcutExpandAll(inExpand);
    if (inExpand)
        mUi->mShortcutTreeView->expandAll();
    else
        mUi->mShortcutTreeView->collapseAll();
}

void VXShortcutsDlg::contextMenuEvent(QContextMenuEvent* inEvent)
{
    VeskMenu menu(this);
    connect(menu.addAction(tr("Expand All")), &QAction::triggered, this, [this] { expandAllGroups(true); });
    connect(menu.addAction(tr("Collapse All")), &QAction::triggered, this, [this] { expandAllGroups(false); });
    menu.exec(inEvent->globalPos());
}

void VXShortcutsDlg::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    if (mModalBackground)
        mModalBackground->show();
    updateTreeViewMinimumWidth();
    // The view measures only the rows in sight, and has none in sight before it is laid out.
    QMetaObject::invokeMethod(this, &VXShortcutsDlg::updateTreeViewMinimumWidth, Qt::QueuedConnection);
}

void VXShortcutsDlg::hideEvent(QHideEvent* inEvent)
{
    QDialog::hideEvent(inEvent);
    if (mModalBackground) {
        mModalBackground->setSafeToClose(true);
        mModalBackground->close();
    }
}

void VXShortcutsDlg::onShortcutStyleChanged(const QString& inStyleID, const QString& inStyleName, bool inStyleModified)
{
    mUi->mShortcutStylesMenu->setText(inStyleName);
    // With the style on show unmodified, only its name is renewed. Otherwise the tree is rebuilt,
    // and the search field is emptied with it because the new proxy starts without a filter.
    if (inStyleID == mModelStyleID && !inStyleModified)
        return;
    mUi->mShortcutSearchEdit->clear();
    loadTreeModel(inStyleID);
}

void VXShortcutsDlg::onSearchEditTextChanged(const QString& inSearchText)
{
    // An unfinished pattern such as ( is passed on as it is, and the proxy then shows no rows
    // until it becomes valid.
    mSearchFilterModel->setFilterRegularExpression(
        QRegularExpression(inSearchText, QRegularExpression::CaseInsensitiveOption));
    // The clear button empties the field after it has asked for every group to be open: the rows that the filter
    // brings back come collapsed.
    if (!inSearchText.isEmpty() || std::exchange(mExpandWhenCleared, false))
        mUi->mShortcutTreeView->expandAll();
    // Other rows come into sight, which may be wider.
    if (isVisible())
        updateTreeViewMinimumWidth();
}

// Runs from the event loop, with indexes of the source model; proxy indexes would not do, as
// internalPointer is read as a VXShortcutItem. The sequence is checked first for being reserved,
// then for being used by another command, and is otherwise handed to the manager.
void VXShortcutsDlg::onShortcutDataChanged(const QModelIndex& inTopLeftIndex, const QModelIndex& inBottomRightIndex,
                                           const QList<int>& inRoles)
{
    if (!inTopLeftIndex.isValid() || !inBottomRightIndex.isValid()
        || (!inRoles.contains(Qt::EditRole) && !inRoles.contains(Qt::CheckStateRole)))
        return;
    auto* node = static_cast<VXShortcutItem*>(inTopLeftIndex.internalPointer());
    if (!node || node->type() != VXShortcutItem::ShortcutType)
        return;

    VXShortcutManager* manager = VXShortcutManager::instance();
    const ShortcutKey key = node->shortcutKey();
    const QKeySequence defaultSequence = manager->keySequenceFromDefault(key);
    if (inRoles.contains(Qt::CheckStateRole)) {
        // Both edits and resets carry CheckStateRole, so the span decides. A reset signals one
        // cell and gets the default sequence here; an edit reaches from column 1 to column 2 and
        // only has its marker worked out anew.
        if (inTopLeftIndex == inBottomRightIndex)
            node->setKeySequence(defaultSequence);
        else
            node->setResetState(!(node->keySequence() == defaultSequence));
    }
    // Copied, as node can be deleted when an assignment below rebuilds the model, and must not be
    // used after that. After a reset this is the default, which passes through the same checks as
    // a typed sequence.
    const QKeySequence sequence = node->keySequence();

    // The row shows what the manager holds once it is done: an edit taken back, or one whose assignment changed the
    // style and so rebuilt the model. It is found again through its index, which a rebuild leaves invalid, and then
    // by its command.
    const QPersistentModelIndex row(inTopLeftIndex.siblingAtColumn(0));
    const auto showManagerSequence = [this, row, key] {
        VXShortcutItem* item =
            row.isValid() ? static_cast<VXShortcutItem*>(row.internalPointer()) : mShortcutModel->getItem(key);
        if (!item)
            return;
        // Written to the item directly: going through the model's setData would signal again and
        // bring this handler back. The repaint at the end stands in for the signal.
        const QKeySequence current = VXShortcutManager::instance()->keySequence(key);
        item->setKeySequence(current);
        item->setResetState(!(current == VXShortcutManager::instance()->keySequenceFromDefault(key)));
    };

    if (manager->isReserved(sequence)) {
        // Nothing was assigned, so the manager still has the earlier sequence, which the message
        // names too.
        showManagerSequence();
        VeskMessageBox::warning(this, windowTitle(),
                                tr("The keyboard shortcut is reserved '%1' restoring '%2'.")
                                    .arg(sequence.toString(QKeySequence::NativeText),
                                         manager->keySequence(key).toString(QKeySequence::NativeText)),
                                QMessageBox::Ok, QMessageBox::NoButton);
    } else if (!sequence.isEmpty() && manager->inUse(sequence) && manager->shortcutKey(sequence) != key) {
        // An empty sequence does not get here, nor does one that this command already has, as
        // neither takes anything from another.
        const ShortcutKey other = manager->shortcutKey(sequence);
        const QString otherText = VXShortcutManager::commandText(other);
        VeskMessageBox box(windowTitle(),
                           tr("The keyboard shortcut '%1' is currently used for the '%2'.")
                               .arg(sequence.toString(QKeySequence::NativeText), otherText),
                           tr("Would you like to clear the keyboard shortcut for '%1'?").arg(otherText),
                           QMessageBox::Ok | QMessageBox::Cancel, this, false);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Ok);
        connect(&box, &VeskMessageBox::aboutToHide, this, [this, other](int inResult) {
            // Any other answer leaves the manager untouched for both commands, and
            // showManagerSequence puts the old sequence back in the row.
            if (inResult != QMessageBox::Ok)
                return;
            VXShortcutManager* manager = VXShortcutManager::instance();
            manager->setKeySequence(other, QKeySequence());
            // Looked up after the assignment, which may have put a new model in place.
            if (VXShortcutItem* otherItem = mShortcutModel->getItem(other)) {
                otherItem->setKeySequence(QKeySequence());
                // With a default of Ctrl+J the emptied command now differs and gets the marker;
                // with no default it does not.
                otherItem->setResetState(!manager->keySequenceFromDefault(other).isEmpty());
            }
        });
        // A box closed from its title bar gives no Ok either: the edit is taken back then too.
        if (box.exec() == QMessageBox::Ok)
            manager->setKeySequence(key, sequence);
        showManagerSequence();
    } else {
        manager->setKeySequence(key, sequence);
        showManagerSequence();
    }

    mUi->mShortcutTreeView->viewport()->update();
    // The sequence now shown can be wider than the old one.
    updateTreeViewMinimumWidth();
}

#include "moc_VXShortcutsDlg.cpp"
