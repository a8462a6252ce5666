/*
 * Carries the text properties both ways between the bar's controls and the tool's controller. A
 * change by the user comes in as a control's signal to a handler, which passes it on if there is a
 * controller. Values from the tool come in through setters that block the signals of the control
 * concerned, or ask the options widget to, so that showing a value does not send it back as a
 * change. buildForm has to run first, since it fills the pointers in Form that the other methods
 * go through. The controller is reference counted and may be null.
 */
#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskColorPickerButton.h>
#include <vxwidgets/controls/choices/VeskFontComboBox.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/tools/text/IVXTextToolBarToTextToolController.h>
#include <vxwidgets/tools/text/VeskTextSizeComboBox.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>
#include <vxwidgets/tools/text/VeskTextToolOptionsBar.h>
#include <vxwidgets/tools/text/VeskTextToolOptionsWidget.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLoggingCategory>

#include <array>

namespace {

Q_LOGGING_CATEGORY(lcTextToolBar, "vx.tools.text")

// Sizes that a poster or a title needs, beyond the standard list.
constexpr std::array kLargeSizes{100, 150, 200, 144};

} // namespace

// Plain pointers to the controls: the widgets belong to their Qt parents, and destroying the form
// deletes none of them.
struct VeskTextToolOptionsBar::Form
{
    QWidget* mContents = nullptr;
    VeskFontComboBox* mTextFamilyComboBox = nullptr;
    VeskTextSizeComboBox* mTextSizeComboBox = nullptr;
    VeskColorPickerButton* mTextColorPickerButton = nullptr;
    VeskToolButton* mTextBold = nullptr;
    VeskToolButton* mTextItalics = nullptr;
    VeskTextToolOptionsWidget* mTextToolOptionsWidget = nullptr;
    VeskToolButton* mTextUnderline = nullptr;
    VeskToolButton* mTextLeftAlign = nullptr;
    VeskToolButton* mTextCenter = nullptr;
    VeskToolButton* mTextRightAlign = nullptr;
    VeskOverflowToolButton* mOverflowToolButton = nullptr;
    QWidget* mApplyCancelWidget = nullptr;
    VeskButton* mDeleteTextButton = nullptr;
    VeskButton* mAddTextButton = nullptr;
};

