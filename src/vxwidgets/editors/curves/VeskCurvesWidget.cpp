/*
 * Builds the curve panel from channel buttons, the editor and the In and Out fields, and carries
 * values between them. A click on a button picks the channel in the editor; typed levels go down
 * to the editor, and levels from the editor come back into the fields with their signals blocked,
 * so that the two do not answer each other. Changed curves go out to the host as copies. The panel
 * also acts as the editor's pane tools, holding back histogram requests while a field has the
 * focus.
 */
#include <vxwidgets/editors/curves/VeskCurvesWidget.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/editors/curves/VeskBezierWidget.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QButtonGroup>

namespace {

constexpr int kFieldMaximum = 255;

Forms::Item sideSpacer()
{
    return Forms::spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

// The form comes first, since all that follows uses its pointers. The ranges are set before
// connecting, so a value adjusted to fit them is not passed to the editor as an edit.
VeskCurvesWidget::VeskCurvesWidget(QWidget* inParent)
    : QWidget(inParent)
    , mUi(std::make_unique<Form>())
{
    buildForm();
    for (VeskIntLineEdit* edit : {mUi->inEdit, mUi->outEdit}) {
        edit->setMinimum(0);
        edit->setMaximum(kFieldMaximum);
    }
    mUi->bezierWidget->setCurvePaneTools(this);
    connectForm(true);
}

// The child widgets are deleted by the base destructor, after mUi is gone. Cutting the signals and
// the pane tools here keeps them from calling back into this object by then.
VeskCurvesWidget::~VeskCurvesWidget()
{
    connectForm(false);
    mUi->bezierWidget->setCurvePaneTools(nullptr);
}

void VeskCurvesWidget::setActiveCurve(VXBezierCurveType inCurveType)
{
    // Ordered by channel number, as the channel is the index.
    VeskButton* buttons[] = {mUi->rgbChannelButton, mUi->redChannelButton, mUi->greenChannelButton,
                             mUi->blueChannelButton};
    // setChecked() does not emit clicked(), so curveTypeChanged() follows a user's click but not
    // this call. A channel out of range leaves the buttons alone, and the editor ignores it too.
    if (inCurveType >= 0 && inCurveType < int(std::size(buttons)))
        buttons[inCurveType]->setChecked(true);
    mUi->bezierWidget->displayCurve(inCurveType);
}

bool VeskCurvesWidget::updateCurve(VXBezierCurveType inCurveType, VXBezierCurve* inCurve)
{
    // A null curve is refused here, because the editor takes a reference.
    return inCurve && mUi->bezierWidget->updateCurve(inCurveType, *inCurve);
}

void VeskCurvesWidget::magicDropperStarted()
{
    mUi->bezierWidget->magicDropperStarted();
}

void VeskCurvesWidget::magicDropperChanging(const QColor& inColor, float inAmount)
{
    mUi->bezierWidget->magicDropperChanging(inColor, inAmount);
}

void VeskCurvesWidget::magicDropperStopped()
{
    mUi->bezierWidget->magicDropperStopped();
}

VeskToolButton* VeskCurvesWidget::getDropButton() const
{
    return mUi->dropButton;
}

// The editor draws the histogram behind its curve, so it is the editor itself that is returned.
VeskBezierWidget* VeskCurvesWidget::getHistogramWidget() const
{
    return mUi->bezierWidget;
}

// Asked by the editor before each request. A refusal leaves the picture marked stale, so a request
// can still follow once the focus has left the fields.
bool VeskCurvesWidget::canUpdateHistograms()
{
    return !mUi->inEdit->hasFocus() && !mUi->outEdit->hasFocus();
}

void VeskCurvesWidget::onChannelButtonClicked()
{
    // Which button was clicked is known only from sender(), so this must run as a slot. Any sender
    // other than the three colour buttons means the composite channel.
    const QObject* button = sender();
    VXBezierCurveType type = kVXBezierCurveComposite;
    if (button == mUi->redChannelButton)
        type = kVXBezierCurveRed;
    else if (button == mUi->greenChannelButton)
        type = kVXBezierCurveGreen;
    else if (button == mUi->blueChannelButton)
        type = kVXBezierCurveBlue;
    // The channel is switched before the signal, so that a listener already finds it on show.
    setActiveCurve(type);
    Q_EMIT curveTypeChanged(type);
}

void VeskCurvesWidget::onCurveChanging(VXBezierCurveType inCurveType, VXBezierCurve& inCurve)
{
    emitCopy(&VeskCurvesWidget::curveChanging, inCurveType, inCurve);
}

void VeskCurvesWidget::onCurveChanged(VXBezierCurveType inCurveType, VXBezierCurve& inCurve)
{
    emitCopy(&VeskCurvesWidget::curveChanged, inCurveType, inCurve);
}

void VeskCurvesWidget::onSetInputValueSlot(int inValueToSet)
{
    // The level comes from the curve. Unblocked, setValue() would report it as typed and send it
    // back to the curve as an edit.
    const VXQtSignalBlocker blocker(mUi->inEdit);
    mUi->inEdit->setValue(inValueToSet);
}

void VeskCurvesWidget::onSetOutputValueSlot(int inValueToSet)
{
    const VXQtSignalBlocker blocker(mUi->outEdit);
    mUi->outEdit->setValue(inValueToSet);
}

void VeskCurvesWidget::onInputEditValueChangedSlot(int inNewValue)
{
    mUi->bezierWidget->inputEditValueChanged(inNewValue);
}

void VeskCurvesWidget::onOutputEditValueChangedSlot(int inNewValue)
{
    mUi->bezierWidget->outputEditValueChanged(inNewValue);
}

void VeskCurvesWidget::onInputEditFocusSlot()
{
    mUi->bezierWidget->onInputEditFocus();
}

void VeskCurvesWidget::onInputEditFocusOutSlot()
{
    // Return takes the focus away before the field reports the number, so the number goes first: the completion
    // then carries it, and the report that follows is a repeat, which the curve drops.
    mUi->bezierWidget->inputEditValueChanged(mUi->inEdit->value());
    mUi->bezierWidget->onInputEditFocusOut();
}

void VeskCurvesWidget::onNewHistogramAvailable(VXBezierCurveType inCurveType)
{
    mUi->bezierWidget->onNewHistogramAvailable(inCurveType);
}

void VeskCurvesWidget::buildForm()
{
    using namespace Forms;
    // The declarative tree below creates the widgets and stores them in mUi; the settings after it
    // rely on those pointers.
    setDefaultName(this, "VeskCurvesWidget");
    resize(256, 290);
    setWindowTitle(tr("Curves"));

    Form& ui = *mUi;
    // clang-format off
    Column{name("verticalLayout_4"), margins(0),
        make(ui.channelWidget, "channelWidget").containing(Row{name("horizontalLayout_2"), margins(0),
            sideSpacer(),
            make(ui.dropButton, "dropButton"),
            make(ui.rgbChannelButton, "rgbChannelButton", tr("All")),
            make(ui.redChannelButton, "redChannelButton", tr("Red")),
            make(ui.greenChannelButton, "greenChannelButton", tr("Green")),
            make(ui.blueChannelButton, "blueChannelButton", tr("Blue")),
            sideSpacer(),
        }),
        make(ui.widget, "widget").containing(Row{name("horizontalLayout_3"), margins(0),
            sideSpacer().stretched(100),
            make(ui.widget2, "widget2").containing(Column{name("verticalLayout"), margins(0),
                make(ui.curvesWidget, "curvesWidget").containing(Row{name("horizontalLayout_4"), margins(0),
                    make(ui.curvesLeftSideWidget, "curvesLeftSideWidget").containing(
                        Column{name("verticalLayout_3"), margins(0)}),
                    make(ui.curvesRightSideWidget, "curvesRightSideWidget").containing(
                        Column{name("verticalLayout_2"), margins(0), make(ui.bezierWidget, "bezierWidget")}),
                }),
                make(ui.curvesLabels, "curvesLabels").containing(Row{name("horizontalLayout"), margins(0),
                    make(ui.inLabel, "inLabel", tr("In")),
                    make(ui.inEdit, "inEdit"),
                    sideSpacer(),
                    make(ui.outLabel, "outLabel", tr("Out")),
                    make(ui.outEdit, "outEdit"),
                }),
            }),
            sideSpacer().stretched(100),
        }),
    }.attachTo(this);
    // clang-format on

    ui.channelWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Tinted by the style, like the other tool icons, so that it reads in every theme.
    ui.dropButton->initOnOffStyle(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/BWTBT.png")),
                                  VeskIconPalette::IconTintingOnAlternateOffForeground);
    ui.dropButton->setFixedSize(32, 32);
    ui.dropButton->setIconSize(QSize(24, 24));
    ui.dropButton->setToolTip(tr("Adjust the brightness of the area"));
    ui.dropButton->setText(tr("..."));

    // A button group is exclusive by default: checking one channel unchecks the one before, which
    // setActiveCurve() relies on.
    ui.channelButtonGroup = new QButtonGroup(this);
    ui.channelButtonGroup->setObjectName(QStringLiteral("channelButtonGroup"));
    for (VeskButton* button : {ui.rgbChannelButton, ui.redChannelButton, ui.greenChannelButton, ui.blueChannelButton}) {
        button->setCheckable(true);
        button->setMinimumSize(0, 20);
        ui.channelButtonGroup->addButton(button);
    }
    // Marks the button only; the editor shows no curve until setActiveCurve() or updateCurve() is
    // called.
    ui.rgbChannelButton->setChecked(true);

    ui.curvesWidget->setMinimumSize(0, 220);
    ui.curvesLeftSideWidget->setMinimumSize(0, 220);
    // The width matches the editor's kCurveSize of 210, so that the square is not cut off at the
    // sides.
    ui.curvesRightSideWidget->setMinimumSize(210, 220);
    ui.bezierWidget->setMinimumSize(0, 210);

    for (VeskLabel* label : {ui.inLabel, ui.outLabel}) {
        label->setMinimumSize(0, 22);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (VeskIntLineEdit* edit : {ui.inEdit, ui.outEdit}) {
        edit->setMaximumWidth(40);
        // The Tab key does not reach the fields, so tabbing through the window does not hold up
        // the histograms.
        edit->setFocusPolicy(Qt::ClickFocus);
    }
    ui.inEdit->setAutoFillBackground(false);
}

// One list serves for connecting and disconnecting, so the two cannot drift apart: a link added
// here is also undone in the destructor.
void VeskCurvesWidget::connectForm(bool inConnect)
{
    const Form& ui = *mUi;
    // Generic, because the senders and signals differ in type from call to call.
    const auto link = [inConnect](const auto* inSender, auto inSignal, auto* inReceiver, auto inSlot) {
        if (inConnect)
            connect(inSender, inSignal, inReceiver, inSlot);
        else
            disconnect(inSender, inSignal, inReceiver, inSlot);
    };
    for (VeskButton* button : {ui.rgbChannelButton, ui.redChannelButton, ui.greenChannelButton, ui.blueChannelButton})
        link(button, &QAbstractButton::clicked, this, &VeskCurvesWidget::onChannelButtonClicked);
    link(ui.bezierWidget, &VeskBezierWidget::curveChanging, this, &VeskCurvesWidget::onCurveChanging);
    link(ui.bezierWidget, &VeskBezierWidget::curveChanged, this, &VeskCurvesWidget::onCurveChanged);
    link(ui.bezierWidget, &VeskBezierWidget::setInputValueSignal, this, &VeskCurvesWidget::onSetInputValueSlot);
    link(ui.bezierWidget, &VeskBezierWidget::setOutputValueSignal, this, &VeskCurvesWidget::onSetOutputValueSlot);
    link(ui.inEdit, &VeskIntLineEditBase::valueChanged, this, &VeskCurvesWidget::onInputEditValueChangedSlot);
    link(ui.outEdit, &VeskIntLineEditBase::valueChanged, this, &VeskCurvesWidget::onOutputEditValueChangedSlot);
    link(ui.inEdit, &VeskIntLineEditBase::focusInSignal, this, &VeskCurvesWidget::onInputEditFocusSlot);
    link(ui.inEdit, &VeskIntLineEditBase::focusOutSignal, this, &VeskCurvesWidget::onInputEditFocusOutSlot);
}

// The editor hands out a reference to a curve that it goes on changing, while the panel's signals
// carry a pointer; a copy for each signal keeps later steps from altering what a listener was
// given. The signal is a parameter, so that both kinds of change share this code.
void VeskCurvesWidget::emitCopy(void (VeskCurvesWidget::*inSignal)(VXBezierCurveType, VXBezierCurve*),
                                VXBezierCurveType inCurveType, VXBezierCurve& inCurve)
{
    // Made with the size and number of slots that the editor works on, then overwritten with the
    // curve's content.
    auto* copy =
        new VXBezierCurve(kVXBezierCurveComposite, VeskBezierWidget::kCurveSize, VeskBezierWidget::kMaxControlPoints);
    *copy = inCurve;
    Q_EMIT(this->*inSignal)(inCurveType, copy);
    // Gives up this function's reference once the listeners have returned. One that keeps the
    // curve, or receives the signal queued, needs a reference or copy of its own.
    copy->Release();
}

#include "moc_VeskCurvesWidget.cpp"
