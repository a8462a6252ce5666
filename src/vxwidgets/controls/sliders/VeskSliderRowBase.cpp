#include <vxwidgets/controls/sliders/VeskSliderRowBase.h>

#include <vxwidgets/controls/fields/NumberSupport_p.h>
#include <vxwidgets/controls/fields/VeskDoubleLineEditBase.h>
#include <vxwidgets/controls/fields/VeskIntLineEditBase.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskSliderGradientFactory.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QCoreApplication>

namespace {

constexpr std::chrono::milliseconds kKeyRepeatWindow(250);
constexpr int kTopRowHeight = 20;
constexpr int kSliderHeight = 16;

/// The decimal form centres its number in the field, where the integer form sets it on the field's bottom edge, so
/// that in the small font of both the decimals would stand higher than the integers of a neighbouring row. A top
/// margin lowers the centred text onto the same line, and a bottom margin as far below the field keeps its height; the
/// sums are the line edit's own.
void lowerOntoTheBottomLine(QLineEdit& ioField)
{
    if (!(ioField.alignment() & Qt::AlignVCenter))
        return;
    constexpr int kVerticalMargin = 1;
    const int height = ioField.height();
    const int textHeight = ioField.fontMetrics().height();
    const int bottomAligned = height - textHeight - kVerticalMargin;
    const int centred = (height - textHeight + 1) / 2;
    const int margin = std::max(bottomAligned - centred, 0);
    if (ioField.textMargins().top() != margin)
        ioField.setTextMargins(0, margin, 0, -margin);
}

/// Positive when the wheel, or the fingers, move away from the user.
int verticalTravel(const QWheelEvent& inWheel)
{
    const int travel = (inWheel.pixelDelta().isNull() ? inWheel.angleDelta() : inWheel.pixelDelta()).y();
    return inWheel.inverted() ? -travel : travel;
}

} // namespace

VeskSliderRowBase::VeskSliderRowBase(VeskIntLineEditBase* inField, QWidget* inParent)
    : QWidget(inParent)
    , mField(inField)
{
    using namespace Forms;
    setDefaultName(this, "VeskHSliderEditWidget");
    setWindowTitle(QCoreApplication::translate("VeskHSliderEditWidget", "VeskHSliderEditWidget"));
    resize(224, 43);
    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make<QWidget>("widget").containing(Row{name("horizontalLayout"), store(mTopRow), margins(0), spacing(2),
            make(mLabel, "mLabel", QCoreApplication::translate("VeskHSliderEditWidget", "Label")),
            spacer(40, kTopRowHeight, QSizePolicy::Expanding, QSizePolicy::Minimum).stretched(1),
            mField,
            make(mValueLabel, "mValueLabel", QStringLiteral("0:0:0")),
        }),
        make(mHSlider, "mHSlider"),
    }.attachTo(this);
    // clang-format on

    mField->setObjectName("mIntLineEdit");
    mField->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    mValueLabel->hide();
    setUpControls();
}

VeskSliderRowBase::VeskSliderRowBase(VeskDoubleLineEditBase* inField, QWidget* inParent)
    : QWidget(inParent)
    , mField(inField)
{
    using namespace Forms;
    setDefaultName(this, "VeskHSliderDoubleEditWidget");
    setWindowTitle(QCoreApplication::translate("VeskHSliderDoubleEditWidget", "VeskHSliderDoubleEditWidget"));
    resize(239, 43);
    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make<QWidget>("widget").containing(Row{name("horizontalLayout"), store(mTopRow), margins(0), spacing(2),
            make(mLabel, "mLabel", QCoreApplication::translate("VeskHSliderDoubleEditWidget", "Label")),
            Item(mField).stretched(100),
        }),
        make(mHSlider, "mHSlider"),
    }.attachTo(this);
    // clang-format on

    mTopRow->parentWidget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // As tall as the integer form, so that rows of both kinds line up.
    mTopRow->addStrut(kTopRowHeight);
    mLabel->setMinimumWidth(80);
    mField->setObjectName("mDoubleLineEdit");
    mField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setUpControls();
}

