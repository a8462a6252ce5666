#pragma once

#include <vxwidgets/controls/fields/VeskLineEditBase.h>

#include <QElapsedTimer>

/// What the integer and the decimal field share: Up and Down step the number, faster the longer they are held, and
/// Return commits it by giving up the focus. Forms use VeskIntLineEdit or VeskDoubleLineEdit.
class VXWIDGETS_EXPORT VeskNumberLineEditBase : public VeskLineEditBase
{
    Q_OBJECT

public:
    void increment() { step(1); }
    void decrement() { step(-1); }

    /// Steps grow from the first of these calls to the second. They are for an owner that receives the keys itself.
    void startKeyPressElapsedTimer();
    void stopKeyPressElapsedTimer() { mKeyHeld.invalidate(); }

protected:
    explicit VeskNumberLineEditBase(QWidget* inParent);

    /// Whether a key has been held for a second or more.
    bool isAccelerating() const;
    /// How many increments one step takes at the moment: at least one, and otherwise no more than inLimit.
    double accelerationFactor(double inLimit) const;

    void showNumber(const QString& inText);
    /// What the field showed before the user began to change it.
    QString textBeforeEdit() const { return mTextBeforeEdit; }

    void keyPressEvent(QKeyEvent* inEvent) override;
    void keyReleaseEvent(QKeyEvent* inEvent) override;
    void focusInEvent(QFocusEvent* inEvent) override;
    void focusOutEvent(QFocusEvent* inEvent) override;

private:
    virtual void step(int inDirection) = 0;
    /// Replaces a text that the validator does not accept with a number that it does.
    virtual void repairText() = 0;

    qint64 halfSecondsHeld() const;
    bool holdsForeignNotation() const;

    QElapsedTimer mKeyHeld;
    QString mTextBeforeEdit;
};
