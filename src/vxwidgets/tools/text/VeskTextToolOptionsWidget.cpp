/*
 * Lays out the rows for spacing, opacity and background fill, and turns what their sliders report
 * into signals that pair a value with a phase of the edit. A slider signal goes through a private
 * slot, which picks the phase and emits. In the other direction the BlockSignals setters push
 * values into the controls without reporting them back, so a caller can mirror the current text
 * here without starting an edit. The line spacing row has its phase worked out from a remembered
 * one, while the other sliders take theirs from which signal fired. The form has to be built
 * before anything else is used, and the connections are made last and cut first.
 */
#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskColorPickerButton.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>
#include <vxwidgets/tools/text/VeskTextToolOptionsWidget.h>

#include <QLineEdit>

// Ascending steps for the line spacing slider: 0.025 apart from 0.1 to 1.0, then about a quarter
// apart up to 10. That is 37 entries and then 36, so 1.0 at index 36 is the exact middle of the
// table. If an entry is removed and the 73 stays, the array ends in 0.0, and std::size would still
// count that entry.
const double VeskTextToolOptionsWidget::kLineSpacingSliderPercentValues[73] = {
    0.1,   0.125, 0.15,  0.175, 0.2,   0.225, 0.25,  0.275, 0.3,   0.325, 0.35,  0.375, 0.4,   0.425, 0.45,
    0.475, 0.5,   0.525, 0.55,  0.575, 0.6,   0.625, 0.65,  0.675, 0.7,   0.725, 0.75,  0.775, 0.8,   0.825,
    0.85,  0.875, 0.9,   0.925, 0.95,  0.975, 1.0,   1.225, 1.5,   1.75,  2,     2.225, 2.5,   2.75,  3,
    3.225, 3.5,   3.75,  4,     4.225, 4.5,   4.75,  5,     5.225, 5.5,   5.75,  6,     6.225, 6.5,   6.75,
    7,     7.225, 7.5,   7.75,  8,     8.225, 8.5,   8.75,  9,     9.225, 9.5,   9.75,  10};

namespace {

// Entries such as 0.125 need three decimals, so four can show each step of the table exactly.
constexpr int kLineSpacingDecimals = 4;

} // namespace

// Raw pointers to the controls, null until buildForm() fills them. The form does not own them:
// they are children in the widget tree and are deleted with it.
struct VeskTextToolOptionsWidget::Form
{
    QWidget* rowA = nullptr;
    VeskSteppedHSliderDoubleEditWidget* mLineSpacingSlider = nullptr;
    QWidget* rowB = nullptr;
    VeskHSliderEditWidget* mCharacterSpacingSlider = nullptr;
    QWidget* rowC = nullptr;
    VeskHSliderEditWidget* mTextOpacitySlider = nullptr;
    QWidget* rowD = nullptr;
    VeskCheckBox* mIsBackgroundFillEnabledCheckbox = nullptr;
    VeskDropperToolButton* mBackgroundColorDropper = nullptr;
    VeskColorPickerButton* mBackgroundColorButton = nullptr;
    QWidget* rowE = nullptr;
    VeskHSliderEditWidget* mBackgroundOpacitySlider = nullptr;
};

// The order matters. buildForm() comes first because each later step dereferences a pointer it
// fills, and setupConnections() comes last so that the starting colour, steps and value are not
// emitted as edits.
VeskTextToolOptionsWidget::VeskTextToolOptionsWidget(QWidget* inParent)
    : QWidget(inParent)
    , mUi(std::make_unique<Form>())
{
    buildForm();
    mUi->mBackgroundColorButton->setColor(Qt::white);
    // Their fields take typed numbers while text is edited.
    for (QWidget* row : std::initializer_list<QWidget*>{mUi->mCharacterSpacingSlider, mUi->mTextOpacitySlider,
                                                        mUi->mBackgroundOpacitySlider, mUi->mLineSpacingSlider})
        if (auto* field = row->findChild<QLineEdit*>())
            field->setProperty(kVeskOwnsTextToolKeyboardInput, true);
    // The steps go in before the starting value, so that 1.0 is set on a slider that already has
    // its table. 1.0 is itself an entry.
    mUi->mLineSpacingSlider->setSteppedValues(kLineSpacingSliderPercentValues,
                                              int(std::size(kLineSpacingSliderPercentValues)), kLineSpacingDecimals);
    mUi->mLineSpacingSlider->setValueAndBlockSignals(1.0);
    setupConnections();
}

