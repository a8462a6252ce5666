#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/dialogs/common/VeskKeyEventFilter.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

/// Notes what reaches each handler, and which presses count as the first of Alt or Space.
class Recorder : public VeskKeyEventFilter
{
public:
    using VeskKeyEventFilter::VeskKeyEventFilter;

    QStringList log;

protected:
    void enterEvent(QEvent*) override { log << "enter"; }
    void leaveEvent(QEvent*) override { log << "leave"; }
    void keyPressEvent(QKeyEvent* inEvent) override
    {
        log << QStringLiteral("press %1%2%3")
                   .arg(inEvent->text(), isAltKey(inEvent) ? " alt" : "", isSpaceKey(inEvent) ? " space" : "");
    }
    void keyReleaseEvent(QKeyEvent* inEvent) override { log << "release " + inEvent->text(); }
};

void sendKey(QWidget* inWidget, QEvent::Type inType, Qt::Key inKey, const QString& inText, bool inRepeat,
             Qt::KeyboardModifiers inModifiers = {})
{
    QKeyEvent event(inType, inKey, inModifiers, inText, inRepeat);
    QCoreApplication::sendEvent(inWidget, &event);
}

class VeskKeyEventFilterTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void seesEverythingAndTakesNothing()
    {
        QLineEdit edit;
        auto* recorder = new Recorder(&edit);
        QCOMPARE(recorder->widget(), &edit);
        QVERIFY(Test::showAndActivate(edit));
        recorder->log.clear();

        QTest::keyClick(&edit, Qt::Key_A, {}, 0);
        sendKey(&edit, QEvent::KeyPress, Qt::Key_B, "b", true);
        Test::sendEnter(&edit);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), edit.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(&edit, &press);
        edit.repaint();
        Test::sendLeave(&edit);
        QCOMPARE(edit.text(), "ab");
        QCOMPARE(recorder->log, (QStringList{"press a", "release a", "press b", "enter", "leave"}));
    }

    void recognisesOnlyTheFirstPressOfAltAndSpace()
    {
        QWidget widget;
        auto* recorder = new Recorder(&widget);
        sendKey(&widget, QEvent::KeyPress, Qt::Key_Alt, "alt", false, Qt::AltModifier);
        sendKey(&widget, QEvent::KeyPress, Qt::Key_Alt, "alt", true, Qt::AltModifier);
        sendKey(&widget, QEvent::KeyPress, Qt::Key_X, "x", false, Qt::AltModifier);
        sendKey(&widget, QEvent::KeyPress, Qt::Key_Space, "space", false);
        sendKey(&widget, QEvent::KeyPress, Qt::Key_Space, "space", true);
        QCOMPARE(recorder->log,
                 (QStringList{"press alt alt", "press alt", "press x", "press space space", "press space"}));
    }

    void goesWithItsWidgetOrAlone()
    {
        auto* widget = new QWidget;
        QPointer recorder = new Recorder(widget);
        delete widget;
        QVERIFY(!recorder);

        QWidget kept;
        auto* early = new Recorder(&kept);
        delete early;
        sendKey(&kept, QEvent::KeyPress, Qt::Key_A, "a", false);
    }
};

} // namespace

VX_TEST_SUITE(VeskKeyEventFilterTest)
#include "VeskKeyEventFilterTest.moc"
