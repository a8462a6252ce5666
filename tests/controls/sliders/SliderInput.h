#pragma once

#include <support/Input.h>
#include <support/SignalLog.h>

#include <vxwidgets/controls/sliders/VeskSliderBase.h>

#include <QLineEdit>
#include <QStyle>
#include <QTest>

namespace Test {

/// Where the centre of a handle is when it stands for a value.
inline QPoint pointOf(const VeskSliderBase* inSlider, int inValue)
{
    const QRect handle = inSlider->handleRect();
    const int offset =
        QStyle::sliderPositionFromValue(inSlider->minimum(), inSlider->maximum(), inValue,
                                        inSlider->width() - handle.width(), inSlider->invertedAppearance());
    return {offset + handle.center().x() - handle.left(), handle.center().y()};
}

/// Presses at the first value, moves through the others and releases at the last.
inline void dragThrough(VeskSliderBase* ioSlider, const QList<int>& inValues)
{
    QTest::mousePress(ioSlider, Qt::LeftButton, {}, pointOf(ioSlider, inValues.first()));
    for (const int value : inValues.mid(1))
        moveMouse(ioSlider, pointOf(ioSlider, value), Qt::LeftButton);
    QTest::mouseRelease(ioSlider, Qt::LeftButton, {}, pointOf(ioSlider, inValues.last()));
}

/// The four events that a window system sends; Qt Test's own double click is the third alone.
inline void doubleClickAt(VeskSliderBase* ioSlider, int inValue)
{
    const QPoint point = pointOf(ioSlider, inValue);
    QTest::mouseClick(ioSlider, Qt::LeftButton, {}, point);
    QTest::mouseDClick(ioSlider, Qt::LeftButton, {}, point);
    QTest::mouseRelease(ioSlider, Qt::LeftButton, {}, point);
}

/// Types over the text of a composite's field, and leaves it uncommitted.
inline QLineEdit* typeInto(QWidget& ioComposite, const QString& inText)
{
    auto* field = ioComposite.findChild<QLineEdit*>();
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, inText);
    return field;
}

inline void enterInto(QWidget& ioComposite, const QString& inText)
{
    QTest::keyClick(typeInto(ioComposite, inText), Qt::Key_Return);
}

/// Logs whichever of the usual signals a composite has.
class SliderLog : public SignalLog
{
public:
    template <typename Composite>
    explicit SliderLog(const Composite& inComposite)
    {
        watch(&inComposite, &Composite::valueChanged, "changed");
        if constexpr (requires { &Composite::valueChanging; })
            watch(&inComposite, &Composite::valueChanging, "changing");
        if constexpr (requires { &Composite::sliderMoved; })
            watch(&inComposite, &Composite::sliderMoved, "moved");
        if constexpr (requires { &Composite::didStep; })
            watch(&inComposite, &Composite::didStep, "stepped");
        if constexpr (requires { &Composite::labelDoubleClicked; })
            watch(&inComposite, &Composite::labelDoubleClicked, "reset");
        if constexpr (requires { &Composite::sliderPressed; }) {
            watch(&inComposite, &Composite::sliderPressed, "pressed");
            watch(&inComposite, &Composite::sliderReleased, "released");
        }
    }
};

} // namespace Test