// Members are destroyed before the QWidget base deletes the children, so a slot that ran during
// that deletion would read mUi after it is gone.
VeskTextToolOptionsWidget::~VeskTextToolOptionsWidget()
{
    // The rows outlive the form's pointers while QWidget deletes them, and may still report.
    teardownConnections();
}

// Creates the rows from top to bottom and stores each control in mUi. The names given here are
// what findChild() would look for, so renaming one can break a lookup or a style rule elsewhere.
void VeskTextToolOptionsWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskTextToolOptionsWidget");
    resize(538, 181);
    setWindowTitle(QString());

    Form& ui = *mUi;
    // clang-format off
    Column{name("verticalLayout"),
        make(ui.rowA, "rowA").containing(Row{name("horizontalLayout"), margins(0),
            make(ui.mLineSpacingSlider, "mLineSpacingSlider"),
        }),
        make(ui.rowB, "rowB").containing(Row{name("horizontalLayout_4"), margins(0),
            make(ui.mCharacterSpacingSlider, "mCharacterSpacingSlider"),
        }),
        make(ui.rowC, "rowC").containing(Row{name("horizontalLayout_5"), margins(0),
            make(ui.mTextOpacitySlider, "mTextOpacitySlider"),
        }),
        make(ui.rowD, "rowD").containing(Row{name("horizontalLayout_2"), spacing(0), margins(0),
            make(ui.mIsBackgroundFillEnabledCheckbox, "mIsBackgroundFillEnabledCheckbox", tr("Color Fill")),
            make(ui.mBackgroundColorDropper, "mBackgroundColorDropper"),
            make(ui.mBackgroundColorButton, "mBackgroundColorButton"),
        }),
        make(ui.rowE, "rowE").containing(Row{name("horizontalLayout_3"), spacing(0), margins(0),
            make(ui.mBackgroundOpacitySlider, "mBackgroundOpacitySlider"),
        }),
    }.attachTo(this);
    // clang-format on

    ui.mLineSpacingSlider->setMinimumWidth(154);
    ui.mLineSpacingSlider->setLabelText(tr("Line Spacing"));
    ui.mCharacterSpacingSlider->setMinimumWidth(154);
    // Negative values tighten the text. The press handler relies on this lower bound, since the
    // value it sends must lie outside the range.
    ui.mCharacterSpacingSlider->setMinimum(-40);
    ui.mCharacterSpacingSlider->setMaximum(400);
    ui.mCharacterSpacingSlider->setLabelText(tr("Character Spacing"));
    ui.mTextOpacitySlider->setMinimumWidth(154);
    ui.mTextOpacitySlider->setLabelText(tr("Text Opacity"));
    // The fixed vertical policy keeps the fill row at its hinted height, so spare height goes to
    // the other rows.
    ui.rowD->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui.mIsBackgroundFillEnabledCheckbox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    ui.mIsBackgroundFillEnabledCheckbox->setMinimumHeight(22);
    ui.mBackgroundColorDropper->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui.mBackgroundColorDropper->setMinimumSize(0, 0);
    ui.mBackgroundColorButton->setFixedSize(30, 20);
    ui.mBackgroundOpacitySlider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui.mBackgroundOpacitySlider->setMinimumWidth(154);
    ui.mBackgroundOpacitySlider->setLabelText(tr("Background Opacity"));
}

