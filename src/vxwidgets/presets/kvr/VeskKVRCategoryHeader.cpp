/*
 * Lays out a back button, a name and a quick-view button in one row and turns their clicks into
 * the header's two signals. It decides nothing about navigation itself: whoever connects to the
 * signals does, and also supplies the name and says whether the quick-view button shows.
 */
#include <vxwidgets/presets/kvr/VeskKVRCategoryHeader.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QHBoxLayout>

struct VeskKVRCategoryHeader::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    VeskBackButton* mBackButton = nullptr;
    VeskLabel* mCategoryName = nullptr;
    VeskQVBToolButton* mQvbButton = nullptr;
};

VeskKVRCategoryHeader::VeskKVRCategoryHeader(QWidget* inParent)
    : QFrame(inParent)
    , ui(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskKVRCategoryHeader");
    resize(237, 28);
    setMinimumSize(0, 28);
    // Creates the three widgets and stores them in the form, so it must come before any use of
    // ui's pointers.
    Row{
        name("horizontalLayout"),
        margins(0, 0, 7, 0),
        store(ui->horizontalLayout),
        make(ui->mBackButton, "mBackButton").aligned(Qt::AlignVCenter),
        make(ui->mCategoryName, "mCategoryName").aligned(Qt::AlignVCenter),
        make(ui->mQvbButton, "mQvbButton").aligned(Qt::AlignVCenter),
    }
        .attachTo(this);
    setWindowTitle(tr("Form"));

    ui->mBackButton->setText(tr("Back"));
    ui->mCategoryName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A category's name comes from the store and is shown as it stands, markup and all.
    ui->mCategoryName->setTextFormat(Qt::PlainText);
    // Stands in until setCategoryName() is called.
    ui->mCategoryName->setText(tr("Category Name"));
    ui->mQvbButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->mQvbButton->setIconSize({19, 19});
    // The button acts as a plain trigger and keeps no pressed-in state between clicks.
    ui->mQvbButton->setCheckable(false);
    QMetaObject::connectSlotsByName(this);

    ui->mCategoryName->setFont(VeskFont::largeFont());
    connect(ui->mBackButton, &QAbstractButton::clicked, this,
            &VeskKVRCategoryHeader::VeskKVRCategoryHeaderBackButtonPressedSignal);
    connect(ui->mQvbButton, &QAbstractButton::clicked, this,
            &VeskKVRCategoryHeader::VeskKVRCategoryHeaderQvbButtonPressedSignal);
    // The name emits the same signal as the button, so a listener cannot tell which of the two was
    // clicked.
    connect(ui->mCategoryName, &VeskLabel::clicked, this,
            &VeskKVRCategoryHeader::VeskKVRCategoryHeaderBackButtonPressedSignal);
}

// Form is complete only in this source file, so the unique_ptr that deletes it needs the
// destructor here.
VeskKVRCategoryHeader::~VeskKVRCategoryHeader() = default;

void VeskKVRCategoryHeader::setCategoryName(const QString& inName)
{
    ui->mCategoryName->setText(inName);
}

void VeskKVRCategoryHeader::showQvbButton(bool inShow)
{
    mShowQvbButton = inShow;
    ui->mQvbButton->setVisible(inShow);
}

#include "moc_VeskKVRCategoryHeader.cpp"
