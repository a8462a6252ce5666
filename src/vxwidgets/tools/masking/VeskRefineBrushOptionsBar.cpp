/*
 * Offers brush, method and edge-refinement controls, and keeps a separate set of parameters for
 * each method. Control changes travel out as signals of the bar, and the host's values come in
 * through setters that block signals. The two sides are kept apart: the setters move widgets,
 * while ResetParams() and SaveParams() work on mCurrentParams and the mMethodParams table. A
 * method's number serves as combo index, table index and row of the defaults alike, so the three
 * orders must agree.
 */
#include <vxwidgets/tools/masking/VeskRefineBrushOptionsBar.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/tools/base/ToolBarRows_p.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

#include <QFrame>

namespace {

using Params = VeskRefineBrushOptionsBar::Params;

/// What each method starts with, and what ResetParams() puts back.
constexpr std::array<Params, 6> kDefaultParams{{
    {1, 0, 0, 0, 0},    // Original
    {2, 0, 10, 50, 0},  // Hair/Branches
    {2, 70, 10, 0, 0},  // Hard Edges
    {2, 0, 30, 50, 0},  // Diffuse Edges
    {2, 15, 5, 70, 80}, // Noisy Images
    {2, 0, 10, 0, 0},   // User Defined
}};

// Guards the indexing of both parameter tables. Both ends count as methods, and the test relies on
// the enumerators between them having no gaps.
constexpr bool isMethod(int inMethod)
{
    return inMethod >= EEBGMethodOriginal && inMethod <= EEBGMethodUserDefined;
}

} // namespace

VeskRefineBrushOptionsBar::VeskRefineBrushOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
{
    buildForm();
    // The names go in in the same order as the rows of kDefaultParams, so the position in the
    // combo is the method number: index 2 is Hard Edges, row {2, 70, 10, 0, 0}. The item data
    // stays empty, so it can't identify a method.
    mMethodEBGComboBox->clear();
    for (const QString& method : {tr("Original"), tr("Hair/Branches"), tr("Hard Edges"), tr("Diffuse Edges"),
                                  tr("Noisy Images"), tr("User Defined")})
        mMethodEBGComboBox->addItem(method, QVariant());
    setupBrushSizes();
    setTabFocusChildrenOnly(true);
    // Kept because isAutoBrushMode() compares it with the combo's text. Auto joins whatever modes
    // the combo already has, as it isn't cleared here.
    mAutoModeText = tr("Auto");
    mBrushModeComboBox->addBrushMode(VXBrushModeNormal, mAutoModeText);

    using Bar = VeskRefineBrushOptionsBar;
    connect(mBrushModeComboBox, &VeskLabeledComboWidget::currentIndexChanged, this, &Bar::brushModeIndexChanged);
    connect(mBrushModeComboBox, &VeskLabeledBrushModeComboWidget::brushModeChanged, this, &Bar::brushModeChanged);
    ToolBarRows::forwardSlider(mBrushSizeSlider, this, &Bar::brushSizeChanging, &Bar::brushSizeChanged);
    ToolBarRows::forwardCheckState(mBrushSizeWacomCheckbox, this, &Bar::brushSizeWacomStateChanged);
    ToolBarRows::forwardCheckState(mUseColorDecontaminationCheckbox, this, &Bar::useColorDecontaminationStateChanged);
    connect(mMethodEBGComboBox, &VeskLabeledComboWidget::currentIndexChanged, this, &Bar::methodESGIndexChangedSignal);

    // Set before they are connected, so that the host hears none of it.
    const std::tuple<VeskHSliderEditWidget*, int, int, int, void (Bar::*)(int)> parameters[] = {
        {mAlgorithmModeEBG, 1, 2, 2, &Bar::algorithmModeEBGSignal},
        {mSensitivityEBG, 0, 100, 0, &Bar::sensitivityEBGSignal},
        {mLocalityEBG, 0, 30, 5, &Bar::localityEBGSignal},
        {mSmoothnessEBG, 0, 100, 0, &Bar::smoothnessEBGSignal},
        {mNoiseEBG, 0, 100, 0, &Bar::noiseEBGSignal},
    };
    // The range is set before the value, so each value meets its final limits: locality gets 0 to
    // 30, then 5. These numbers are starting positions of the sliders and aren't read from
    // kDefaultParams.
    for (const auto& [slider, minimum, maximum, value, signal] : parameters) {
        slider->setMinimum(minimum);
        slider->setMaximum(maximum);
        slider->setValue(value);
        connect(slider, &VeskHSliderEditWidget::valueChanged, this, signal);
    }

    // Handed over in this order, the line falls between the two check boxes and the five sliders.
    // The casts give the list one element type, without which the loop would not compile.
    for (QWidget* control :
         {static_cast<QWidget*>(mBrushSizeWacomCheckbox), static_cast<QWidget*>(mUseColorDecontaminationCheckbox),
          static_cast<QWidget*>(mOverflowLine), static_cast<QWidget*>(mAlgorithmModeEBG),
          static_cast<QWidget*>(mSensitivityEBG), static_cast<QWidget*>(mLocalityEBG),
          static_cast<QWidget*>(mSmoothnessEBG), static_cast<QWidget*>(mNoiseEBG)})
        mOverflowToolButton->addWidget(control);

    for (const int method : {0, 1, 2, 3, 4, 5})
        ResetParams(EEBGMethodType(method));
    // Taken after the loop, once the slots have been written.
    mSpareParams = mMethodParams[EEBGMethodHairBranches];
}