// Links the sliders to the private slots and keeps each connection handle for
// teardownConnections(). The fill check box, the colour button and the dropper are not connected
// here; code that needs their signals reaches them through the accessors.
void VeskTextToolOptionsWidget::setupConnections()
{
    // Without this, a second call would connect each slot twice and every edit would be emitted
    // twice.
    teardownConnections();
    Form& ui = *mUi;
    auto add = [this](QMetaObject::Connection inConnection) { mConnections << inConnection; };

    add(connect(ui.mTextOpacitySlider, &VeskHSliderEditWidget::sliderPressed, this,
                &VeskTextToolOptionsWidget::onTextOpacitySliderPressed));
    add(connect(ui.mTextOpacitySlider, &VeskHSliderEditWidget::valueChanging, this,
                &VeskTextToolOptionsWidget::onTextOpacitySliderChanging));
    add(connect(ui.mTextOpacitySlider, &VeskHSliderEditWidget::valueChanged, this,
                &VeskTextToolOptionsWidget::onTextOpacitySliderChanged));
    add(connect(ui.mTextOpacitySlider, &VeskHSliderEditWidget::sliderReleased, this,
                &VeskTextToolOptionsWidget::onTextOpacitySliderReleased));
    add(connect(ui.mTextOpacitySlider, &VeskHSliderEditWidget::labelDoubleClicked, this,
                &VeskTextToolOptionsWidget::onTextOpacityLevelLabelDoubleClicked));

    add(connect(ui.mBackgroundOpacitySlider, &VeskHSliderEditWidget::sliderPressed, this,
                &VeskTextToolOptionsWidget::onBackgroundOpacitySliderPressed));
    add(connect(ui.mBackgroundOpacitySlider, &VeskHSliderEditWidget::valueChanging, this,
                &VeskTextToolOptionsWidget::onBackgroundOpacitySliderChanging));
    add(connect(ui.mBackgroundOpacitySlider, &VeskHSliderEditWidget::valueChanged, this,
                &VeskTextToolOptionsWidget::onBackgroundOpacitySliderChanged));
    add(connect(ui.mBackgroundOpacitySlider, &VeskHSliderEditWidget::sliderReleased, this,
                &VeskTextToolOptionsWidget::onBackgroundOpacitySliderReleased));
    add(connect(ui.mBackgroundOpacitySlider, &VeskHSliderEditWidget::labelDoubleClicked, this,
                &VeskTextToolOptionsWidget::onBGOpacityLevelLabelDoubleClicked));

    // No press signal is connected for this row, unlike the other sliders. The start of an edit is
    // instead inferred in onLineSpacingSliderChanging().
    add(connect(ui.mLineSpacingSlider, &VeskSteppedHSliderDoubleEditWidget::valueChanging, this,
                &VeskTextToolOptionsWidget::onLineSpacingSliderChanging));
    add(connect(ui.mLineSpacingSlider, &VeskSteppedHSliderDoubleEditWidget::valueChanged, this,
                &VeskTextToolOptionsWidget::onLineSpacingSliderChanged));
    add(connect(ui.mLineSpacingSlider, &VeskSteppedHSliderDoubleEditWidget::labelDoubleClicked, this,
                &VeskTextToolOptionsWidget::onLineSpacingLevelLabelDoubleClicked));
    // A drag released on the step where it began reports no change, so the release itself must end it. The check
    // waits until the row has reported whatever the release changed.
    add(connect(ui.mLineSpacingSlider->slider(), &QAbstractSlider::sliderReleased, this,
                &VeskTextToolOptionsWidget::endLineSpacingAfterRelease, Qt::QueuedConnection));

    add(connect(ui.mCharacterSpacingSlider, &VeskHSliderEditWidget::sliderPressed, this,
                &VeskTextToolOptionsWidget::onCharacterSpacingSliderPressed));
    add(connect(ui.mCharacterSpacingSlider, &VeskHSliderEditWidget::valueChanging, this,
                &VeskTextToolOptionsWidget::onCharacterSpacingSliderChanging));
    add(connect(ui.mCharacterSpacingSlider, &VeskHSliderEditWidget::valueChanged, this,
                &VeskTextToolOptionsWidget::onCharacterSpacingSliderChanged));
    add(connect(ui.mCharacterSpacingSlider, &VeskHSliderEditWidget::sliderReleased, this,
                &VeskTextToolOptionsWidget::onCharacterSpacingSliderReleased));
    add(connect(ui.mCharacterSpacingSlider, &VeskHSliderEditWidget::labelDoubleClicked, this,
                &VeskTextToolOptionsWidget::onCharacterSpacingLabelDoubleClicked));
}

