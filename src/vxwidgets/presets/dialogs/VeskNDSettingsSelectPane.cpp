/*
 * Shows a tree of checkable settings and writes each change of a check mark back into the model.
 * The tree is filled with the change signal disconnected and connected afterwards, so that
 * onItemChanged() hears later edits, whether by the user or by the bulk methods, and not the
 * filling. Items carry a raw pointer to their setting, which is how a change finds its way to the
 * model; the settings must therefore outlive the items.
 */
#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectPane_p.h>

#include <vxwidgets/presets/dialogs/VeskNDSettingsSelectTreeWidget.h>
#include <vxwidgets/theme/Forms_p.h>

#include <vxcore/edits/VXCoreStackPresetSettingModel.h>

#include <QTimer>
#include <QTreeWidgetItemIterator>

VeskNDSettingsSelectPane::VeskNDSettingsSelectPane(QWidget* inParent)
    : QWidget(inParent)
{
    using namespace Forms;
    setDefaultName(this, "VeskNDSettingsSelectPane");
    resize(364, 724);
    // clang-format off
    Column{name("verticalLayout_4"), store(verticalLayout_4), spacing(0), margins(0),
        make(mTreeWidget, "mTreeWidget"),
    }.attachTo(this);
    // clang-format on
    mTreeWidget->headerItem()->setText(0, QStringLiteral("1"));
    mTreeWidget->setIndentation(20);
    mTreeWidget->setRootIsDecorated(true);
    mTreeWidget->setHeaderHidden(true);
}

VeskNDSettingsSelectPane::~VeskNDSettingsSelectPane() = default;

void VeskNDSettingsSelectPane::setPresetSettingModel(VXCoreStackPresetSettingModel* inModel)
{
    // A second model replaces the first rather than joining it.
    disconnect(mChanges);
    // Clears the old items before the model is swapped, as they point into the old model's
    // settings.
    mTreeWidget->clear();
    mModel = inModel;
    addVisibleSettings();
    connectChanges();
}

void VeskNDSettingsSelectPane::reloadSettings()
{
    disconnect(mChanges);
    addVisibleSettings();
    connectChanges();
}

bool VeskNDSettingsSelectPane::hasCheckedSetting() const
{
    // Without a model there is nothing to choose, and true keeps the dialogs' check from refusing.
    return !mModel || mModel->atLeastOneChecked();
}

void VeskNDSettingsSelectPane::checkAll()
{
    // Disabled items are passed over. Each setCheckState() reaches onItemChanged(), which is what
    // updates the model.
    for (QTreeWidgetItemIterator it(mTreeWidget,
                                    QTreeWidgetItemIterator::NotChecked | QTreeWidgetItemIterator::Enabled);
         *it; ++it)
        (*it)->setCheckState(0, Qt::Checked);
    scheduleRepaintNudge();
}

void VeskNDSettingsSelectPane::uncheckAll()
{
    for (QTreeWidgetItemIterator it(mTreeWidget, QTreeWidgetItemIterator::Checked | QTreeWidgetItemIterator::Enabled);
         *it; ++it)
        (*it)->setCheckState(0, Qt::Unchecked);
    scheduleRepaintNudge();
}

void VeskNDSettingsSelectPane::expandAll()
{
    mTreeWidget->expandAll();
    scheduleRepaintNudge();
}

void VeskNDSettingsSelectPane::collapseAll()
{
    mTreeWidget->collapseAll();
    scheduleRepaintNudge();
}

void VeskNDSettingsSelectPane::scheduleRepaintNudge()
{
    // A scroll by a pixel and back repaints the tree once it has been laid out after a bulk change.
    QTimer::singleShot(0, this, [this] {
        mTreeWidget->scroll(0, 1);
        mTreeWidget->scroll(0, -1);
    });
}

QTreeWidget* VeskNDSettingsSelectPane::treeWidget() const
{
    return mTreeWidget;
}

void VeskNDSettingsSelectPane::addVisibleSettings()
{
    if (!mModel)
        return;
    for (const auto& setting : mModel->children()) {
        // A hidden setting takes its whole subtree with it, since makeItem() is what descends to
        // the children.
        if (!setting->hidden())
            makeItem(nullptr, setting.get());
    }
}

void VeskNDSettingsSelectPane::connectChanges()
{
    // The handle is kept so that the next refill can cut exactly this connection.
    mChanges = connect(mTreeWidget, &QTreeWidget::itemChanged, this, &VeskNDSettingsSelectPane::onItemChanged);
}

void VeskNDSettingsSelectPane::makeItem(QTreeWidgetItem* inParent, VXCoreStackPresetSetting* inSetting)
{
    // Everything is set before the item joins the tree, so that building reports no changes.
    auto* item = new QTreeWidgetItem(0);
    item->setText(0, inSetting->text());
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable;
    if (inSetting->enabled())
        flags |= Qt::ItemIsEnabled;
    if (inSetting->isTriState())
        flags |= Qt::ItemIsAutoTristate;
    item->setFlags(flags);
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(inSetting)));
    // A partly checked setting starts as Checked. An auto-tristate item with children then derives
    // the state it shows from them: one checked and one unchecked child make it partly checked.
    item->setCheckState(0, inSetting->checkState() != Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    if (inParent)
        inParent->addChild(item);
    else
        mTreeWidget->addTopLevelItem(item);
    for (const auto& child : inSetting->children()) {
        if (!child->hidden())
            makeItem(item, child.get());
    }
}

// Links parents and children where Qt does not, that is, for parents without tri-state. Unchecking
// such a parent unchecks its children, and checking a leaf checks its parent; checking the parent
// or unchecking a leaf changes nothing else. The chain of calls ends because QTreeWidgetItem
// reports no change when the state is already the one being set.
void VeskNDSettingsSelectPane::onItemChanged(QTreeWidgetItem* inItem, int)
{
    VXCoreStackPresetSetting* setting = settingFromItem(inItem);
    if (!setting)
        return;
    const Qt::CheckState state = inItem->checkState(0);
    setting->setCheckState(state);

    // Each item changed here comes back through this handler, which writes its state into its own setting.
    if (setting->childCount() > 0) {
        if (!setting->isTriState() && state == Qt::Unchecked) {
            for (int index = 0; index < inItem->childCount(); ++index)
                inItem->child(index)->setCheckState(0, Qt::Unchecked);
        }
    } else if (QTreeWidgetItem* parent = inItem->parent()) {
        const VXCoreStackPresetSetting* parentSetting = settingFromItem(parent);
        if (parentSetting && !parentSetting->isTriState() && state == Qt::Checked)
            parent->setCheckState(0, Qt::Checked);
    }
}

VXCoreStackPresetSetting* VeskNDSettingsSelectPane::settingFromItem(const QTreeWidgetItem* inItem)
{
    // An item without stored data yields an invalid QVariant and so a null pointer, which
    // onItemChanged() tests for.
    const QVariant data = inItem->data(0, Qt::UserRole);
    return static_cast<VXCoreStackPresetSetting*>(data.value<void*>());
}
