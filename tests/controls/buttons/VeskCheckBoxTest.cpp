/*
 * Exercises a check box from outside, through its signals, its size hints and the pixels it
 * paints. Spies count what the box announces, and grabs taken at equal sizes show whether a
 * setting alters the look. The tests share no state, as each builds its own box.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>

#include <QSignalSpy>

namespace {

class VeskCheckBoxTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theSilentSetterIsSilentOnlyOnce()
    {
        VeskCheckBox box;
        const QSignalSpy toggles(&box, &QCheckBox::toggled);
        const QSignalSpy states(&box, &QCheckBox::stateChanged);

        box.setCheckStateAndBlockSignals(Qt::Checked);
        QVERIFY(box.isChecked());
        QCOMPARE(toggles.size() + states.size(), 0);

        // A real key press after the silent call must reach both spies, or the blocking has
        // outlasted the call.
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(toggles.size(), 1);
        QCOMPARE(states.size(), 1);
    }

    void growsWhenItBecomesASwitch()
    {
        VeskCheckBox box("Auto-advance");
        const QSignalSpy changes(&box, &VeskCheckBox::presentationModeChanged);
        const int boxWidth = box.sizeHint().width();

        box.setPresentationMode(VeskCheckBox::SwitchMode);
        box.setPresentationMode(VeskCheckBox::SwitchMode);
        QCOMPARE(changes.size(), 1);
        QVERIFY(box.sizeHint().width() > boxWidth);
        // In whole numbers this asks for at least one and a half font heights: 24 for a font
        // height of 16.
        QVERIFY(box.minimumSizeHint().height() * 2 >= box.fontMetrics().height() * 3);
    }

    void elidesOnlyALabelThatDoesNotFit()
    {
        VeskCheckBox box("Include photos in sub-folders");
        const auto elidingChangesTheLook = [&](int inWidth) {
            box.resize(inWidth, 24);
            box.setElideTextEnabled(false);
            const QImage clipped = box.grab().toImage();
            box.setElideTextEnabled(true);
            return box.grab().toImage() != clipped;
        };
        QVERIFY(!elidingChangesTheLook(box.sizeHint().width()));
        QVERIFY(elidingChangesTheLook(100));
        QCOMPARE(box.text(), "Include photos in sub-folders");
    }
};

} // namespace

VX_TEST_SUITE(VeskCheckBoxTest)
#include "VeskCheckBoxTest.moc"