void VeskTextToolOptionsWidget::teardownConnections()
{
    // as_const keeps the range-for from detaching a shared Qt list. Only the connections stored by
    // setupConnections() are cut, so those made by other code to the same sliders stay.
    for (const QMetaObject::Connection& connection : std::as_const(mConnections))
        disconnect(connection);
    // Dropping the handles lets teardown run again without effect, as it does on the first
    // setupConnections() call, when the list is still empty.
    mConnections.clear();
}

// The press opens an edit before any new value exists, so it sends a fixed -1 and not the slider's
// current opacity. A receiver must not apply the value that comes with this begin.
void VeskTextToolOptionsWidget::onTextOpacitySliderPressed()
{
    Q_EMIT onTextOpacityChanged(-1, kTextToolPropertyChangeBegin);
}

void VeskTextToolOptionsWidget::onTextOpacitySliderChanged(int inValue)
{
    Q_EMIT onTextOpacityChanged(inValue, kTextToolPropertyChangeEnd);
}

void VeskTextToolOptionsWidget::onTextOpacitySliderChanging(int inValue)
{
    Q_EMIT onTextOpacityChanged(inValue, kTextToolPropertyChanging);
}

void VeskTextToolOptionsWidget::onTextOpacitySliderReleased()
{
    Q_EMIT onTextOpacityChanged(mUi->mTextOpacitySlider->slider()->sliderPosition(), kTextToolPropertyChangeBegin);
}

// Unlike the other resets, this one sends a single immediate change. setValue() is not blocked, so
// anything the row emits while it moves passes through the slots above before the immediate change
// goes out.
void VeskTextToolOptionsWidget::onTextOpacityLevelLabelDoubleClicked()
{
    mUi->mTextOpacitySlider->setValue(mDefaultTextOpacity);
    Q_EMIT onTextOpacityChanged(mDefaultTextOpacity, kTextToolPropertyChangeImmediate);
}

void VeskTextToolOptionsWidget::onBackgroundOpacitySliderPressed()
{
    Q_EMIT onBackgroundOpacityChanged(-1, kTextToolPropertyChangeBegin);
}

void VeskTextToolOptionsWidget::onBackgroundOpacitySliderChanged(int inValue)
{
    Q_EMIT onBackgroundOpacityChanged(inValue, kTextToolPropertyChangeEnd);
}

void VeskTextToolOptionsWidget::onBackgroundOpacitySliderChanging(int inValue)
{
    Q_EMIT onBackgroundOpacityChanged(inValue, kTextToolPropertyChanging);
}

void VeskTextToolOptionsWidget::onBackgroundOpacitySliderReleased()
{
    Q_EMIT onBackgroundOpacityChanged(mUi->mBackgroundOpacitySlider->slider()->sliderPosition(),
                                      kTextToolPropertyChangeBegin);
}

// The row is set silently, so listeners get just the two signals below and nothing from the
// slider's own movement.
void VeskTextToolOptionsWidget::onBGOpacityLevelLabelDoubleClicked()
{
    // A begin, then the end, as the spacing rows reset: a change that opened and never ended would join the next.
    mUi->mBackgroundOpacitySlider->setValueAndBlockSignals(mDefaultBackgroundOpacity);
    Q_EMIT onBackgroundOpacityChanged(mDefaultBackgroundOpacity, kTextToolPropertyChangeBegin);
    Q_EMIT onBackgroundOpacityChanged(mDefaultBackgroundOpacity, kTextToolPropertyChangeEnd);
}