// Order matters: the form is built first, then the controls get their images and starting values,
// and only then are their signals connected, so that filling the size list reaches no handler.
VeskTextToolOptionsBar::VeskTextToolOptionsBar(QWidget* inParent)
    : VeskToolOptionsBar(inParent)
    , mUi(std::make_unique<Form>())
{
    buildForm();
    Form& ui = *mUi;
    ui.mTextColorPickerButton->setColor(Qt::white);
    initToolButton(ui.mTextBold, QStringLiteral(":/VXWidgets/ToolButtons/BoldFont.png"));
    initToolButton(ui.mTextItalics, QStringLiteral(":/VXWidgets/ToolButtons/ItalicsFont.png"));
    initToolButton(ui.mTextUnderline, QStringLiteral(":/VXWidgets/ToolButtons/UnderlineFont.png"));
    initToolButton(ui.mTextLeftAlign, QStringLiteral(":/VXWidgets/ToolButtons/AlignLeft.png"));
    initToolButton(ui.mTextCenter, QStringLiteral(":/VXWidgets/ToolButtons/AlignCenter.png"));
    initToolButton(ui.mTextRightAlign, QStringLiteral(":/VXWidgets/ToolButtons/AlignRight.png"));
    initToolButton(ui.mOverflowToolButton, QStringLiteral(":/VXWidgets/ToolButtons/Capitalize.png"));
    ui.mOverflowToolButton->setCheckable(false);

    populateTextSizeWidget();

    // currentIndexChanged also comes from changes made in code, which is why the setters for the
    // family and the size block it.
    connect(ui.mTextFamilyComboBox, &QComboBox::currentIndexChanged, this,
            &VeskTextToolOptionsBar::onFontFamilyComboBoxChanged);
    // clicked is not emitted by setChecked, and when it arrives a checkable button already has its
    // new state.
    connect(ui.mTextBold, &QToolButton::clicked, this, &VeskTextToolOptionsBar::onTextBoldClicked);
    connect(ui.mTextItalics, &QToolButton::clicked, this, &VeskTextToolOptionsBar::onTextItalicsClicked);
    connect(ui.mTextUnderline, &QToolButton::clicked, this, &VeskTextToolOptionsBar::onTextUnderlinedClicked);
    connect(ui.mTextLeftAlign, &QToolButton::clicked, this, &VeskTextToolOptionsBar::onTextLeftAlignClicked);
    connect(ui.mTextCenter, &QToolButton::clicked, this, &VeskTextToolOptionsBar::onTextCenterAlignClicked);
    connect(ui.mTextRightAlign, &QToolButton::clicked, this, &VeskTextToolOptionsBar::onTextRightAlignClicked);
    connect(ui.mTextSizeComboBox, &QComboBox::currentIndexChanged, this,
            &VeskTextToolOptionsBar::onFontPointComboChanged);
    connect(ui.mTextColorPickerButton, &VeskColorPickerButton::colorChanged, this,
            &VeskTextToolOptionsBar::onColorPickerChanged);

    ui.mDeleteTextButton->setEnabled(false);
    ui.mAddTextButton->setEnabled(false);
    ui.mTextToolOptionsWidget->setWidgetEnabledState(false);
    connect(ui.mDeleteTextButton, &QPushButton::clicked, this, &VeskTextToolOptionsBar::onDeleteTextAreaClicked);
    connect(ui.mAddTextButton, &QPushButton::clicked, this, &VeskTextToolOptionsBar::onAddTextAreaClicked);

    VeskTextToolOptionsWidget* options = ui.mTextToolOptionsWidget;
    connect(options, &VeskTextToolOptionsWidget::onTextOpacityChanged, this,
            &VeskTextToolOptionsBar::onTextOpacitySliderChanged);
    connect(options, &VeskTextToolOptionsWidget::onBackgroundOpacityChanged, this,
            &VeskTextToolOptionsBar::onBackgroundOpacitySliderChanged);
    connect(options, &VeskTextToolOptionsWidget::onLineSpacingChanged, this,
            &VeskTextToolOptionsBar::onLineSpacingSliderChanged);
    connect(options, &VeskTextToolOptionsWidget::onCharacterSpacingChanged, this,
            &VeskTextToolOptionsBar::onCharacterSpacingSliderChanged);
    connect(options->backgroundColorButton(), &VeskColorPickerButton::colorChanged, this,
            &VeskTextToolOptionsBar::onBackgroundColorPickerChanged);
    connect(options->isBackgroundColorFillEnabledCheckbox(), &QCheckBox::stateChanged, this,
            &VeskTextToolOptionsBar::onIsBackgroundFillChecked);

    // Until setEditingTextWidget names the text being edited, the dialog of the background colour
    // gets the bar as its parent.
    options->backgroundColorButton()->setParentForDialog(this);
    // buildForm puts the options widget in the row with the other controls; here it is handed to
    // the overflow button.
    ui.mOverflowToolButton->addWidget(options);
    ui.mContents->hide();
}

VeskTextToolOptionsBar::~VeskTextToolOptionsBar()
{
    // The controls outlive the form's pointers while QWidget deletes them, and may still report.
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
    // The member is null before release() runs, so whatever the release sets off finds no
    // controller here.
    if (mController)
        std::exchange(mController, nullptr)->release();
}

