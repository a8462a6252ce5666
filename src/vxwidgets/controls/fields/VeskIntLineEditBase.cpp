/*
 * Converts between text and an int, with the range held by the validator. Setting, stepping and
 * repairing a number go through commit(), which clamps, shows and announces it. Sums are done in
 * 64 bits and then saturated, so extreme ranges and increments do not wrap around.
 */
#include <vxwidgets/controls/fields/VeskIntLineEditBase.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/fields/NumberSupport_p.h>

#include <QIntValidator>

VeskIntLineEditBase::VeskIntLineEditBase(QWidget* inParent)
    : VeskNumberLineEditBase(inParent)
    , mValidator(new QIntValidator(1, 1000, this))
{
    setValidator(mValidator);
    connect(this, &QLineEdit::editingFinished, this, [this] { Q_EMIT valueChanged(value()); });
}

int VeskIntLineEditBase::value() const
{
    return parse(text()).value_or(minimum());
}

void VeskIntLineEditBase::setValue(int inValue)
{
    if (parse(text()) != inValue)
        commit(inValue);
}

void VeskIntLineEditBase::setValueAndBlockSignals(int inValue)
{
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

int VeskIntLineEditBase::minimum() const
{
    return mValidator->bottom();
}

int VeskIntLineEditBase::maximum() const
{
    return mValidator->top();
}

void VeskIntLineEditBase::setMinimum(int inMinimum)
{
    mValidator->setBottom(inMinimum);
}

void VeskIntLineEditBase::setMaximum(int inMaximum)
{
    mValidator->setTop(inMaximum);
}

int VeskIntLineEditBase::keyPressIncrement()
{
    // Widened before subtracting, since the full int range does not fit in an int. From 1 to 1000
    // the factor is limited to 249.
    const qint64 quarterOfRange = std::abs((qint64(maximum()) - minimum()) / 4);
    return NumberSupport::saturated(qint64(accelerationFactor(double(quarterOfRange))) * mKeyPressIncrement);
}

void VeskIntLineEditBase::focusInEvent(QFocusEvent* inEvent)
{
    VeskNumberLineEditBase::focusInEvent(inEvent);
    Q_EMIT focusInSignal();
}

void VeskIntLineEditBase::focusOutEvent(QFocusEvent* inEvent)
{
    VeskNumberLineEditBase::focusOutEvent(inEvent);
    // Sent after the base class has repaired the text, so a listener that reads value() gets a
    // number within the range.
    Q_EMIT focusOutSignal();
}

void VeskIntLineEditBase::step(int inDirection)
{
    // An empty field counts as the minimum: with 1 to 1000, Up shows 2 and Down shows 1.
    setValue(NumberSupport::saturated(value() + qint64(inDirection) * keyPressIncrement()));
}

void VeskIntLineEditBase::repairText()
{
    const QString rejected = text();
    // Unlike the double field, this one does not stay empty: 0 is clamped, which gives 1 in the
    // range 1 to 1000.
    const int fallback = rejected.isEmpty() ? 0 : parse(textBeforeEdit()).value_or(0);
    commit(parse(rejected).value_or(fallback));
    Q_EMIT valueOutOfRange(rejected, minimum(), maximum());
}

QStringList VeskIntLineEditBase::boundTexts() const
{
    return {QString::number(minimum()), QString::number(maximum())};
}

std::optional<int> VeskIntLineEditBase::parse(const QString& inText) const
{
    bool isNumber = false;
    // Plain digits come first because commit() writes them. Saturating turns 3000000000 into the
    // largest int, which can still be clamped instead of being rejected as no number.
    qint64 number = inText.toLongLong(&isNumber);
    // The validator also lets in the locale's own digits and grouping.
    if (!isNumber)
        number = mValidator->locale().toLongLong(inText, &isNumber);
    return isNumber ? std::optional(NumberSupport::saturated(number)) : std::nullopt;
}

void VeskIntLineEditBase::commit(int inValue)
{
    const int accepted = NumberSupport::bounded(inValue, minimum(), maximum());
    showNumber(QString::number(accepted));
    // Announced even if clamping leaves the number as it was: at a maximum of 1000, setValue(5000)
    // reports 1000 again.
    Q_EMIT valueChanged(accepted);
}

#include "moc_VeskIntLineEditBase.cpp"
