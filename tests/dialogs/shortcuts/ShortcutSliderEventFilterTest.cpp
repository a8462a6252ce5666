/*
 * Tests an event filter that, while enabled, turns arrow keys and wheel turns sent to a window
 * into steps of a slider. Each test starts with a new window that owns a counting slider and a
 * shortcut on E, and with a filter made from those two, which does nothing until it is enabled.
 * The filter also ends itself, on a key release, when the application goes to the back or when the
 * slider is destroyed. The tests therefore watch it through a QPointer and deliver deferred
 * deletions before they look.
 */
#include <support/Input.h>
#include <support/Suite.h>

#include <vxwidgets/controls/sliders/IVXSliderWidget.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutSliderEventFilter.h>

#include <QApplication>
#include <QJsonArray>
#include <QShortcut>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWidget>

namespace {

/// Counts what the filter asks of a slider.
class CountingSlider : public QWidget, public IVXSliderWidget
{
public:
    void setGradientColors(const QJsonArray&) override {}
    QString labelText() const override { return {}; }
    void setTabFocus() override {}
    void increment() override { ++value; }
    void decrement() override { --value; }
    void startKeyPressElapsedTimer() override { timing = true; }
    void stopKeyPressElapsedTimer() override { timing = false; }

    // Steps up less steps down, so three up and one down leave 2.
    int value = 0;
    // True between the start and the stop of the key press timer.
    bool timing = false;
};

// Delivers the event before it returns, and can mark it as an automatic repeat of a held key.
void sendKey(QWidget* inTarget, QEvent::Type inType, Qt::Key inKey, bool inAutoRepeat = false)
{
    QKeyEvent event(inType, inKey, Qt::NoModifier, QString(), inAutoRepeat);
    QCoreApplication::sendEvent(inTarget, &event);
}

class ShortcutSliderEventFilterTest : public Test::Suite
{
    Q_OBJECT

    std::unique_ptr<QWidget> mWindow;
    CountingSlider* mSlider = nullptr;
    QShortcut* mShortcut = nullptr;
    // Turns null once the filter has deleted itself, so the tests can ask whether it is still
    // there.
    QPointer<VXShortcutSliderEventFilter> mFilter;

protected:
    void setUp() override
    {
        mWindow = std::make_unique<QWidget>();
        mSlider = new CountingSlider;
        mSlider->setParent(mWindow.get());
        mShortcut = new QShortcut(QKeySequence(Qt::Key_E), mWindow.get());
        mFilter = new VXShortcutSliderEventFilter(mSlider, mShortcut);
    }
    void tearDown() override
    {
        // The filter goes before the slider and shortcut it was given. If it has already ended
        // itself, this deletes null, which does nothing.
        delete mFilter;
        mWindow.reset();
    }

    bool filterGone()
    {
        // deleteLater() only posts an event, and no event loop runs between the test's steps, so
        // the deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mFilter.isNull();
    }

private Q_SLOTS:
    void stepsTheSliderWhileHeld()
    {
        QVERIFY(Test::showAndActivate(*mWindow));
        const QSignalSpy fired(mShortcut, &QShortcut::activated);
        sendKey(mWindow.get(), QEvent::KeyPress, Qt::Key_Up);
        // Not enabled yet, so the Up key passes without a step.
        QCOMPARE(mSlider->value, 0);

        mFilter->setEnabled(true);
        for (int step = 0; step < 3; ++step) {
            QTest::keyPress(mWindow.get(), Qt::Key_Up);
            QVERIFY(mSlider->timing);
            QTest::keyRelease(mWindow.get(), Qt::Key_Up);
            QVERIFY(!mSlider->timing);
        }
        QTest::keyClick(mWindow.get(), Qt::Key_Down);
        // E comes last because its release ends the filter. Three steps up and one down leave 2,
        // and the shortcut itself must not fire.
        QTest::keyClick(mWindow.get(), Qt::Key_E);
        QCOMPARE(mSlider->value, 2);
        QCOMPARE(fired.count(), 0);
    }

