#include <vxwidgets/browse/info/VeskMetaDataBlockSelectionWidget.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QVBoxLayout>

#include <utility>

struct VeskMetaDataBlockSelectionWidget::Form
{
    QVBoxLayout* verticalLayout_2 = nullptr;
    VeskCheckBox* mAllSettings = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    VeskCheckBox* mKeywords = nullptr;
    VeskCheckBox* mDescriptions = nullptr;
    VeskCheckBox* mRatingsLabels = nullptr;
    VeskCheckBox* mEXIF_GPS = nullptr;
    VeskCheckBox* mEXIF_UserComments = nullptr;
    VeskCheckBox* mCameraInfo = nullptr;
    VeskCheckBox* mIPTC_Contact = nullptr;
    VeskCheckBox* mIPTC_Content = nullptr;
    VeskCheckBox* mIPTC_Image = nullptr;
    VeskCheckBox* mIPTC_Status = nullptr;
    VeskCheckBox* mIPTC_Copyright = nullptr;

    /// The box of each block, in the order of the blocks rather than on screen.
    std::array<VeskCheckBox*, VXExploreMetadataBlocks::kBlockCount> boxes() const
    {
        return {mKeywords,     mDescriptions, mRatingsLabels, mEXIF_UserComments, mEXIF_GPS,  mIPTC_Contact,
                mIPTC_Content, mIPTC_Image,   mIPTC_Status,   mIPTC_Copyright,    mCameraInfo};
    }
};

VeskMetaDataBlockSelectionWidget::VeskMetaDataBlockSelectionWidget(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskMetaDataBlockSelectionWidget");
    resize(391, 264);

    Form& form = *mForm;
    // clang-format off
    Column{name("verticalLayout_2"), store(form.verticalLayout_2), spacing(2), margins(0),
        make(form.mAllSettings, "mAllSettings", tr("All Metadata")),
        make(form.widget, "widget").containing(
            Column{name("verticalLayout"), store(form.verticalLayout), spacing(2), margins(16, 0, 0, 0),
                make(form.mKeywords, "mKeywords", tr("Keywords")),
                make(form.mDescriptions, "mDescriptions", tr("Descriptions")),
                make(form.mRatingsLabels, "mRatingsLabels", tr("Ratings && Labels")),
                make(form.mEXIF_GPS, "mEXIF_GPS", tr("GPS")),
                make(form.mEXIF_UserComments, "mEXIF_UserComments", tr("User Comment")),
                make(form.mCameraInfo, "mCameraInfo", tr("Camera Info")),
                make(form.mIPTC_Contact, "mIPTC_Contact", tr("IPTC - Contact")),
                make(form.mIPTC_Content, "mIPTC_Content", tr("IPTC - Content")),
                make(form.mIPTC_Image, "mIPTC_Image", tr("IPTC - Image")),
                make(form.mIPTC_Status, "mIPTC_Status", tr("IPTC - Status")),
                make(form.mIPTC_Copyright, "mIPTC_Copyright", tr("IPTC - Copyright")),
            }),
    }.attachTo(this);
    // clang-format on
    form.mAllSettings->setMinimumSize(0, 22);
    form.mAllSettings->setTristate(true);

    mVisibleBlocks = VXExploreMetadataBlocks::all(true);
    reload();

    // Qt 6.4 has no checkStateChanged(Qt::CheckState) yet.
    connect(form.mAllSettings, &QCheckBox::stateChanged, this,
            [this](int inState) { setAllState(Qt::CheckState(inState) == Qt::Checked); });
    const auto boxes = form.boxes();
    for (int block = 0; block < VXExploreMetadataBlocks::kBlockCount; ++block) {
        connect(boxes[block], &QCheckBox::stateChanged, this, [this, block](int inState) {
            onBlockStateChanged(VXExploreMetadataBlocks::Block(block), Qt::CheckState(inState) == Qt::Checked);
        });
    }
}

VeskMetaDataBlockSelectionWidget::~VeskMetaDataBlockSelectionWidget() = default;

VXExploreMetadataBlocks VeskMetaDataBlockSelectionWidget::selectedBlocks() const
{
    VXExploreMetadataBlocks blocks;
    for (int block = 0; block < VXExploreMetadataBlocks::kBlockCount; ++block)
        blocks.flags[block] = mSelectedBlocks.flags[block] && mVisibleBlocks.flags[block];
    return blocks;
}

void VeskMetaDataBlockSelectionWidget::setSelectedBlocks(const VXExploreMetadataBlocks& inBlocks)
{
    if (inBlocks == mSelectedBlocks)
        return;
    mSelectedBlocks = inBlocks;
    reload();
    Q_EMIT selectedBlocksChanged();
}

void VeskMetaDataBlockSelectionWidget::setVisibleBlocks(const VXExploreMetadataBlocks& inBlocks)
{
    if (inBlocks == mVisibleBlocks)
        return;
    mVisibleBlocks = inBlocks;
    reload();
}

void VeskMetaDataBlockSelectionWidget::selectAll()
{
    setAllState(true);
}

void VeskMetaDataBlockSelectionWidget::selectNone()
{
    setAllState(false);
}

void VeskMetaDataBlockSelectionWidget::setAllState(bool inSelected)
{
    setSelectedBlocks(VXExploreMetadataBlocks::all(inSelected));
}

void VeskMetaDataBlockSelectionWidget::onBlockStateChanged(VXExploreMetadataBlocks::Block inBlock, bool inChecked)
{
    VXExploreMetadataBlocks blocks = mSelectedBlocks;
    blocks[inBlock] = inChecked;
    setSelectedBlocks(blocks);
}

void VeskMetaDataBlockSelectionWidget::reload()
{
    const auto boxes = mForm->boxes();
    for (int block = 0; block < VXExploreMetadataBlocks::kBlockCount; ++block) {
        boxes[block]->setCheckStateAndBlockSignals(mSelectedBlocks.flags[block] ? Qt::Checked : Qt::Unchecked);
        boxes[block]->setVisible(mVisibleBlocks.flags[block]);
    }

    const int selected = selectedBlocks().count();
    const int visible = mVisibleBlocks.count();
    Qt::CheckState state = Qt::Unchecked;
    if (selected == visible)
        state = Qt::Checked;
    else if (selected > 0)
        state = Qt::PartiallyChecked;
    // Only a partly chosen set shows the third state; a click moves on from it to all.
    mForm->mAllSettings->setTristate(state == Qt::PartiallyChecked);
    mForm->mAllSettings->setCheckStateAndBlockSignals(state);
}

#include "moc_VeskMetaDataBlockSelectionWidget.cpp"
