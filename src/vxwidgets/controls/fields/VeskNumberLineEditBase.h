#pragma once

#include <vxwidgets/controls/fields/VeskLineEditBase.h>

#include <QElapsedTimer>

#include <limits>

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

    /// The room of the font that the field was given, whichever size its number is drawn in.
    QSize sizeHint() const override;

    /// The largest size, from the field's own font down to the small font, in which both ends of its range and the
    /// number that it shows fit its present width.
    double fittingPointSize() const;
    /// Keeps the number at this size or smaller, so that fields side by side can show their digits in one size. The
    /// field never goes below the small font for it.
    void setLargestPointSize(double inPointSize);
    /// The width in which each of these numbers fits at the smallest size that the field draws numbers in, as clear
    /// of its edge on the left as right alignment leaves it on the right.
    int widthShowing(const QStringList& inTexts) const;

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
    void changeEvent(QEvent* inEvent) override;
    void resizeEvent(QResizeEvent* inEvent) override;

private:
    virtual void step(int inDirection) = 0;
    /// Replaces a text that the validator does not accept with a number that it does.
    virtual void repairText() = 0;
    /// The two ends of the range, written as the field writes a number.
    virtual QStringList boundTexts() const = 0;

    qint64 halfSecondsHeld() const;
    double smallestPointSize() const;
    bool holdsForeignNotation() const;

    /// A field whose width is bounded, as in the strips of option bars, can be too narrow for a long number in its
    /// font. Rather than run the digits into the field's edge, or scroll the first of them out of sight, the field
    /// draws such a number a little smaller, down to the small font, and goes back to its own font when it can.
    void fitNumber();
    double fittedPointSize(const QStringList& inTexts) const;
    bool fitsTheLine(const QFont& inFont, const QString& inText) const;

    QElapsedTimer mKeyHeld;
    QString mTextBeforeEdit;
    /// The font that the field was given, as against the one that it draws a long number in.
    QFont mGivenFont;
    double mLargestPointSize = std::numeric_limits<double>::infinity();
    bool mIsFitting = false;
};