void VeskSliderRowBase::setUpControls()
{
    // Given more height, the top row would take it and leave its label far above the slider.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mLabel->setElideMode(Qt::ElideRight);
    // With WheelFocus, scrolling through a panel would focus and step every field that passes under the pointer.
    mField->setFocusPolicy(Qt::StrongFocus);
    mField->installEventFilter(this);
    mHSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The decimal form too: at the style's own height its slider would stand lower and its row taller than a whole
    // row beside it, and a panel that mixes the two would lose its even steps.
    mHSlider->setFixedHeight(kSliderHeight);
    mHSlider->setFocusPolicy(Qt::ClickFocus);
    mHSlider->installEventFilter(this);

    mKeyRepeatTimer.setSingleShot(true);
    connect(&mKeyRepeatTimer, &QTimer::timeout, this, &VeskSliderRowBase::stopKeyPressElapsedTimer);
}

QString VeskSliderRowBase::labelText() const
{
    return mLabel->text();
}

void VeskSliderRowBase::setLabelText(const QString& inText)
{
    mLabel->setText(inText);
}

QString VeskSliderRowBase::labelObjectName() const
{
    return mLabel->objectName();
}

void VeskSliderRowBase::setLabelObjectName(const QString& inName)
{
    mLabel->setObjectName(inName);
}

void VeskSliderRowBase::addLeftWidget(QWidget* inWidget)
{
    const int spacerIndex = mTopRow->indexOf(mField) - 1;
    mTopRow->insertWidget(spacerIndex, inWidget);
}

void VeskSliderRowBase::setGradientColors(const QGradientStops& inStops)
{
    mHSlider->setGradientColors(inStops);
}

void VeskSliderRowBase::setGradientColors(const QColor& inFrom, const QColor& inTo)
{
    setGradientColors(VeskSliderGradientFactory::createGradientStops(inFrom, inTo));
}

void VeskSliderRowBase::setGradientColors(const QJsonArray& inColors)
{
    setGradientColors(VeskSliderGradientFactory::createGradientStops(inColors));
}

void VeskSliderRowBase::setGradientColors(bool inShown)
{
    setGradientColors(inShown ? VeskSliderGradientFactory::defaultGradientStops() : QGradientStops());
}

void VeskSliderRowBase::startKeyPressElapsedTimer()
{
    mField->startKeyPressElapsedTimer();
    mKeyRepeatTimer.start(kKeyRepeatWindow);
}

void VeskSliderRowBase::stopKeyPressElapsedTimer()
{
    if (!mKeyRepeatTimer.isActive())
        mField->stopKeyPressElapsedTimer();
}

void VeskSliderRowBase::setTabFocus()
{
    mHSlider->setFocus(Qt::TabFocusReason);
}

void VeskSliderRowBase::increment()
{
    mField->increment();
}

void VeskSliderRowBase::decrement()
{
    mField->decrement();
}

void VeskSliderRowBase::step(int inDirection)
{
    if (inDirection > 0)
        increment();
    else if (inDirection < 0)
        decrement();
}

std::function<void(int)> VeskSliderRowBase::sliderPlacer() const
{
    return std::bind_front(&VeskHSliderBase::setValueAndBlockSignals, mHSlider);
}

void VeskSliderRowBase::polishRequestEvent(QEvent*)
{
    mField->setFont(VeskFont::smallFont());
    lowerOntoTheBottomLine(*mField);
}

bool VeskSliderRowBase::event(QEvent* inEvent)
{
    if (inEvent->type() == QEvent::PolishRequest)
        polishRequestEvent(inEvent);
    return QWidget::event(inEvent);
}

bool VeskSliderRowBase::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched == mField && inEvent->type() == QEvent::Resize)
        lowerOntoTheBottomLine(*mField);
    if ((inWatched == mHSlider && filterSliderEvent(*inEvent)) || (inWatched == mField && filterFieldEvent(*inEvent))) {
        inEvent->accept();
        return true;
    }
    return QWidget::eventFilter(inWatched, inEvent);
}

bool VeskSliderRowBase::filterSliderEvent(const QEvent& inEvent)
{
    const auto direction = [&] { return NumberSupport::stepDirection(static_cast<const QKeyEvent&>(inEvent)); };
    if (inEvent.type() == QEvent::KeyPress && direction() != 0 && mHSlider->hasFocus()) {
        startKeyPressElapsedTimer();
        step(direction());
        return true;
    }
    if ((inEvent.type() == QEvent::KeyRelease && direction() != 0) || inEvent.type() == QEvent::FocusOut)
        stopKeyPressElapsedTimer();
    return false;
}

bool VeskSliderRowBase::filterFieldEvent(const QEvent& inEvent)
{
    if (inEvent.type() != QEvent::Wheel || !mField->hasFocus())
        return false;
    step(verticalTravel(static_cast<const QWheelEvent&>(inEvent)));
    return true;
}

#include "moc_VeskSliderRowBase.cpp"
