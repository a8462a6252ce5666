#pragma once

#include <vxcore/base/VXRef.h>
#include <vxcore/edits/VXCoreStackPath.h>
#include <vxcore/edits/VXCoreStackPresetSettingModel.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/painters/VeskStyledItemDelegate.h>

#include <QTreeWidget>

class VeskDisplaySettingsTreeWidget;

/// Paints the settings tree's rows with the theme, and takes no edits back.
class VXWIDGETS_EXPORT VeskDisplaySettingsDelegate : public VeskStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VeskDisplaySettingsDelegate(VeskDisplaySettingsTreeWidget* inTree);

    QSize sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;
    void setModelData(QWidget* inEditor, QAbstractItemModel* inModel, const QModelIndex& inIndex) const override;

private:
    VeskDisplaySettingsTreeWidget* mTree;
};

/// The settings of an edit stack as a tree of names and values. A double click on a row emits the stack path of the
/// bundle and group it belongs to, for the host to open that adjustment. The host sets the columns (name, value) and
/// the header. Which groups are open is remembered for the whole process, across trees and models.
class VXWIDGETS_EXPORT VeskDisplaySettingsTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit VeskDisplaySettingsTreeWidget(QWidget* inParent = nullptr);
    ~VeskDisplaySettingsTreeWidget() override;

    /// Keeps a reference, rebuilds the tree and opens the groups that were open last.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void setModel(VXCoreStackPresetSettingModel* inModel);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    VXCoreStackPresetSettingModel* settingsModel() const
    {
        return mModel.get();
    }

    /// Nine rows of the first top-level item; 0 for an empty tree.
    int bestHeight() const;
    int calculateItemHeight(QTreeWidgetItem* inItem) const;
    VXCoreStackPresetSetting* settingFromItem(QTreeWidgetItem* inItem) const;
    VXCoreStackPresetSetting* topLevelSettingFromItem(QTreeWidgetItem* inItem) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void displaySettingChosen(VXCoreStackPath inKey);

protected Q_SLOTS:
    void onItemDoubleClicked(QTreeWidgetItem* inItem, int32_t inColumn);
    void onItemExpanded(QTreeWidgetItem* inItem);
    void onItemCollapsed(QTreeWidgetItem* inItem);

protected:
    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    void buildTree();
    QTreeWidgetItem* makeItem(QTreeWidgetItem* inParent, VXCoreStackPresetSetting* inSetting);
    void calcColumnSizes();
    void saveOpenItems();
    void restoreOpenItems();
    void applyMaximumHeight();

    VXRef<VXCoreStackPresetSettingModel> mModel;
    bool mRestoring = false;
};
