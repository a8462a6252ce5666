#pragma once

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

/// A checkable swatch, framed while it is checked, for choosing among a few given colours. To let the user pick any
/// colour, choose VeskColorPickerButton.
class VXWIDGETS_EXPORT VeskColorButton : public VeskToolButton
{
    Q_OBJECT
    Q_PROPERTY(QColor checkedColor READ checkedColor WRITE setCheckedColor)
    Q_PROPERTY(QColor uncheckedColor READ uncheckedColor WRITE setUncheckedColor)

public:
    explicit VeskColorButton(QWidget* inParent = nullptr);

    /// The first of these two colours to be set serves for both. No setter repaints: call update() on a shown button.
    QColor checkedColor() const { return mCheckedColor; }
    void setCheckedColor(const QColor& inColor);
    QColor uncheckedColor() const { return mUncheckedColor; }
    void setUncheckedColor(const QColor& inColor);

    /// While it is invalid, the theme's colour stands in.
    QColor disabledColor() const { return mDisabledColor; }
    void setDisabledColor(const QColor& inColor) { mDisabledColor = inColor; }

protected:
    void paintEvent(QPaintEvent* inEvent) override;

private:
    QColor mCheckedColor;
    QColor mUncheckedColor;
    QColor mDisabledColor;
};
