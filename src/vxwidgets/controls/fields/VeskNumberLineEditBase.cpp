#include <vxwidgets/controls/fields/VeskNumberLineEditBase.h>

#include <vxwidgets/controls/fields/NumberSupport_p.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

using NumberSupport::stepDirection;

VeskNumberLineEditBase::VeskNumberLineEditBase(QWidget* inParent)
    : VeskLineEditBase(inParent)
{
    setSelectAllOnFocus(true);
    connect(this, &QLineEdit::returnPressed, this, &QWidget::clearFocus);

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