// The nested description creates the controls and stores each in its Form member; the lines after
// it set sizes, tool tips and texts and depend on those pointers.
void VeskTextToolOptionsBar::buildForm()
{
    using namespace Forms;
    Form& ui = *mUi;
    // clang-format off
    Row{name("horizontalLayout_3"), margins(0),
        make(ui.mContents, "mContents").containing(Row{name("horizontalLayout"), margins(0),
            make(ui.mTextFamilyComboBox, "mTextFamilyComboBox"),
            make(ui.mTextSizeComboBox, "mTextSizeComboBox"),
            make(ui.mTextColorPickerButton, "mTextColorPickerButton"),
            make(ui.mTextBold, "mTextBold"),
            make(ui.mTextItalics, "mTextItalics"),
            make(ui.mTextToolOptionsWidget, "mTextToolOptionsWidget"),
            make(ui.mTextUnderline, "mTextUnderline"),
            make(ui.mTextLeftAlign, "mTextLeftAlign"),
            make(ui.mTextCenter, "mTextCenter"),
            make(ui.mTextRightAlign, "mTextRightAlign"),
            make(ui.mOverflowToolButton, "mOverflowToolButton"),
            make(ui.mApplyCancelWidget, "mApplyCancelWidget").containing(Row{name("horizontalLayout_2"), margins(0),
                make(ui.mDeleteTextButton, "mDeleteTextButton", tr("Delete")),
                make(ui.mAddTextButton, "mAddTextButton", tr("Add")),
            }),
            Item(spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum)).stretched(1),
        }),
    }.attachTo(this);
    // clang-format on

    setWindowTitle(tr("VeskTextToolOptionsBar"));
    resize(1468, 36);

    ui.mTextFamilyComboBox->setMinimumSize(100, 22);
    ui.mTextFamilyComboBox->setMaximumSize(230, QWIDGETSIZE_MAX);
    ui.mTextFamilyComboBox->setToolTip(tr("Choose font family"));
    ui.mTextFamilyComboBox->setCurrentText(QString());
    ui.mTextSizeComboBox->setMinimumSize(130, 22);
    ui.mTextSizeComboBox->setMaximumSize(230, QWIDGETSIZE_MAX);
    ui.mTextSizeComboBox->setToolTip(tr("Choose font size"));
    ui.mTextColorPickerButton->setFixedSize(22, 22);
    ui.mTextColorPickerButton->setToolTip(tr("Text color"));
    ui.mTextColorPickerButton->setText(QStringLiteral("..."));
    // QT_TR_NOOP just marks the tips for translation in this table; tr() in the loop looks up the
    // translated text.
    const std::pair<VeskToolButton*, const char*> buttons[] = {
        {ui.mTextBold, QT_TR_NOOP("Bold text")},           {ui.mTextItalics, QT_TR_NOOP("Italicize text")},
        {ui.mTextUnderline, QT_TR_NOOP("Underline text")}, {ui.mTextLeftAlign, QT_TR_NOOP("Align text left")},
        {ui.mTextCenter, QT_TR_NOOP("Align text center")}, {ui.mTextRightAlign, QT_TR_NOOP("Align text right")},
    };
    for (const auto& [button, tip] : buttons) {
        button->setFixedSize(22, 22);
        button->setToolTip(tr(tip));
        button->setText(QStringLiteral("..."));
    }
    // As large as the toggles beside it, so that its letters come out at the size of theirs.
    ui.mOverflowToolButton->setFixedSize(22, 22);
    ui.mDeleteTextButton->setMinimumHeight(20);
    ui.mDeleteTextButton->setToolTip(tr("Delete the currently selected text box"));
    ui.mAddTextButton->setMinimumHeight(20);
    ui.mAddTextButton->setToolTip(tr("Add a new text box"));
}

void VeskTextToolOptionsBar::initToolButton(VeskToolButton* inButton, const QString& inImagePath)
{
    inButton->initOnOffStyle(VXWidgetsLoadImage(inImagePath), VeskIconPalette::IconTintingOnAlternateOffForeground);
    inButton->setButtonStyle(VeskToolButton::IconStyle);
}

// The bar holds one reference to its controller, and null detaches it. Setting the one already
// held takes a count of 1 to 2 and back to 1, so it survives.
void VeskTextToolOptionsBar::setTextToolController(IVXTextToolBarToTextToolController* inController)
{
    // The new one first: giving back the one already held could end it.
    if (inController)
        inController->retain();
    if (mController)
        mController->release();
    mController = inController;
}

// Without a controller there is nobody to ask, so the caller names the answer:
// textToolStatusChanged takes false and disables the controls, the background fill setters take
// true.
bool VeskTextToolOptionsBar::isTextToolActive(bool inWithoutController) const
{
    return mController ? mController->isTextToolActive() : inWithoutController;
}

// A click on a button can take the keyboard focus from the text being edited; this gives it back
// so that typing goes on there. It does nothing when no text widget is set.
void VeskTextToolOptionsBar::returnFocus()
{
    if (mEditingTextWidget)
        mEditingTextWidget->setFocus(Qt::OtherFocusReason);
}

VeskDropperToolButton* VeskTextToolOptionsBar::backgroundColorDropper() const
{
    return mUi->mTextToolOptionsWidget->backgroundColorDropper();
}

// Sizes.

void VeskTextToolOptionsBar::populateTextSizeWidget()
{
    // Standard and large sizes may overlap, and the large ones are not in order. std::unique drops
    // only neighbours that are equal, so the list is sorted first.
    QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : kLargeSizes)
        sizes << size;
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    VeskTextSizeComboBox* combo = mUi->mTextSizeComboBox;
    // Each entry shows the size with its suffix and keeps the bare number as data, so 12 is listed
    // as 12pt and found by 12.
    for (int size : std::as_const(sizes))
        combo->addItem(QString::number(size) + QLatin1String(kVeskFontPointSuffix), size);
    // A font set in pixels has a point size of -1; findData then finds nothing and the combo is
    // left without a selection.
    combo->setCurrentIndex(combo->findData(QApplication::font().pointSize()));
}

