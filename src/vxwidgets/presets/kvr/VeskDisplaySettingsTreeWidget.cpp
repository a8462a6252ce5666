/*
 * Turns a settings model into a two-column tree whose items carry raw pointers to the settings
 * they show. setModel takes the model, rebuilds the items, reopens the remembered groups and then
 * fixes the height, in that order. Expanding or collapsing a row by hand rewrites the process-wide
 * set of open keys, while mRestoring keeps the reopening itself from doing so. A double click
 * climbs from the row to its root and folds the keys it meets into one stack path.
 */
#include <vxwidgets/presets/kvr/VeskDisplaySettingsTreeWidget.h>

#include <vxwidgets/theme/VeskFont.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <set>

namespace {

/// The keys of the open groups, for every tree of the process.
std::set<QString>& openKeys()
{
    static std::set<QString> sKeys;
    return sKeys;
}

// Visits the item before its children, depth first.
template <typename Visit>
void forEachItem(QTreeWidgetItem* inItem, const Visit& inVisit)
{
    inVisit(inItem);
    for (int index = 0; index < inItem->childCount(); ++index)
        forEachItem(inItem->child(index), inVisit);
}

} // namespace

VeskDisplaySettingsDelegate::VeskDisplaySettingsDelegate(VeskDisplaySettingsTreeWidget* inTree)
    : VeskStyledItemDelegate(inTree)
    , mTree(inTree)
{
}

QSize VeskDisplaySettingsDelegate::sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const
{
    // Calls Qt's own size hint directly and so bypasses whatever VeskStyledItemDelegate would
    // answer.
    return QStyledItemDelegate::sizeHint(inOption, inIndex);
}

void VeskDisplaySettingsDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

VeskDisplaySettingsTreeWidget::VeskDisplaySettingsTreeWidget(QWidget* inParent)
    : QTreeWidget(inParent)
{
    setFont(VeskFont::mainFont());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    calcColumnSizes();
    setItemDelegate(new VeskDisplaySettingsDelegate(this));
    // A double click already means choosing a setting, so it must not open or close the group as
    // well.
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &VeskDisplaySettingsTreeWidget::onItemDoubleClicked);
    connect(this, &QTreeWidget::itemExpanded, this, &VeskDisplaySettingsTreeWidget::onItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &VeskDisplaySettingsTreeWidget::onItemCollapsed);
}

VeskDisplaySettingsTreeWidget::~VeskDisplaySettingsTreeWidget() = default;

void VeskDisplaySettingsTreeWidget::setModel(VXCoreStackPresetSettingModel* inModel)
{
    // The items hold raw pointers into the model, so this reference has to last as long as they
    // do, and the rebuild has to follow at once.
    mModel.reset(inModel);
    buildTree();
    if (mModel) {
        // setExpanded() emits itemExpanded, whose slot would save halfway through the restore.
        // With groups A and B remembered, opening A would shrink the set to A alone, and B would
        // stay closed.
        mRestoring = true;
        restoreOpenItems();
        mRestoring = false;
    }
    // A tree that is already shown gets its height here: the next show may be long in coming.
    applyMaximumHeight();
}

void VeskDisplaySettingsTreeWidget::buildTree()
{
    clear();
    if (!mModel)
        return;
    for (const auto& bundle : mModel->children()) {
        if (bundle->hidden())
            continue;
        makeItem(nullptr, bundle.get());
    }
}

QTreeWidgetItem* VeskDisplaySettingsTreeWidget::makeItem(QTreeWidgetItem* inParent, VXCoreStackPresetSetting* inSetting)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, inSetting->text());
    item->setText(1, inSetting->value());
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(0, Qt::UserRole, QVariant::fromValue(inSetting));
    // Even an enabled row is neither selectable nor editable.
    item->setFlags(inSetting->enabled() ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    const QString tip = tr("Double-click to adjust");
    item->setToolTip(0, tip);
    item->setToolTip(1, tip);
    if (inParent)
        inParent->addChild(item);
    else
        addTopLevelItem(item);
    // Skipping a hidden child drops its whole subtree, since the recursion never enters it.
    for (const auto& child : inSetting->children())
        if (!child->hidden())
            makeItem(item, child.get());
    return item;
}

int VeskDisplaySettingsTreeWidget::bestHeight() const
{
    QTreeWidgetItem* first = topLevelItem(0);
    // With rows 18 pixels high this gives 162, however many rows the tree has.
    return first ? 9 * calculateItemHeight(first) : 0;
}

int VeskDisplaySettingsTreeWidget::calculateItemHeight(QTreeWidgetItem* inItem) const
{
    return rowHeight(indexFromItem(inItem));
}

VXCoreStackPresetSetting* VeskDisplaySettingsTreeWidget::settingFromItem(QTreeWidgetItem* inItem) const
{
    return inItem ? inItem->data(0, Qt::UserRole).value<VXCoreStackPresetSetting*>() : nullptr;
}

