/*
 * Gives the preset dialogs their check-box tree in the main font, drawn by a delegate that belongs
 * to the tree and is destroyed with it.
 */
#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectTreeWidget.h>

#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectTableItemDelegate.h>
#include <vxwidgets/theme/VeskFont.h>

VeskNDSettingsSelectTableItemDelegate::VeskNDSettingsSelectTableItemDelegate(VeskNDSettingsSelectTreeWidget* inTree)
    : VeskStyledItemDelegate(inTree)
    , mTree(inTree)
{
}

QSize VeskNDSettingsSelectTableItemDelegate::sizeHint(const QStyleOptionViewItem& inOption,
                                                      const QModelIndex& inIndex) const
{
    // Goes past VeskStyledItemDelegate straight to Qt's class, so a row's size comes from Qt.
    return QStyledItemDelegate::sizeHint(inOption, inIndex);
}

// Discards an edited value; check boxes bypass it, as Qt toggles them in editorEvent().
void VeskNDSettingsSelectTableItemDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

VeskNDSettingsSelectTreeWidget::VeskNDSettingsSelectTreeWidget(QWidget* inParent)
    : QTreeWidget(inParent)
{
    setFont(VeskFont::mainFont());
    setItemDelegate(new VeskNDSettingsSelectTableItemDelegate(this));
}

VeskNDSettingsSelectTreeWidget::~VeskNDSettingsSelectTreeWidget() = default;
