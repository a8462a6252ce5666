/*
 * Converts between text and a double in the notation of the validator's locale; the validator also
 * holds the range and the decimals. Setting, stepping and repairing a number all go through
 * commit(), which clamps, cuts, shows and announces it. Typing does not: it is only reported while
 * the text is acceptable or empty, and is put right when the focus leaves.
 */
#include <vxwidgets/controls/fields/VeskDoubleLineEditBase.h>

#include <vxcore/platform/VXQtLocale.h>
#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/fields/NumberSupport_p.h>

#include <QDoubleValidator>

namespace {

/// Hundredths would take too long to get anywhere, however they are multiplied.
constexpr double kLeastAcceleratedIncrement = 0.1;

} // namespace

VeskDoubleLineEditBase::VeskDoubleLineEditBase(QWidget* inParent)
    : VeskNumberLineEditBase(inParent)
    , mValidator(new QDoubleValidator(1, 100, 2, this))
{
    mValidator->setNotation(QDoubleValidator::StandardNotation);
    mValidator->setLocale(VXQtLocale());
    setValidator(mValidator);
    connect(this, &QLineEdit::editingFinished, this, [this] { Q_EMIT valueChanged(value()); });
    // textEdited() stays quiet when setText() changes the text, so commit() causes no
    // valueChanging().
    connect(this, &QLineEdit::textEdited, this, &VeskDoubleLineEditBase::onEditingText);
}

double VeskDoubleLineEditBase::value() const
{
    return parse(text()).value_or(0);
}

void VeskDoubleLineEditBase::setValue(double inValue)
{
    // An empty field parses to no value, which differs from every number. Setting 0 there
    // therefore still commits, although value() already returns 0.
    if (!std::isnan(inValue) && parse(text()) != inValue)
        commit(inValue);
}

void VeskDoubleLineEditBase::setValueAndBlockSignals(double inValue)
{
    const VXQtSignalBlocker blocker(this);
    setValue(inValue);
}

double VeskDoubleLineEditBase::minimum() const
{
    return mValidator->bottom();
}

double VeskDoubleLineEditBase::maximum() const
{
    return mValidator->top();
}

int VeskDoubleLineEditBase::decimals() const
{
    return mValidator->decimals();
}

void VeskDoubleLineEditBase::setMinimum(double inMinimum)
{
    mValidator->setBottom(inMinimum);
}

void VeskDoubleLineEditBase::setMaximum(double inMaximum)
{
    mValidator->setTop(inMaximum);
}

void VeskDoubleLineEditBase::setDecimals(int inDecimals)
{
    mValidator->setDecimals(inDecimals);
    // Three decimals give 0.001. This replaces an earlier setKeyPressIncrement(), so a custom
    // increment has to be set after the decimals.
    mKeyPressIncrement = std::pow(10, -inDecimals);
}

double VeskDoubleLineEditBase::keyPressIncrement()
{
    if (!isAccelerating())
        return mKeyPressIncrement;
    // The quarter limits the factor, not the step. In the range 1 to 100 the factor stops at
    // 24.75; after 1.5 seconds it is 6, which makes steps of 0.6 from an increment of 0.01.
    const double quarterOfRange = std::abs(maximum() - minimum()) / 4;
    return accelerationFactor(quarterOfRange) * std::max(mKeyPressIncrement, kLeastAcceleratedIncrement);
}

void VeskDoubleLineEditBase::keyPressEvent(QKeyEvent* inEvent)
{
    if (decimals() != 0 || inEvent->key() != Qt::Key_Period)
        VeskNumberLineEditBase::keyPressEvent(inEvent);
}

void VeskDoubleLineEditBase::step(int inDirection)
{
    // An empty field counts as 0, so in the range 1 to 100 the first step in either direction
    // shows 1.
    setValue(value() + inDirection * keyPressIncrement());
}

void VeskDoubleLineEditBase::repairText()
{
    // An empty field is how a form says that there is no value.
    const QString rejected = text();
    if (rejected.isEmpty())
        return;
    // A number out of range is clamped, 250 to 100. Text that is no number gives way to the text
    // from before the edit or, failing that, to 0, which commit() also clamps.
    commit(parse(rejected).value_or(parse(textBeforeEdit()).value_or(0)));
    Q_EMIT valueOutOfRange(rejected, minimum(), maximum(), decimals());
}

void VeskDoubleLineEditBase::onEditingText(const QString& inNewText)
{
    if (inNewText.isEmpty())
        Q_EMIT valueChanging(minimum());
    else if (hasAcceptableInput())
        Q_EMIT valueChanging(value());
}

std::optional<double> VeskDoubleLineEditBase::parse(const QString& inText) const
{
    bool isNumber = false;
    const double number = mValidator->locale().toDouble(inText, &isNumber);
    // Infinity and NaN count as no number, so value() never returns them.
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString VeskDoubleLineEditBase::written(double inValue) const
{
    const double shown = NumberSupport::cutToDecimals(inValue, decimals());
    // The 'f' format avoids exponents, which the validator's standard notation does not accept.
    return mValidator->locale().toString(shown, 'f', QLocale::FloatingPointShortest);
}

QStringList VeskDoubleLineEditBase::boundTexts() const
{
    return {written(minimum()), written(maximum())};
}

void VeskDoubleLineEditBase::commit(double inValue)
{
    const double accepted = NumberSupport::bounded(inValue, minimum(), maximum());
    // With two decimals and a minimum of 0.005, a value of 0 is clamped to 0.005 and cut back to
    // 0. The text then stays as it was and no signal goes out.
    QString digits = written(accepted);

    // Cutting can carry a value past a bound that has more decimals than the field.
    if (int cursor = 0; mValidator->validate(digits, cursor) != QValidator::Acceptable)
        return;
    showNumber(digits);
    Q_EMIT valueChanged(accepted);
}

#include "moc_VeskDoubleLineEditBase.cpp"