VXCoreStackPresetSetting* VeskDisplaySettingsTreeWidget::topLevelSettingFromItem(QTreeWidgetItem* inItem) const
{
    QTreeWidgetItem* top = inItem;
    while (top && top->parent())
        top = top->parent();
    return settingFromItem(top);
}

QSize VeskDisplaySettingsTreeWidget::sizeHint() const
{
    return {QAbstractScrollArea::sizeHint().width(), bestHeight()};
}

QSize VeskDisplaySettingsTreeWidget::minimumSizeHint() const
{
    return {QAbstractScrollArea::minimumSizeHint().width(), bestHeight()};
}

void VeskDisplaySettingsTreeWidget::resizeEvent(QResizeEvent* inEvent)
{
    QTreeWidget::resizeEvent(inEvent);
    calcColumnSizes();
}

void VeskDisplaySettingsTreeWidget::showEvent(QShowEvent* inEvent)
{
    QTreeWidget::showEvent(inEvent);
    calcColumnSizes();
    applyMaximumHeight();
}

void VeskDisplaySettingsTreeWidget::applyMaximumHeight()
{
    // Both size hints ask for this same height, so the tree neither grows nor wants to shrink when
    // its groups open. An empty tree gets a maximum of 0.
    setMaximumSize(maximumWidth(), bestHeight());
}

void VeskDisplaySettingsTreeWidget::calcColumnSizes()
{
    // The value column fits five digits and the names take the rest, less 10 pixels. A viewport of
    // 300 with a value width of 40 leaves 250 for the names.
    const int valueWidth = QFontMetrics(VeskFont::mainFont()).boundingRect("50000").width();
    setColumnWidth(1, valueWidth);
    setColumnWidth(0, viewport()->width() - valueWidth - 10);
}

void VeskDisplaySettingsTreeWidget::onItemDoubleClicked(QTreeWidgetItem* inItem, int32_t)
{
    if (!inItem)
        return;
    // Collected from the row up to the root, then reversed, so that the outer settings are applied
    // first and an inner key of the same kind overrides an outer one. Placeholders add nothing to
    // the path.
    std::vector<VXCoreStackPresetSetting*> chain;
    for (QTreeWidgetItem* item = inItem; item; item = item->parent())
        if (VXCoreStackPresetSetting* setting = settingFromItem(item); setting && !setting->placeHolder())
            chain.push_back(setting);
    std::reverse(chain.begin(), chain.end());

    VXCoreStackPath path;
    for (const VXCoreStackPresetSetting* setting : chain) {
        const QString key = setting->key();
        if (key.startsWith(u"group")) {
            path.setGroupID(key);
        } else if (key.startsWith(u"bundle")) {
            path.setBundleID(key);
            path.setBundleIndex(setting->index());
            // This bundle brings its own group, so a double click on the bundle row itself yields
            // a complete path. A group row further in still replaces it, because it comes later in
            // the chain.
            if (key == u"bundle_transform")
                path.setGroupID("group_transform");
        }
    }
    Q_EMIT displaySettingChosen(path);
}

void VeskDisplaySettingsTreeWidget::onItemExpanded(QTreeWidgetItem*)
{
    if (!mRestoring)
        saveOpenItems();
}

void VeskDisplaySettingsTreeWidget::onItemCollapsed(QTreeWidgetItem*)
{
    if (!mRestoring)
        saveOpenItems();
}

void VeskDisplaySettingsTreeWidget::saveOpenItems()
{
    // The set is replaced, not merged: keys remembered from another tree are lost unless they are
    // open in this one too.
    std::set<QString>& keys = openKeys();
    keys.clear();
    for (int index = 0; index < topLevelItemCount(); ++index)
        forEachItem(topLevelItem(index), [&](QTreeWidgetItem* inItem) {
            // An open group inside a closed one still counts as expanded, so it is remembered as
            // well.
            if (inItem->childCount() > 0 && inItem->isExpanded())
                if (const VXCoreStackPresetSetting* setting = settingFromItem(inItem))
                    keys.insert(setting->key());
        });
}

void VeskDisplaySettingsTreeWidget::restoreOpenItems()
{
    const std::set<QString>& keys = openKeys();
    for (int index = 0; index < topLevelItemCount(); ++index)
        forEachItem(topLevelItem(index), [&](QTreeWidgetItem* inItem) {
            // Matching goes by key alone, so groups that share a key open together.
            if (inItem->childCount() > 0)
                if (const VXCoreStackPresetSetting* setting = settingFromItem(inItem);
                    setting && keys.contains(setting->key()))
                    inItem->setExpanded(true);
        });
}

#include "moc_VeskDisplaySettingsTreeWidget.cpp"
