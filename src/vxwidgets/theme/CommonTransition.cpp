/*
 * Gives widgets a drop shadow and animates their window opacity. A fade returns at once and runs
 * on from the event loop.
 */
#include <vxwidgets/theme/CommonTransition.h>

#include <QGraphicsDropShadowEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace {

constexpr QColor kShadowColor(25, 25, 25);
constexpr qreal kShadowBlurRadius = 16.0;
constexpr QPointF kShadowOffset(0.0, 1.0);

void fade(QWidget* inWidget, int inDurationMs, qreal inFrom, qreal inTo)
{
    // The widget is the animation's parent, so a widget destroyed during a fade takes the
    // animation with it. Otherwise the animation deletes itself when it stops.
    auto* animation = new QPropertyAnimation(inWidget, "windowOpacity", inWidget);
    animation->setDuration(inDurationMs);
    animation->setStartValue(inFrom);
    animation->setEndValue(inTo);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void CommonTransition::addDropShadow(QWidget* inWidget)
{
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setColor(kShadowColor);
    shadow->setBlurRadius(kShadowBlurRadius);
    shadow->setOffset(kShadowOffset);
    // The widget takes ownership of the effect, which is why each call makes a new one.
    inWidget->setGraphicsEffect(shadow);
}

void CommonTransition::fadeIn(QWidget* inWidget, int inDurationMs)
{
    fade(inWidget, inDurationMs, 0.0, 1.0);
}

void CommonTransition::fadeOut(QWidget* inWidget, int inDurationMs)
{
    fade(inWidget, inDurationMs, 1.0, 0.0);
}
