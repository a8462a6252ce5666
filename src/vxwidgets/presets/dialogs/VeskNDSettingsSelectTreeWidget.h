#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QTreeWidget>

/// The tree of check boxes in which the preset dialogs offer the settings of an edit stack, in the main font. A host
/// reaches it through VeskNDPasteSettingsDialog::treeWidget(); the dialogs fill it.
class VXWIDGETS_EXPORT VeskNDSettingsSelectTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit VeskNDSettingsSelectTreeWidget(QWidget* inParent = nullptr);
    ~VeskNDSettingsSelectTreeWidget() override;
};