// Gives the index of a size and adds the size when the list lacks it, so it can rebuild the combo.
// Call it with the combo's signals blocked, since clearing and refilling change the current index.
int VeskTextToolOptionsBar::findTextSizeInWidget(float inPoints)
{
    VeskTextSizeComboBox* combo = mUi->mTextSizeComboBox;
    // The list holds whole points, so 10.5 is looked up as 11.
    const int points = qRound(inPoints);
    const int found = combo->findData(points, Qt::UserRole, Qt::MatchFixedString);
    if (found >= 0)
        return found;
    // If the list has 36 and 48 but not 37, 37 is put with the sizes already there, sorted in
    // between them, and stays in the list from then on.
    QList<int> sizes{points};
    for (int i = 0; i < combo->count(); ++i)
        if (const QVariant data = combo->itemData(i); data.isValid())
            sizes << data.toInt();
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    combo->clear();
    for (int size : std::as_const(sizes))
        combo->addItem(QString::number(size) + QLatin1String(kVeskFontPointSuffix), size);
    return combo->findData(points);
}

// What the controller shows.

void VeskTextToolOptionsBar::setTextFamilyBlockSignals(QString inFamilies)
{
    VeskFontComboBox* combo = mUi->mTextFamilyComboBox;
    // The first family that the combo knows wins, compared without regard to case. If none is
    // known, the selection stays as it was and just a debug line is written.
    for (const QString& family : inFamilies.split(QLatin1Char(','))) {
        const int index = combo->findText(family, Qt::MatchFixedString);
        if (index >= 0) {
            const VXQtSignalBlocker blocker(combo);
            combo->setCurrentIndex(index);
            return;
        }
    }
    qCDebug(lcTextToolBar) << "No such font family";
}

void VeskTextToolOptionsBar::setTextBoldBlockSignals(bool inBold)
{
    const VXQtSignalBlocker blocker(mUi->mTextBold);
    mUi->mTextBold->setChecked(inBold);
}

void VeskTextToolOptionsBar::setTextItalicsBlockSignals(bool inItalic)
{
    const VXQtSignalBlocker blocker(mUi->mTextItalics);
    mUi->mTextItalics->setChecked(inItalic);
}

void VeskTextToolOptionsBar::setTextUnderlineBlockSignals(bool inUnderline)
{
    const VXQtSignalBlocker blocker(mUi->mTextUnderline);
    mUi->mTextUnderline->setChecked(inUnderline);
}

void VeskTextToolOptionsBar::setTextSizeBlockSignals(float inPoints)
{
    // Blocked before the search, because the search itself may clear and refill the combo.
    const VXQtSignalBlocker blocker(mUi->mTextSizeComboBox);
    const int index = findTextSizeInWidget(inPoints);
    if (index >= 0)
        mUi->mTextSizeComboBox->setCurrentIndex(index);
}

void VeskTextToolOptionsBar::setTextColorBlockSignals(QColor inWorkingColor)
{
    const VXQtSignalBlocker blocker(mUi->mTextColorPickerButton);
    // The button takes the working colour here and gives out its display colour in
    // onColorPickerChanged.
    mUi->mTextColorPickerButton->setColor(inWorkingColor);
}

void VeskTextToolOptionsBar::setTextOpacityBlockSignals(int inPercent)
{
    VeskHSliderEditWidget* slider = mUi->mTextToolOptionsWidget->textOpacitySlider();
    const VXQtSignalBlocker blocker(slider);
    slider->setValue(inPercent);
}

// Keeps the buttons exclusive by hand: for left, centre and right the chosen one is checked and
// the other two are cleared, with all three silent throughout.
void VeskTextToolOptionsBar::setTextAlignBlockSignals(EVeskTextToolAlignText inAlignment)
{
    Form& ui = *mUi;
    const VXQtSignalBlocker left(ui.mTextLeftAlign);
    const VXQtSignalBlocker center(ui.mTextCenter);
    const VXQtSignalBlocker right(ui.mTextRightAlign);
    switch (inAlignment) {
    case kTextToolAlignCenter:
    case kTextToolAlignRight:
        ui.mTextLeftAlign->setChecked(false);
        ui.mTextCenter->setChecked(inAlignment == kTextToolAlignCenter);
        ui.mTextRightAlign->setChecked(inAlignment == kTextToolAlignRight);
        break;
    case kTextToolAlignLeft:
        ui.mTextCenter->setChecked(false);
        ui.mTextRightAlign->setChecked(false);
        [[fallthrough]];
    default:
        ui.mTextLeftAlign->setChecked(true);
        break;
    }
}