VeskRefineBrushOptionsBar::~VeskRefineBrushOptionsBar()
{
    // Lists the ten controls that the constructor connects; the overflow button and the line have
    // no connection to the bar.
    for (QObject* sender : std::initializer_list<QObject*>{
             mBrushModeComboBox, mBrushSizeSlider, mBrushSizeWacomCheckbox, mUseColorDecontaminationCheckbox,
             mMethodEBGComboBox, mAlgorithmModeEBG, mSensitivityEBG, mLocalityEBG, mSmoothnessEBG, mNoiseEBG})
        sender->disconnect(this);
}

void VeskRefineBrushOptionsBar::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskRefineBrushOptionsBar");
    resize(1613, 36);
    // clang-format off
    Row{name("horizontalLayout"), spacing(4), margins(0),
        make(mBrushModeComboBox, "mBrushModeComboBox"),
        make(mBrushSizeSlider, "mBrushSizeSlider"),
        make(mMethodEBGComboBox, "mMethodEBGComboBox"),
        make(mOverflowLine, "mOverflowLine"),
        make(mAlgorithmModeEBG, "mAlgorithmModeEBG"),
        make(mSensitivityEBG, "mSensitivityEBG"),
        make(mLocalityEBG, "mLocalityEBG"),
        make(mSmoothnessEBG, "mSmoothnessEBG"),
        make(mNoiseEBG, "mNoiseEBG"),
        make(mBrushSizeWacomCheckbox, "mBrushSizeWacomCheckbox", tr("Pressure Adjusts Size")),
        make(mUseColorDecontaminationCheckbox, "mUseColorDecontaminationCheckbox", tr("Color Decontamination")),
        make(mOverflowToolButton, "mOverflowToolButton"),
        Item(spacer(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum)).stretched(1),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("VeskRefineBrushOptionsBar"));

    mBrushModeComboBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mBrushModeComboBox->setMinimumSize(72, 22);
    mBrushModeComboBox->setLabelObjectName(QStringLiteral("mBrushModeLabel"));
    mBrushModeComboBox->setLabelText(tr("Mode"));
    mBrushModeComboBox->setToolTip(tr("Select Paint-In to restore or Paint-Out to erase (Shift X)"));
    ToolBarRows::setUpSlider(mBrushSizeSlider, tr("Size"), tr("Adjust the size of the tool ([ ])"));
    mMethodEBGComboBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mMethodEBGComboBox->setMinimumSize(0, 22);
    mMethodEBGComboBox->setLabelObjectName(QStringLiteral("mMethodEBGLabel"));
    mMethodEBGComboBox->setLabelText(tr("Method"));
    mMethodEBGComboBox->setToolTip(tr("Select the appropriate method based on the subject."));
    mOverflowLine->setFrameShape(QFrame::HLine);
    mOverflowLine->setFrameShadow(QFrame::Plain);
    mOverflowLine->setLineWidth(2);
    mOverflowLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mOverflowLine->setMinimumSize(50, 0);

    const std::tuple<VeskHSliderEditWidget*, QString, const char*, QString> sliders[] = {
        {mAlgorithmModeEBG, tr("Mode"), "mAlgorithmModeEBG", tr("Selects the refinement algorithm")},
        {mSensitivityEBG, tr("Sensitivity"), "mSensitivityEBG",
         tr("Sensitivity to edges:  low values for diffuse edges, high values for hard edges")},
        // This one label is the same in every language.
        {mLocalityEBG, QStringLiteral("Locality"), "mLocalityEBG",
         tr("Varies the search for similar scene materials:  higher values expands the search zone")},
        {mSmoothnessEBG, tr("Smoothness"), "mSmoothnessEBG",
         tr("Post-processing smoothing filter:  higher values for smoother results")},
        {mNoiseEBG, tr("Noise"), "mNoiseEBG", tr("Pre-processing noise filter:  higher values for very noisy images")},
    };
    // This is the setup the five sliders share. Their ranges and signals are in the constructor's
    // table, so a further slider needs an entry there, here, in the overflow list and in the
    // destructor.
    for (const auto& [slider, label, labelName, toolTip] : sliders) {
        slider->setLabelText(label);
        slider->setLabelObjectName(QLatin1String(labelName));
        slider->setToolTip(toolTip);
        slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        slider->setMinimumSize(160, 0);
    }
    ToolBarRows::setUpTabletCheckBox(mBrushSizeWacomCheckbox);
    mUseColorDecontaminationCheckbox->setToolTip(
        tr("Reduce background spill color through transparent foreground areas"));
    // Qt mirrors a right-to-left check box, so the box stands to the right of its text.
    mUseColorDecontaminationCheckbox->setLayoutDirection(Qt::RightToLeft);
}