    void turnsWithTheWheel()
    {
        mFilter->setEnabled(true);
        // A plain mouse wheel turns the vertical angle only.
        Test::turnWheel(mWindow.get(), 2);
        // A turn of 2 gives one step and a turn of -1 takes it back: the sign counts, not the
        // amount.
        QCOMPARE(mSlider->value, 1);
        Test::turnWheel(mWindow.get(), -1);
        QCOMPARE(mSlider->value, 0);
    }

    void readsTheWheelsDirection_data()
    {
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<int>("step");
        QTest::newRow("wheel away") << QPoint() << QPoint(0, 120) << false << 1;
        // Inverting flips the sign: an angle of 120 gives 1 as it is and -1 when inverted.
        QTest::newRow("wheel inverted") << QPoint() << QPoint(0, 120) << true << -1;
        QTest::newRow("sideways only") << QPoint() << QPoint(120, 0) << false << 0;
        // A touchpad's pixels count over its angle, which may point elsewhere.
        QTest::newRow("touchpad down") << QPoint(0, -6) << QPoint(0, 120) << false << -1;
        QTest::newRow("touchpad inverted") << QPoint(0, -6) << QPoint(0, -120) << true << 1;
    }

    void readsTheWheelsDirection()
    {
        QFETCH(QPoint, pixels);
        QFETCH(QPoint, angle);
        QFETCH(bool, inverted);
        QFETCH(int, step);
        mFilter->setEnabled(true);
        const QPointF centre = QRectF(mWindow->rect()).center();
        QWheelEvent wheel(centre, mWindow->mapToGlobal(centre), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, inverted);
        QCoreApplication::sendEvent(mWindow.get(), &wheel);
        // The sideways row is accepted as well: the filter keeps the event to itself even when it
        // makes no step.
        QVERIFY(wheel.isAccepted());
        QCOMPARE(mSlider->value, step);
    }

    void endsWhenAnotherKeyGoesUp()
    {
        mFilter->setEnabled(true);
        // Held down, the shortcut's key comes with a release before each repeated press.
        sendKey(mWindow.get(), QEvent::KeyRelease, Qt::Key_E, true);
        QVERIFY(!filterGone() && mFilter->enabled());
        // Without the repeat flag the release is a real one, and the filter ends. The Up key after
        // it no longer moves the slider.
        sendKey(mWindow.get(), QEvent::KeyRelease, Qt::Key_E);
        QVERIFY(filterGone());
        sendKey(mWindow.get(), QEvent::KeyPress, Qt::Key_Up);
        QCOMPARE(mSlider->value, 0);
    }

    // A key let go while another application is in front may never be reported here, so the filter
    // does not wait for that release.
    void endsWhenTheApplicationGoesToTheBack()
    {
        mFilter->setEnabled(true);
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
        QVERIFY(filterGone());
    }

    void endsWhenTheSliderGoes()
    {
        mFilter->setEnabled(true);
        // No release follows, so the slider is destroyed in the middle of a press. The last key
        // press must not reach the deleted slider.
        QTest::keyPress(mWindow.get(), Qt::Key_Up);
        delete mSlider;
        QVERIFY(filterGone());
        sendKey(mWindow.get(), QEvent::KeyPress, Qt::Key_Up);
    }

    void pausedLetsEverythingThrough()
    {
        mFilter->setEnabled(true);
        mFilter->setEnabled(false);
        // While enabled, this release would end the filter. Paused, it stays alive and leaves the
        // slider alone.
        sendKey(mWindow.get(), QEvent::KeyRelease, Qt::Key_E);
        sendKey(mWindow.get(), QEvent::KeyPress, Qt::Key_Up);
        QVERIFY(!filterGone());
        QCOMPARE(mSlider->value, 0);
    }
};

} // namespace

VX_TEST_SUITE(ShortcutSliderEventFilterTest)
#include "ShortcutSliderEventFilterTest.moc"
