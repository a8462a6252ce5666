/*
 * Builds a row of brush controls and relays what the user does in it as the bar's own signals. Two
 * mode widgets are created in either presentation, and the constructor hides the one not wanted,
 * so methods that always address the combo box have a widget to work on. The host sets values
 * through the methods that block signals, which keeps its own updates from coming back as user
 * changes. Building, filling and connecting happen in that order, so the starting values are not
 * reported.
 */
#include <vxwidgets/tools/masking/VeskCleanupToolsOptionsBar.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>
#include <vxwidgets/tools/base/VeskBrushModeSegmentedWidget.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

VeskCleanupToolsOptionsBar::VeskCleanupToolsOptionsBar(bool inComboPresentation, QWidget* inParent)
    : VeskToolOptionsBar(inParent)
    , mComboPresentation(inComboPresentation)
{
    // Comes first because everything after it uses the controls it creates.
    buildForm();
    mReset.attach(mResetButton);
    setTabFocusChildrenOnly(true);
    mNormalModeText = tr("Normal");

    using Bar = VeskCleanupToolsOptionsBar;
    if (mComboPresentation) {
        mBrushModeWidget->hide();
        // Drops the entries the combo box came with, so that Remove gets index 0 and Add index 1.
        // These are the numbers modeChanged() reports, so the order of the two calls below
        // matters.
        mPaintModeComboBox->clearBrushModes();
        mPaintModeComboBox->addBrushMode(VXBrushModeErase, tr("Remove"));
        mPaintModeComboBox->addBrushMode(VXBrushModePaint, tr("Add"));
        // Connected after the entries are in, so filling the list does not emit modeChanged().
        connect(mPaintModeComboBox, &VeskLabeledComboWidget::currentIndexChanged, this, &Bar::modeChanged);
    } else {
        mPaintModeComboBox->hide();
        mBrushModeWidget->setBrushModeText(VXBrushModeErase, tr("Remove"), tr("Removes from the mask edge."));
        mBrushModeWidget->setBrushModeText(VXBrushModePaint, tr("Add"), tr("Adds to the mask edge."));
    }
    ToolBarRows::forwardSlider(mBrushSizeSlider, this, &Bar::brushSizeChanging, &Bar::brushSizeChanged);
    ToolBarRows::forwardSlider(mAmountSlider, this, &Bar::amountChanging, &Bar::amountChanged);
    connect(mResetButton, &QAbstractButton::clicked, this, &Bar::resetClicked);
}

VeskCleanupToolsOptionsBar::~VeskCleanupToolsOptionsBar()
{
    // The child widgets are deleted later, by the QWidget destructor, when this class's part of
    // the object is already gone. Cutting the connections now keeps a late signal from reaching
    // it. The switch is not listed because the constructor connects nothing from it to the bar,
    // and for a combo box that was not connected the call does nothing.
    for (QObject* sender :
         std::initializer_list<QObject*>{mPaintModeComboBox, mBrushSizeSlider, mAmountSlider, mResetButton})
        sender->disconnect(this);
}

// Creates all the controls for both presentations and gives them their starting values. The
// constructor chooses between the mode widgets afterwards.
void VeskCleanupToolsOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskCleanupToolsOptionsBar");
    resize(1247, 36);
    // clang-format off
    Row{name("horizontalLayout"), spacing(4), margins(0),
        make(mPaintModeComboBox, "mPaintModeComboBox"),
        make(mBrushModeWidget, "mBrushModeWidget"),
        make(mBrushSizeSlider, "mBrushSizeSlider"),
        make(mAmountSlider, "mAmountSlider"),
        make(mResetButton, "mResetButton", tr("Reset")),
        Item(spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum)).stretched(1),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("VeskCleanupToolsOptionsBar"));

    // Both mode widgets get the same sizing, so either fits the row. The casts give the braced
    // list a single element type, which the loop needs.
    for (QWidget* mode : {static_cast<QWidget*>(mPaintModeComboBox), static_cast<QWidget*>(mBrushModeWidget)}) {
        mode->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        mode->setMinimumSize(0, 22);
    }
    mPaintModeComboBox->setLabelObjectName(QStringLiteral("mPaintModeLabel"));
    mPaintModeComboBox->setLabelText(tr("Mode"));
    mBrushSizeSlider->setLabelText(tr("Size"));
    mAmountSlider->setLabelText(tr("Amount"));
    // The amount starts at 100 and can't go below 1. No signal of the slider is connected yet, so
    // the host does not hear of either call.
    mAmountSlider->setValue(100);
    mAmountSlider->setMinimum(1);
    mResetButton->setMinimumSize(0, 20);
}