// Stores mCurrentParams in the slot of mCurrentMethod and settles the algorithm the method works
// with. It changes mCurrentParams itself, not just the saved copy.
void VeskRefineBrushOptionsBar::SaveParams()
{
    switch (mCurrentMethod) {
    case EEBGMethodOriginal:
        // Original has these three values fixed: a current set with algorithm 2, sensitivity 40
        // and locality 12 is changed to 1, 0 and 0 before it is copied, and the other fields pass
        // through.
        mCurrentParams.algorithm = 1;
        mCurrentParams.sensitivity = 0;
        mCurrentParams.locality = 0;
        mMethodParams[EEBGMethodOriginal] = mCurrentParams;
        return;
    case EEBGMethodUserDefined:
        // The saved copy keeps the algorithm that the user chose.
        mMethodParams[EEBGMethodUserDefined] = mCurrentParams;
        // Set after the copy, so the order matters: with algorithm 1 chosen, the slot keeps 1 and
        // mCurrentParams goes on with 2.
        mCurrentParams.algorithm = 2;
        return;
    default:
        mCurrentParams.algorithm = 2;
        // This branch also catches a value outside the enumerators, which must not be used as an
        // index; in that case only mCurrentParams changes.
        if (isMethod(mCurrentMethod))
            mMethodParams[mCurrentMethod] = mCurrentParams;
    }
}

void VeskRefineBrushOptionsBar::ResetParams(EEBGMethodType inMethod)
{
    // An unknown method falls back to Hair/Branches, so the index stays in range for both tables
    // below. SaveParams() then acts on mCurrentMethod, whichever method was reset.
    const int method = isMethod(inMethod) ? inMethod : EEBGMethodHairBranches;
    mMethodParams[method] = kDefaultParams[method];
    SaveParams();
}

void VeskRefineBrushOptionsBar::setBrushModeAndBlockSignals(VXBrushMode inMode)
{
    mBrushModeComboBox->setBrushModeAndBlockSignals(inMode);
}

void VeskRefineBrushOptionsBar::setBrushSizeAndBlockSignals(int inSize)
{
    mBrushSizeSlider->setValueAndBlockSignals(inSize);
}

void VeskRefineBrushOptionsBar::setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState)
{
    mBrushSizeWacomCheckbox->setCheckStateAndBlockSignals(inState);
}

void VeskRefineBrushOptionsBar::setColorDecontaminationStateAndBlockSignals(Qt::CheckState inState)
{
    mUseColorDecontaminationCheckbox->setCheckStateAndBlockSignals(inState);
}

void VeskRefineBrushOptionsBar::setColorDecontaminationCheckBoxVisible(bool inVisible)
{
    mUseColorDecontaminationCheckbox->setVisible(inVisible);
}

bool VeskRefineBrushOptionsBar::isColorDecontaminationCheckBoxVisible() const
{
    // In Qt this is true only when the ancestors are visible too, so it can be false after
    // setVisible(true) while the bar or another parent is hidden.
    return mUseColorDecontaminationCheckbox->isVisible();
}

void VeskRefineBrushOptionsBar::setEBGMethodAndBlockSignals(int inIndex)
{
    // An index already shown is left alone. Only the combo is addressed: mCurrentMethod and the
    // parameter sets are not changed here.
    if (mMethodEBGComboBox->currentIndex() != inIndex)
        mMethodEBGComboBox->setCurrentIndexAndBlockSignals(inIndex);
}

// Like the four setters after it, this moves a slider without writing to mCurrentParams.
void VeskRefineBrushOptionsBar::setEBGAlgorithmAndBlockSignals(int inValue)
{
    mAlgorithmModeEBG->setValueAndBlockSignals(inValue);
}

void VeskRefineBrushOptionsBar::setEBGSensitivityAndBlockSignals(int inValue)
{
    mSensitivityEBG->setValueAndBlockSignals(inValue);
}

void VeskRefineBrushOptionsBar::setEBGLocalityAndBlockSignals(int inValue)
{
    mLocalityEBG->setValueAndBlockSignals(inValue);
}

void VeskRefineBrushOptionsBar::setEBGSmoothnessAndBlockSignals(int inValue)
{
    mSmoothnessEBG->setValueAndBlockSignals(inValue);
}

void VeskRefineBrushOptionsBar::setEBGNoiseAndBlockSignals(int inValue)
{
    mNoiseEBG->setValueAndBlockSignals(inValue);
}

void VeskRefineBrushOptionsBar::setMaximumBrushSize(int inSize)
{
    ToolBarRows::setMaximumBrushSize(mBrushSizeSlider, inSize);
}

void VeskRefineBrushOptionsBar::setupBrushSizes()
{
    ToolBarRows::useStandardBrushSizes(mBrushSizeSlider);
}

bool VeskRefineBrushOptionsBar::isAutoBrushMode() const
{
    // Decided by the shown text, not by the mode value, so the entry's label and mAutoModeText
    // must stay the same string; changing just one would make this false in Auto.
    return mBrushModeComboBox->currentText() == mAutoModeText;
}

#include "moc_VeskRefineBrushOptionsBar.cpp"
