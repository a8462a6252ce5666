/*
 * Lays out a row of brush, subject and mask controls and turns their changes and clicks into
 * signals of the bar. Construction has a fixed order: buildForm() creates the widgets, the
 * connections follow, and then the button handles and the overflow button receive widgets that
 * already exist. Values from the host go through thin setters to the controls. No mask is changed
 * here: a click on Grow, Invert or Reset just leaves as a signal.
 */
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

VeskQuickMaskOptionsBar::VeskQuickMaskOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    buildForm();
    setTabFocusChildrenOnly(true);

    using Bar = VeskQuickMaskOptionsBar;
    ToolBarRows::forwardSlider(mBrushSizeWidget, this, &Bar::brushSizeChanging, &Bar::brushSizeChanged);
    ToolBarRows::forwardCheckState(mBrushSizeWacomCheckBox, this, &Bar::brushSizeWacomStateChanged);
    connect(mBrushModeComboBox, &VeskLabeledComboWidget::currentIndexChanged, this, &Bar::brushModeIndexChanged);
    connect(mBrushModeComboBox, &VeskLabeledBrushModeComboWidget::brushModeChanged, this, &Bar::brushModeChanged);
    // clicked carries a checked flag, but the bar's signal takes no argument, so the flag is
    // dropped. Qt emits clicked for a user's click or for click(), not for setChecked().
    connect(mSubjectToolButton, &QAbstractButton::clicked, this, &Bar::subjectToolClickedSignal);
    connect(mGrowButton, &QAbstractButton::clicked, this, &Bar::growClicked);
    connect(mInvertButton, &QAbstractButton::clicked, this, &Bar::invertClicked);
    connect(mResetButton, &QAbstractButton::clicked, this, &Bar::resetClicked);

    // The handles behind the Grow, Invert and Reset functions get their buttons here; before
    // buildForm() these pointers are null.
    mGrow.attach(mGrowButton);
    mInvert.attach(mInvertButton);
    mReset.attach(mResetButton);
    // buildForm() puts this check box in the row as well. The member keeps pointing to it after
    // the hand-over, so its setter goes on working.
    mOverflowToolButton->addWidget(mBrushSizeWacomCheckBox);
}

VeskQuickMaskOptionsBar::~VeskQuickMaskOptionsBar()
{
    // These are the seven controls connected in the constructor, and a newly forwarded one belongs
    // in the list too. The list type is spelled out because the pointers differ in type and no
    // common one could be deduced.
    for (QObject* sender :
         std::initializer_list<QObject*>{mBrushSizeWidget, mBrushSizeWacomCheckBox, mBrushModeComboBox,
                                         mSubjectToolButton, mGrowButton, mInvertButton, mResetButton})
        sender->disconnect(this);
}

void VeskQuickMaskOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskQuickMaskOptionsBar");
    resize(1175, 39);
    setAutoFillBackground(false);
    // clang-format off
    Row{name("horizontalLayout_2"), spacing(4), margins(0),
        make(mBrushModeComboBox, "mBrushModeComboBox"),
        make(mBrushSizeWidget, "mBrushSizeWidget"),
        make(mSubjectToolButton, "mSubjectToolButton"),
        make(mBrushSizeWacomCheckBox, "mBrushSizeWacomCheckBox", tr("Pressure Adjusts Size")),
        make(mOverflowToolButton, "mOverflowToolButton"),
        make(mRightSideButtons, "mRightSideButtons").containing(
            Row{name("horizontalLayout"), spacing(4), margins(0),
                make<QWidget>("mGrowInvertButtons").containing(
                    Row{name("horizontalLayout_3"), spacing(0), margins(0),
                        make(mGrowButton, "mGrowButton", tr("Grow")),
                        make(mInvertButton, "mInvertButton", tr("Invert")),
                    }),
                make(mResetButton, "mResetButton", tr("Reset")),
                spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
            }).stretched(1),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("QuickMaskOptionsBar"));

    // A Fixed vertical policy holds the height at the size hint, with 22 as the floor: a hint of
    // 18 gives 22, a hint of 24 gives 24.
    mBrushModeComboBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mBrushModeComboBox->setMinimumSize(72, 22);
    mBrushModeComboBox->setLabelText(tr("Mode"));
    mBrushModeComboBox->setLabelObjectName(QStringLiteral("mBrushModeLabel"));
    mBrushModeComboBox->setToolTip(tr("Select Paint-In to restore or Paint-Out to erase (Shift X)"));
    ToolBarRows::setUpSlider(mBrushSizeWidget, tr("Size"), tr("Adjust the size of the tool ([ ])"));
    mSubjectToolButton->setFixedSize(20, 20);
    mSubjectToolButton->setIconSize({19, 19});
    ToolBarRows::setUpTabletCheckBox(mBrushSizeWacomCheckBox);

    mGrowButton->setToolTip(tr("Grow the mask automatically"));
    // The left cap here and the right cap on Invert, with spacing 0 in their inner row, make the
    // two read as one segmented control, so their order in the row matters.
    mGrowButton->setButtonStyle(VeskButton::ButtonStyle(VeskButton::SegmentedButtonStyle | VeskButton::LeftCap));
    mInvertButton->setToolTip(tr("Invert the mask (cmd I )"));
    mInvertButton->setButtonStyle(VeskButton::ButtonStyle(VeskButton::SegmentedButtonStyle | VeskButton::RightCap));
    mResetButton->setToolTip(tr("Reset the mask to show the entire layer or filter"));
    for (VeskButton* button : {mGrowButton, mInvertButton, mResetButton}) {
        button->setMinimumSize(0, 20);
        button->setMaximumSize(QWIDGETSIZE_MAX, 20);
    }
}

void VeskQuickMaskOptionsBar::setBrushMode(VXBrushMode brushMode)
{
    mBrushModeComboBox->setBrushMode(brushMode);
}

void VeskQuickMaskOptionsBar::setBrushSize(int brushSize)
{
    mBrushSizeWidget->setValue(brushSize);
}

void VeskQuickMaskOptionsBar::setBrushSizeAndBlockSignals(int inSize)
{
    mBrushSizeWidget->setValueAndBlockSignals(inSize);
}

void VeskQuickMaskOptionsBar::setBrushSizeWacomState(Qt::CheckState state)
{
    mBrushSizeWacomCheckBox->setCheckState(state);
}

void VeskQuickMaskOptionsBar::setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState)
{
    mBrushSizeWacomCheckBox->setCheckStateAndBlockSignals(inState);
}

void VeskQuickMaskOptionsBar::setSubjectToolAndBlockSignals(bool inChecked)
{
    // setChecked() makes Qt emit toggled when the state changes; the blocker has to exist before
    // the call to hold that back from listeners on the button.
    const VXQtSignalBlocker blocker(mSubjectToolButton);
    mSubjectToolButton->setChecked(inChecked);
}

// Disabling as well as hiding matters because Qt ignores click() on a disabled button, so code
// can't trigger a hidden Invert or Reset that way. The two states are separate, and undoing this
// takes both.
void VeskQuickMaskOptionsBar::disableAndHideInvertAndResetButtons()
{
    for (VeskButton* button : {mInvertButton, mResetButton}) {
        button->setEnabled(false);
        button->hide();
    }
}

#include "moc_VeskQuickMaskOptionsBar.cpp"
