#include <vxwidgets/controls/fields/VeskNumberLineEditBase.h>

#include <vxwidgets/controls/fields/NumberSupport_p.h>

#include <vxwidgets/theme/VeskFont.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>

using NumberSupport::stepDirection;

namespace {

/// QLineEdit's own room beside its text margins, and what it keeps after the text: a column for the cursor, and one
/// more by which it sets right-aligned text in.
constexpr int kLineEditOwnMargin = 2;
constexpr int kAfterText = 2;
/// The sizes that a long number steps down through, in points.
constexpr double kFittingStep = 0.5;

/// The width of line that a number needs. Before the text QLineEdit keeps nothing: a number that filled the line would
/// stand at its left end, closer to the field's edge than every number stands to the right one. So a number needs as
/// much room before it as right alignment leaves after it.
int lineWidthFor(const QFontMetricsF& inMetrics, const QString& inText)
{
    return qRound(inMetrics.horizontalAdvance(inText)) + 2 * kAfterText;
}

} // namespace

VeskNumberLineEditBase::VeskNumberLineEditBase(QWidget* inParent)
    : VeskLineEditBase(inParent)
{
    setSelectAllOnFocus(true);
    connect(this, &QLineEdit::returnPressed, this, &QWidget::clearFocus);

    mGivenFont = font();
    connect(this, &QLineEdit::textChanged, this, &VeskNumberLineEditBase::fitNumber);

    // The release of a key that is let go in another application never arrives here.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState inState) {
        if (inState != Qt::ApplicationActive)
            stopKeyPressElapsedTimer();
    });
}

void VeskNumberLineEditBase::startKeyPressElapsedTimer()
{
    if (!mKeyHeld.isValid())
        mKeyHeld.start();
}

qint64 VeskNumberLineEditBase::halfSecondsHeld() const
{
    return mKeyHeld.isValid() ? mKeyHeld.elapsed() / 500 : 0;
}

bool VeskNumberLineEditBase::isAccelerating() const
{
    return halfSecondsHeld() >= 2;
}

double VeskNumberLineEditBase::accelerationFactor(double inLimit) const
{
    return isAccelerating() ? NumberSupport::bounded(2.0 * double(halfSecondsHeld()), 1.0, inLimit) : 1.0;
}

void VeskNumberLineEditBase::showNumber(const QString& inText)
{
    mTextBeforeEdit = inText;
    setText(inText);
}

void VeskNumberLineEditBase::keyPressEvent(QKeyEvent* inEvent)
{
    if (const int direction = stepDirection(*inEvent); direction != 0 && !isReadOnly()) {
        startKeyPressElapsedTimer();
        step(direction);
        return;
    }

    // QLineEdit keeps returnPressed() back while the number is out of range, which would leave it standing.
    if ((inEvent->key() == Qt::Key_Return || inEvent->key() == Qt::Key_Enter) && !hasAcceptableInput())
        clearFocus();
    else
        VeskLineEditBase::keyPressEvent(inEvent);
}

void VeskNumberLineEditBase::keyReleaseEvent(QKeyEvent* inEvent)
{
    // A held key repeats as pairs of release and press.
    if (stepDirection(*inEvent) != 0 && !inEvent->isAutoRepeat())
        stopKeyPressElapsedTimer();
    VeskLineEditBase::keyReleaseEvent(inEvent);
}

void VeskNumberLineEditBase::focusInEvent(QFocusEvent* inEvent)
{
    mTextBeforeEdit = text();
    VeskLineEditBase::focusInEvent(inEvent);
}

void VeskNumberLineEditBase::focusOutEvent(QFocusEvent* inEvent)
{
    stopKeyPressElapsedTimer();
    if (holdsForeignNotation())
        setText(mTextBeforeEdit);
    VeskLineEditBase::focusOutEvent(inEvent);
    if (!hasAcceptableInput())
        repairText();
}

QSize VeskNumberLineEditBase::sizeHint() const
{
    // The width follows the font that the host chose, so that a number drawn smaller does not narrow the field.
    return QFontMetrics(mGivenFont).tightBoundingRect(QStringLiteral("99999.9")).size();
}

void VeskNumberLineEditBase::changeEvent(QEvent* inEvent)
{
    if (inEvent->type() == QEvent::FontChange && !mIsFitting) {
        mGivenFont = font();
        fitNumber();
    }
    VeskLineEditBase::changeEvent(inEvent);
}

void VeskNumberLineEditBase::resizeEvent(QResizeEvent* inEvent)
{
    VeskLineEditBase::resizeEvent(inEvent);
    fitNumber();
}

double VeskNumberLineEditBase::fittingPointSize() const
{
    return fittedPointSize(boundTexts() << text());
}

void VeskNumberLineEditBase::setLargestPointSize(double inPointSize)
{
    if (inPointSize == mLargestPointSize)
        return;
    mLargestPointSize = inPointSize;
    fitNumber();
}

bool VeskNumberLineEditBase::fitsTheLine(const QFont& inFont, const QString& inText) const
{
    const int line = contentsRect().marginsRemoved(textMargins()).width() - 2 * kLineEditOwnMargin;
    return lineWidthFor(QFontMetricsF(inFont), inText) <= line;
}

double VeskNumberLineEditBase::smallestPointSize() const
{
    return std::min(mGivenFont.pointSizeF(), double(VeskFont::smallFontSize()));
}

int VeskNumberLineEditBase::widthShowing(const QStringList& inTexts) const
{
    // At the smallest size, below which the field never draws a number: fitting finds the size from there up.
    QFont smallest = mGivenFont;
    smallest.setPointSizeF(smallestPointSize());
    const QFontMetricsF metrics(smallest);
    const QMargins margins = contentsMargins() + textMargins();
    int widest = 0;
    for (const QString& text : inTexts)
        widest = std::max(widest, lineWidthFor(metrics, text));
    return widest + 2 * kLineEditOwnMargin + margins.left() + margins.right();
}

double VeskNumberLineEditBase::fittedPointSize(const QStringList& inTexts) const
{
    const double smallest = smallestPointSize();
    QFont fitted = mGivenFont;
    const auto fitsAll = [&] {
        return std::ranges::all_of(inTexts, [&](const QString& inText) { return fitsTheLine(fitted, inText); });
    };
    while (!fitsAll() && fitted.pointSizeF() - kFittingStep >= smallest)
        fitted.setPointSizeF(fitted.pointSizeF() - kFittingStep);
    return fitted.pointSizeF();
}

void VeskNumberLineEditBase::fitNumber()
{
    if (mIsFitting || mGivenFont.pointSizeF() <= 0)
        return;
    const double smallest = smallestPointSize();
    QFont fitted = mGivenFont;
    fitted.setPointSizeF(std::max(std::min(fittedPointSize({text()}), mLargestPointSize), smallest));
    if (fitted == font())
        return;
    const QScopedValueRollback fitting(mIsFitting, true);
    setFont(fitted);
}

bool VeskNumberLineEditBase::holdsForeignNotation() const
{
    // Qt's validators drop a group separator that is out of place. That is right once a digit of "1,200" has been
    // deleted, but would make 725 of a pasted "7,25".
    const QLocale notation = validator() ? validator()->locale() : locale();
    bool isNumber = false;
    notation.toDouble(text(), &isNumber);
    return !isNumber && text().count(notation.groupSeparator()) > mTextBeforeEdit.count(notation.groupSeparator());
}

#include "moc_VeskNumberLineEditBase.cpp"
