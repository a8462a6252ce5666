#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/catalogue/VXExploreMetadataBlocks.h>

#include <QWidget>

#include <memory>

/// A choice of the blocks of metadata that an operation covers, such as copying metadata: "All Metadata" above a
/// check box for each block. The host offers some blocks or all, and reads the choice.
class VXWIDGETS_EXPORT VeskMetaDataBlockSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskMetaDataBlockSelectionWidget(QWidget* inParent = nullptr);
    ~VeskMetaDataBlockSelectionWidget() override;

    /// The chosen blocks among those offered. A hidden block keeps its choice for when it is offered again.
    VXExploreMetadataBlocks selectedBlocks() const;
    /// Reports a change.
    void setSelectedBlocks(const VXExploreMetadataBlocks& inBlocks);
    /// The blocks offered; all of them at first.
    VXExploreMetadataBlocks visibleBlocks() const { return mVisibleBlocks; }
    void setVisibleBlocks(const VXExploreMetadataBlocks& inBlocks);

    /// Both take in the hidden blocks too.
    void selectAll();
    void selectNone();

Q_SIGNALS:
    void selectedBlocksChanged();

private:
    void reload();
    void setAllState(bool inSelected);
    void onBlockStateChanged(VXExploreMetadataBlocks::Block inBlock, bool inChecked);

    VXExploreMetadataBlocks mVisibleBlocks;
    VXExploreMetadataBlocks mSelectedBlocks;
    struct Form;
    std::unique_ptr<Form> mForm;
};
