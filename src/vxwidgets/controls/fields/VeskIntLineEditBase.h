#pragma once

#include <vxwidgets/controls/fields/VeskNumberLineEditBase.h>

#include <optional>

class QIntValidator;

/// A field for one whole number, at first from 1 to 1000. A number outside the range can be typed, and is clamped when
/// the focus leaves. It sets no font, which suits composites; forms use VeskIntLineEdit.
class VXWIDGETS_EXPORT VeskIntLineEditBase : public VeskNumberLineEditBase
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit VeskIntLineEditBase(QWidget* inParent = nullptr);

    /// The minimum while the text is no number.
    int value() const;
    void setValueAndBlockSignals(int inValue);

    int minimum() const;
    int maximum() const;

    void setKeyPressIncrement(int inIncrement) { mKeyPressIncrement = inIncrement; }

public Q_SLOTS:
    void setValue(int inValue);
    /// A change of range leaves the text as it is.
    void setMinimum(int inMinimum);
    void setMaximum(int inMaximum);

Q_SIGNALS:
    /// The value was set or stepped, or the user has finished editing it.
    void valueChanged(int newIntValue);
    /// Follows the valueChanged() that replaced a text which the field could not accept.
    void valueOutOfRange(QString textValue, int minimum, int maximum);
    void focusInSignal();
    void focusOutSignal();

protected:
    /// The size of the next step, acceleration included.
    virtual int keyPressIncrement();

    void focusInEvent(QFocusEvent* inEvent) override;
    void focusOutEvent(QFocusEvent* inEvent) override;

private:
    void step(int inDirection) override;
    void repairText() override;
    QStringList boundTexts() const override;

    std::optional<int> parse(const QString& inText) const;
    void commit(int inValue);

    QIntValidator* mValidator;
    int mKeyPressIncrement = 1;
};