// The phase is stored before the signal goes out, so the check queued by a release finds the edit
// already closed and does not send a second end.
void VeskTextToolOptionsWidget::onLineSpacingSliderChanged(double inValue)
{
    mLineSpacingPhase = kTextToolPropertyChangeEnd;
    Q_EMIT onLineSpacingChanged(inValue, kTextToolPropertyChangeEnd);
}

// The first movement after an end opens a new edit, and later ones continue it. If the row reports
// 1.225 and then 1.5, listeners get begin with 1.225 and changing with 1.5, and the final change
// then ends it. The begin therefore carries a real value here, unlike the press of the other
// sliders.
void VeskTextToolOptionsWidget::onLineSpacingSliderChanging(double inValue)
{
    mLineSpacingPhase =
        mLineSpacingPhase == kTextToolPropertyChangeEnd ? kTextToolPropertyChangeBegin : kTextToolPropertyChanging;
    Q_EMIT onLineSpacingChanged(inValue, ETextToolPropertyChangeState(mLineSpacingPhase));
}

// Runs from the event loop after the release. If the drag went from 1.0 to 1.225 and back, the
// phase is still changing and no final change was reported, so this sends the end with 1.0. If an
// end was already sent, it does nothing.
void VeskTextToolOptionsWidget::endLineSpacingAfterRelease()
{
    if (mLineSpacingPhase == kTextToolPropertyChangeEnd)
        return;
    mLineSpacingPhase = kTextToolPropertyChangeEnd;
    Q_EMIT onLineSpacingChanged(mUi->mLineSpacingSlider->value(), kTextToolPropertyChangeEnd);
}

void VeskTextToolOptionsWidget::onLineSpacingLevelLabelDoubleClicked()
{
    mUi->mLineSpacingSlider->setValueAndBlockSignals(mDefaultLineSpacing);
    // Marking the edit closed makes the next movement start with a begin, and stops a release
    // check still in the queue from adding another end after this pair.
    mLineSpacingPhase = kTextToolPropertyChangeEnd;
    Q_EMIT onLineSpacingChanged(mDefaultLineSpacing, kTextToolPropertyChangeBegin);
    Q_EMIT onLineSpacingChanged(mDefaultLineSpacing, kTextToolPropertyChangeEnd);
}

// -1000 lies below the slider's minimum of -40, so it cannot be mistaken for a spacing the user
// chose. As with opacity, the value of this begin is not one to apply.
void VeskTextToolOptionsWidget::onCharacterSpacingSliderPressed()
{
    Q_EMIT onCharacterSpacingChanged(-1000, kTextToolPropertyChangeBegin);
}

void VeskTextToolOptionsWidget::onCharacterSpacingSliderChanged(int inValue)
{
    Q_EMIT onCharacterSpacingChanged(inValue, kTextToolPropertyChangeEnd);
}

void VeskTextToolOptionsWidget::onCharacterSpacingSliderChanging(int inValue)
{
    Q_EMIT onCharacterSpacingChanged(inValue, kTextToolPropertyChanging);
}

void VeskTextToolOptionsWidget::onCharacterSpacingSliderReleased()
{
    Q_EMIT onCharacterSpacingChanged(mUi->mCharacterSpacingSlider->slider()->sliderPosition(),
                                     kTextToolPropertyChangeBegin);
}

// The silent set and the begin and end pair make the reset one complete edit, even though no drag
// took place.
void VeskTextToolOptionsWidget::onCharacterSpacingLabelDoubleClicked()
{
    mUi->mCharacterSpacingSlider->setValueAndBlockSignals(mDefaultCharacterSpacing);
    Q_EMIT onCharacterSpacingChanged(mDefaultCharacterSpacing, kTextToolPropertyChangeBegin);
    Q_EMIT onCharacterSpacingChanged(mDefaultCharacterSpacing, kTextToolPropertyChangeEnd);
}

// Leaves mLineSpacingPhase alone, so a value pushed in during a drag does not close the edit that
// is open.
void VeskTextToolOptionsWidget::setLineSpacingBlockSignals(double inSpacing)
{
    mUi->mLineSpacingSlider->setValueAndBlockSignals(inSpacing);
}

