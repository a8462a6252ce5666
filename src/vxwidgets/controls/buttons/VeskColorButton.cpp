/*
 * Paints a flat swatch in place of the usual tool button, with a fill chosen by the button's
 * state.
 */
#include <vxwidgets/controls/buttons/VeskColorButton.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QPainter>

VeskColorButton::VeskColorButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void VeskColorButton::setCheckedColor(const QColor& inColor)
{
    mCheckedColor = inColor;
    // Setting red as the checked colour first makes both red; setting blue as the unchecked one
    // afterwards leaves the checked one red.
    if (!mUncheckedColor.isValid())
        mUncheckedColor = inColor;
}

void VeskColorButton::setUncheckedColor(const QColor& inColor)
{
    mUncheckedColor = inColor;
    if (!mCheckedColor.isValid())
        mCheckedColor = inColor;
}

void VeskColorButton::paintEvent(QPaintEvent*)
{
    VeskStyleOptionToolButton option;
    initStyleOption(&option);
    const QColor themeColor = VeskStyleTheme::instance().toolButtonIconBackgroundBrush(&option).color();

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // Disabled is tested before checked, so a disabled button has no frame even when it is
    // checked.
    if (!option.state.testFlag(QStyle::State_Enabled)) {
        painter.setBrush(mDisabledColor.isValid() ? mDisabledColor : themeColor);
    } else if (option.state.testFlag(QStyle::State_On)) {
        painter.setPen(themeColor);
        painter.setBrush(mCheckedColor);
    } else {
        painter.setBrush(mUncheckedColor);
    }
    // The half-pixel inset keeps the one-pixel frame inside: a 20 pixel side runs from 0.5 to
    // 19.5.
    painter.drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
}

#include "moc_VeskColorButton.cpp"
