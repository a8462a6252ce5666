/*
 * Sets up the tree's columns and catches two mouse events before the base class: a press on a
 * reset marker and a double click under a factory style. A reset goes through the model's setData,
 * and the dialog does the rest when the model signals; saving a copy goes to VXShortcutManager.
 * updateMinimumWidth has to be called again after the rows in sight or their texts change.
 */
#include <vxwidgets/dialogs/shortcuts/VXShortcutTreeView.h>

#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutItemDelegate.h>

#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

constexpr int kResetColumnExtra = 20;

} // namespace

VXShortcutTreeView::VXShortcutTreeView(QWidget* inParent)
    : VeskTreeView(inParent)
    , mCommandDelegate(new VXShortcutTreeViewDelegate(this))
    , mShortcutDelegate(new VXShortcutItemDelegate(this))
    , mResetDelegate(new VXShortcutItemResetDelegate(this))
{
    // The view does not take ownership of these delegates; they go with it because it is their
    // parent.
    setItemDelegateForColumn(0, mCommandDelegate);
    setItemDelegateForColumn(1, mShortcutDelegate);
    setItemDelegateForColumn(2, mResetDelegate);
    // Qt then takes the height of one row for all, so rows must not differ in height.
    setUniformRowHeights(true);
    // Widths are measured over the rows in sight, as a thousand commands would take long to measure: the dialog
    // measures again when a search brings other rows.
    header()->setResizeContentsPrecision(0);
}

VXShortcutTreeView::~VXShortcutTreeView() = default;

int VXShortcutTreeView::sizeHintForColumn(int inColumn) const
{
    return VeskTreeView::sizeHintForColumn(inColumn) + (inColumn == 2 ? kResetColumnExtra : 0);
}

void VXShortcutTreeView::updateMinimumWidth()
{
    QHeaderView* head = header();
    // Column 0 takes the spare width, which a stretched last section would share.
    head->setStretchLastSection(false);
    // Set again only when they differ, as each setting lays the header out anew.
    const QHeaderView::ResizeMode modes[] = {QHeaderView::Stretch, QHeaderView::ResizeToContents,
                                             QHeaderView::ResizeToContents};
    for (int section = 0; section < 3 && section < head->count(); ++section) {
        if (head->sectionResizeMode(section) != modes[section])
            head->setSectionResizeMode(section, modes[section]);
    }
    resizeColumnToContents(0);

    int width = sizeHintForColumn(2) + sizeHintForColumn(1) + sizeHintForColumn(0);
    // Hints of 20, 80 and 200 with a bar 12 wide make 312.
    if (verticalScrollBar()->isVisible())
        width += verticalScrollBar()->width();
    setMinimumWidth(width);
}

bool VXShortcutTreeView::viewportEvent(QEvent* inEvent)
{
    if (inEvent->type() == QEvent::MouseButtonPress) {
        // Away from any row the index is invalid and its column is -1. When setData reports false,
        // the press goes on to the base class.
        const QModelIndex index = indexAt(static_cast<QMouseEvent*>(inEvent)->position().toPoint());
        if (index.column() == 2 && index.data(Qt::CheckStateRole).toString() == tr("Reset")
            && model()->setData(index, QVariant(0), Qt::CheckStateRole))
            return true;
    } else if (inEvent->type() == QEvent::MouseButtonDblClick) {
        // Applies to a double click anywhere in the viewport, on a row or not.
        VXShortcutManager* manager = VXShortcutManager::instance();
        const VXShortcutPreset& preset = manager->currentPreset();
        if (preset.isFactory()) {
            QApplication::beep();
            QWidget* owner = parentWidget();
            VeskMessageBox box(owner ? owner->windowTitle() : QString(),
                               tr("The factory preset '%1' cannot be modified.").arg(preset.name()),
                               tr("Would you like to create a new preset?"), QMessageBox::Yes | QMessageBox::No, owner,
                               false);
            // The preset's name may hold characters that would otherwise be read as markup.
            box.setTextFormat(Qt::PlainText);
            box.setDefaultButton(QMessageBox::Yes);
            if (box.exec() == QMessageBox::Yes) {
                manager->doSaveStyle();
                return true;
            }
        }
    }
    return VeskTreeView::viewportEvent(inEvent);
}

#include "moc_VXShortcutTreeView.cpp"
