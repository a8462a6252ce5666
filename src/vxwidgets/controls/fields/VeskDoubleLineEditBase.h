#pragma once

#include <vxwidgets/controls/fields/VeskNumberLineEditBase.h>

#include <optional>

class QDoubleValidator;

/// A field for one number in the user's notation, at first from 1 to 100 with two decimals. A number outside the range
/// can be typed, and is clamped when the focus leaves. It sets no font, which suits composites; forms use
/// VeskDoubleLineEdit.
class VXWIDGETS_EXPORT VeskDoubleLineEditBase : public VeskNumberLineEditBase
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)

public:
    explicit VeskDoubleLineEditBase(QWidget* inParent = nullptr);

    /// The number as it is shown; zero while the text is no number.
    double value() const;
    void setValueAndBlockSignals(double inValue);

    double minimum() const;
    double maximum() const;
    int decimals() const;

    void setKeyPressIncrement(double inIncrement) { mKeyPressIncrement = inIncrement; }

    /// A number as the field shows it: cut to its decimals, without trailing zeros.
    QString written(double inValue) const;

public Q_SLOTS:
    /// Surplus decimals are cut off, not rounded, and trailing zeros are left out.
    void setValue(double inValue);
    /// A change of range leaves the text as it is.
    void setMinimum(double inMinimum);
    void setMaximum(double inMaximum);
    /// Also makes one unit of the last decimal the key-press increment.
    void setDecimals(int inDecimals);

Q_SIGNALS:
    /// The value was set or stepped, or the user has finished editing it.
    void valueChanged(double newDoubleValue);
    /// The user has typed something that would be accepted as it stands.
    void valueChanging(double newDoubleValue);
    /// Follows the valueChanged() that replaced a text which the field could not accept.
    void valueOutOfRange(QString textValue, double minimum, double maximum, int decimals);

protected:
    /// The size of the next step, acceleration included.
    virtual double keyPressIncrement();

    void keyPressEvent(QKeyEvent* inEvent) override;

private:
    void step(int inDirection) override;
    void repairText() override;
    QStringList boundTexts() const override;

    void onEditingText(const QString& inNewText);
    std::optional<double> parse(const QString& inText) const;
    void commit(double inValue);

    QDoubleValidator* mValidator;
    double mKeyPressIncrement = 0.01;
};