void VeskTextToolOptionsBar::setIsBackgroundFillEnabledBlockSignals(bool inChecked)
{
    mUi->mTextToolOptionsWidget->setIsBackgroundFillEnabledBlockSignals(inChecked, isTextToolActive(true));
}

void VeskTextToolOptionsBar::setBackgroundColorBlockSignals(QColor inWorkingColor)
{
    mUi->mTextToolOptionsWidget->setBackgroundColorBlockSignals(inWorkingColor);
}

void VeskTextToolOptionsBar::setBackgroundOpacityBlockSignals(int inPercent)
{
    mUi->mTextToolOptionsWidget->setBackgroundOpacityBlockSignals(inPercent);
}

void VeskTextToolOptionsBar::setLineSpacingBlockSignals(double inSpacing)
{
    mUi->mTextToolOptionsWidget->setLineSpacingBlockSignals(inSpacing);
}

void VeskTextToolOptionsBar::setCharacterSpacingBlockSignals(int inSpacing)
{
    mUi->mTextToolOptionsWidget->setCharacterSpacingBlockSignals(inSpacing);
}

// Shows one set of text properties in the controls. They go through setters that block signals, so
// moving the cursor through differently formatted text does not write formatting back into it.
void VeskTextToolOptionsBar::onCurrentTextPropertiesChanged(VXTextToolUiProperties inProperties)
{
    setTextFamilyBlockSignals(inProperties.fontFamily);
    setTextBoldBlockSignals(inProperties.bold);
    setTextUnderlineBlockSignals(inProperties.underline);
    setTextItalicsBlockSignals(inProperties.italic);
    setTextSizeBlockSignals(inProperties.fontSizeOptionBar);
    setTextColorBlockSignals(inProperties.textColor);
    setTextAlignBlockSignals(EVeskTextToolAlignText(inProperties.alignment));
    setTextOpacityBlockSignals(inProperties.textOpacity);
    mUi->mTextToolOptionsWidget->setIsBackgroundFillEnabledBlockSignals(inProperties.backgroundFill,
                                                                        isTextToolActive(true));
    setBackgroundOpacityBlockSignals(inProperties.backgroundOpacity);
    setBackgroundColorBlockSignals(inProperties.backgroundColor);
    setLineSpacingBlockSignals(double(inProperties.lineSpacing));
    setCharacterSpacingBlockSignals(inProperties.characterSpacing);
}

void VeskTextToolOptionsBar::onCurrentTextAlignmentChanged(EVeskTextToolAlignText inAlignment)
{
    setTextAlignBlockSignals(inAlignment);
}

// Both colour dialogs are given the edited text as their parent so that they count as its own: a
// press in a dialog of the edit does not end editing. The widget is also where returnFocus sends
// the keyboard.
void VeskTextToolOptionsBar::setEditingTextWidget(QWidget* inWidget)
{
    mEditingTextWidget = inWidget;
    mUi->mTextColorPickerButton->setParentForDialog(inWidget);
    mUi->mTextToolOptionsWidget->backgroundColorButton()->setParentForDialog(inWidget);
}

void VeskTextToolOptionsBar::textToolStatusChanged()
{
    const bool enabled = isTextToolActive(false);
    Form& ui = *mUi;
    // The element type is spelled out because the controls are pointers to different classes, from
    // which no common type would be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.mTextFamilyComboBox, ui.mTextSizeComboBox, ui.mTextColorPickerButton, ui.mTextBold, ui.mTextItalics,
             ui.mTextUnderline, ui.mOverflowToolButton, ui.mTextLeftAlign, ui.mTextCenter, ui.mTextRightAlign})
        control->setEnabled(enabled);
    // These two stay disabled even when the tool becomes active.
    ui.mDeleteTextButton->setEnabled(false);
    ui.mAddTextButton->setEnabled(false);
    ui.mTextToolOptionsWidget->setWidgetEnabledState(enabled);
}

void VeskTextToolOptionsBar::setBackgroundColorEyeDropperChecked(bool inChecked)
{
    backgroundColorDropper()->setChecked(inChecked);
}

