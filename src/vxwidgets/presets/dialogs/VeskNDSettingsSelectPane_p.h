#pragma once

#include <QMetaObject>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class VeskNDSettingsSelectTreeWidget;
class VXCoreStackPresetSetting;
class VXCoreStackPresetSettingModel;

/// The checkable tree in which the preset dialogs let the user choose settings of an edit stack: which a new preset
/// stores, which an updated one takes over, which are pasted onto a photo. Every change of a check box goes straight
/// into the model's settings, so the caller reads the choice from its own model. The caller keeps the model alive
/// while the pane shows it.
///
/// A parent that is not tri-state follows its children one way: checking one of its leaves checks it, and unchecking
/// it unchecks its children. Tri-state parents follow Qt's automatic tri-state.
class VeskNDSettingsSelectPane : public QWidget
{
    Q_OBJECT

public:
    explicit VeskNDSettingsSelectPane(QWidget* inParent = nullptr);
    ~VeskNDSettingsSelectPane() override;

    /// Shows the model's visible settings in place of what the tree held; null empties it.
    void setPresetSettingModel(VXCoreStackPresetSettingModel* inModel);
    /// Adds the model's visible settings to the tree again.
    void reloadSettings();

    /// True without a model, for then there is nothing to choose.
    bool hasCheckedSetting() const;

    /// These skip disabled settings.
    void checkAll();
    void uncheckAll();
    void expandAll();
    void collapseAll();
    /// Repaints the tree once the layout has settled.
    void scheduleRepaintNudge();

    QTreeWidget* treeWidget() const;

private:
    void makeItem(QTreeWidgetItem* inParent, VXCoreStackPresetSetting* inSetting);
    void onItemChanged(QTreeWidgetItem* inItem, int inColumn);
    void addVisibleSettings();
    void connectChanges();
    static VXCoreStackPresetSetting* settingFromItem(const QTreeWidgetItem* inItem);

    VXCoreStackPresetSettingModel* mModel = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    VeskNDSettingsSelectTreeWidget* mTreeWidget = nullptr;
    QMetaObject::Connection mChanges;
};