// Updates only the widget of the chosen presentation; the hidden one keeps its earlier mode.
void VeskCleanupToolsOptionsBar::setBrushModeAndBlockSignals(VXBrushMode inMode)
{
    if (mComboPresentation)
        mPaintModeComboBox->setBrushModeAndBlockSignals(inMode);
    else
        mBrushModeWidget->setBrushModeAndBlockSignals(inMode);
}

void VeskCleanupToolsOptionsBar::setBrushModeIndexAndBlockSignals(int inIndex)
{
    mPaintModeComboBox->setCurrentIndexAndBlockSignals(inIndex);
}

// Changes the caption of an existing mode without changing which one is selected, and like the
// setter above addresses only the widget in use.
void VeskCleanupToolsOptionsBar::setBrushModeButtonText(VXBrushMode inMode, const QString& inText,
                                                        const QString& inToolTip)
{
    if (mComboPresentation)
        mPaintModeComboBox->setBrushModeText(inMode, inText);
    else
        mBrushModeWidget->setBrushModeText(inMode, inText, inToolTip);
}

void VeskCleanupToolsOptionsBar::addNormalBrushMode()
{
    // Takes the text from the same member that isNormalBrushMode() compares with, so the two agree
    // in every language.
    mPaintModeComboBox->addBrushMode(VXBrushModeNormal, mNormalModeText);
}

bool VeskCleanupToolsOptionsBar::isNormalBrushMode() const
{
    // Goes by the displayed text, not by the mode's code, so renaming the Normal entry through
    // setBrushModeButtonText() makes this return false.
    return mPaintModeComboBox->currentText() == mNormalModeText;
}

void VeskCleanupToolsOptionsBar::setBrushSizeAndBlockSignals(int inSize)
{
    mBrushSizeSlider->setValueAndBlockSignals(inSize);
}

void VeskCleanupToolsOptionsBar::setAmountAndBlockSignals(int inAmount)
{
    mAmountSlider->setValueAndBlockSignals(inAmount);
}

void VeskCleanupToolsOptionsBar::setModeVisible(bool inVisible)
{
    mPaintModeComboBox->setVisible(inVisible);
}

void VeskCleanupToolsOptionsBar::setResetVisible(bool inVisible)
{
    mResetButton->setVisible(inVisible);
}

void VeskCleanupToolsOptionsBar::setModeToolTip(QString inToolTip)
{
    mPaintModeComboBox->setToolTip(inToolTip);
}

void VeskCleanupToolsOptionsBar::setSizeToolTip(QString inToolTip)
{
    mBrushSizeSlider->setToolTip(inToolTip);
}

void VeskCleanupToolsOptionsBar::setAmountToolTip(QString inToolTip)
{
    mAmountSlider->setToolTip(inToolTip);
}

void VeskCleanupToolsOptionsBar::setResetToolTip(QString inToolTip)
{
    mResetButton->setToolTip(inToolTip);
}

void VeskCleanupToolsOptionsBar::setResetButtonToolTip(const QString& inToolTip)
{
    // Writes to the button directly, as setResetToolTip() does, so the later of the two calls
    // wins.
    mResetButton->setToolTip(inToolTip);
}

void VeskCleanupToolsOptionsBar::resetResetButtonToolTip()
{
    // Relies on the constructor having attached mReset to the button.
    mReset.resetToolTip();
}

#include "moc_VeskCleanupToolsOptionsBar.cpp"