// What the user changes.

void VeskTextToolOptionsBar::onTextBoldClicked()
{
    if (!mController)
        return;
    // The focus is handed back before the controller acts, so the change reaches a text that has
    // been given the keyboard again.
    returnFocus();
    // The click has already toggled the button, so isChecked() is the state the user wants.
    mController->setTextBold(mUi->mTextBold->isChecked());
}

void VeskTextToolOptionsBar::onTextItalicsClicked()
{
    if (!mController)
        return;
    returnFocus();
    mController->setTextItalics(mUi->mTextItalics->isChecked());
}

void VeskTextToolOptionsBar::onTextUnderlinedClicked()
{
    if (!mController)
        return;
    returnFocus();
    mController->setTextUnderline(mUi->mTextUnderline->isChecked());
}

void VeskTextToolOptionsBar::onTextLeftAlignClicked()
{
    if (!mController)
        return;
    // A click on the alignment already in force would uncheck its button; setting all three again
    // keeps one of them checked.
    setTextAlignBlockSignals(kTextToolAlignLeft);
    returnFocus();
    mController->setTextAlign(kTextToolAlignLeft);
}

void VeskTextToolOptionsBar::onTextCenterAlignClicked()
{
    if (!mController)
        return;
    setTextAlignBlockSignals(kTextToolAlignCenter);
    returnFocus();
    mController->setTextAlign(kTextToolAlignCenter);
}

void VeskTextToolOptionsBar::onTextRightAlignClicked()
{
    if (!mController)
        return;
    setTextAlignBlockSignals(kTextToolAlignRight);
    returnFocus();
    mController->setTextAlign(kTextToolAlignRight);
}

void VeskTextToolOptionsBar::onFontFamilyComboBoxChanged(int inIndex)
{
    // The index is -1 when the combo has no selection, and then there is no family to pass on. The
    // text of the entry is the family name.
    if (mController && inIndex >= 0)
        mController->setTextFamily(mUi->mTextFamilyComboBox->itemText(inIndex));
}

void VeskTextToolOptionsBar::onFontPointComboChanged(int inIndex)
{
    if (!mController || inIndex < 0)
        return;
    const QString text = mUi->mTextSizeComboBox->itemText(inIndex);
    // The shortest usable entry is one digit and the two letters of the suffix, three characters
    // in all.
    if (text.size() < 3)
        return;
    // chopped(2) takes off the suffix, so 12pt gives 12. The 2 here and the 3 above follow the
    // length of kVeskFontPointSuffix and have to change with it.
    mController->setTextSize(text.chopped(2).toFloat(), 0);
}

void VeskTextToolOptionsBar::onColorPickerChanged(const QColor&)
{
    // The colour in the signal is not used: the controller is given the button's display colour
    // instead.
    if (mController)
        mController->setTextColor(mUi->mTextColorPickerButton->displayColor());
}

void VeskTextToolOptionsBar::onBackgroundColorPickerChanged(const QColor&)
{
    if (mController)
        mController->setBackgroundColor(mUi->mTextToolOptionsWidget->backgroundColorButton()->displayColor());
}

void VeskTextToolOptionsBar::onTextOpacitySliderChanged(int inValue, ETextToolPropertyChangeState inState)
{
    // The phase goes along with the value so that the receiver can tell the steps of a drag from
    // its end and make one step of undo of them.
    if (mController)
        mController->setTextOpacity(inValue, inState);
}

void VeskTextToolOptionsBar::onBackgroundOpacitySliderChanged(int inValue, ETextToolPropertyChangeState inState)
{
    if (mController)
        mController->setBackgroundOpacity(inValue, inState);
}

void VeskTextToolOptionsBar::onLineSpacingSliderChanged(double inValue, ETextToolPropertyChangeState inState)
{
    if (mController)
        mController->setLineSpacing(inValue, inState);
}

void VeskTextToolOptionsBar::onCharacterSpacingSliderChanged(int inValue, ETextToolPropertyChangeState inState)
{
    if (mController)
        mController->setCharacterSpacing(inValue, inState);
}

void VeskTextToolOptionsBar::onIsBackgroundFillChecked(int inState)
{
    if (mController)
        mController->setIsBackgroundFillChecked(Qt::CheckState(inState) == Qt::Checked);
    // Runs with or without a controller, and after the controller has been told of the new state.
    mUi->mTextToolOptionsWidget->setWidgetEnabledState(true);
}

#include "moc_VeskTextToolOptionsBar.cpp"