void VeskTextToolOptionsWidget::setCharacterSpacingBlockSignals(int inSpacing)
{
    mUi->mCharacterSpacingSlider->setValueAndBlockSignals(inSpacing);
}

void VeskTextToolOptionsWidget::setBackgroundOpacityBlockSignals(int inPercent)
{
    mUi->mBackgroundOpacitySlider->setValueAndBlockSignals(inPercent);
}

void VeskTextToolOptionsWidget::setBackgroundColorBlockSignals(const QColor& inWorkingColor)
{
    // The setter used here has no silent form, so the button's signals are blocked until the
    // function returns. This silences every listener of the button, including those connected by
    // other code.
    const VXQtSignalBlocker blocker(mUi->mBackgroundColorButton);
    mUi->mBackgroundColorButton->setColor(inWorkingColor);
}

// Sets the tick and then refreshes what depends on it. With inChecked true and inEnabled false the
// box shows a tick, yet it and the background controls are all disabled.
void VeskTextToolOptionsWidget::setIsBackgroundFillEnabledBlockSignals(bool inChecked, bool inEnabled)
{
    {
        // The inner scope ends the blocking before the enabled states change, so only the tick is
        // silent.
        const VXQtSignalBlocker blocker(mUi->mIsBackgroundFillEnabledCheckbox);
        mUi->mIsBackgroundFillEnabledCheckbox->setChecked(inChecked);
    }
    setWidgetEnabledState(inEnabled);
}

// Reads the check box, so the tick must be up to date before the call. Enabled with no tick leaves
// text opacity and the check box usable but the colour button, background opacity and dropper
// disabled; with a tick all five are enabled. The spacing rows are not touched. A tick made by the
// user does not lead here by itself, so whoever handles it has to call this.
void VeskTextToolOptionsWidget::setWidgetEnabledState(bool inEnabled)
{
    Form& ui = *mUi;
    ui.mTextOpacitySlider->setEnabled(inEnabled);
    ui.mIsBackgroundFillEnabledCheckbox->setEnabled(inEnabled);
    const bool background = inEnabled && ui.mIsBackgroundFillEnabledCheckbox->isChecked();
    ui.mBackgroundColorButton->setEnabled(background);
    ui.mBackgroundOpacitySlider->setEnabled(background);
    ui.mBackgroundColorDropper->setEnabled(background);
}

// This and the accessors below hand out controls that stay owned by this widget, so the pointers
// must not be deleted or kept beyond its lifetime.
VeskSteppedHSliderDoubleEditWidget* VeskTextToolOptionsWidget::lineSpacingSlider() const
{
    return mUi->mLineSpacingSlider;
}

VeskHSliderEditWidget* VeskTextToolOptionsWidget::characterSpacingSlider() const
{
    return mUi->mCharacterSpacingSlider;
}

VeskHSliderEditWidget* VeskTextToolOptionsWidget::textOpacitySlider() const
{
    return mUi->mTextOpacitySlider;
}

// Ticks are not relayed by a signal of this widget in setupConnections(), so a listener connects
// to the box itself.
VeskCheckBox* VeskTextToolOptionsWidget::isBackgroundColorFillEnabledCheckbox() const
{
    return mUi->mIsBackgroundFillEnabledCheckbox;
}

VeskDropperToolButton* VeskTextToolOptionsWidget::backgroundColorDropper() const
{
    return mUi->mBackgroundColorDropper;
}

VeskColorPickerButton* VeskTextToolOptionsWidget::backgroundColorButton() const
{
    return mUi->mBackgroundColorButton;
}

// Changes made through this pointer are not blocked and can be emitted as user edits;
// setBackgroundOpacityBlockSignals() is the quiet way.
VeskHSliderEditWidget* VeskTextToolOptionsWidget::backgroundOpacitySlider() const
{
    return mUi->mBackgroundOpacitySlider;
}

#include "moc_VeskTextToolOptionsWidget.cpp"
