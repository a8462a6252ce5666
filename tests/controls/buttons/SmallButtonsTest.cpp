#include <support/Input.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/buttons/VeskGroupButtonsWidget.h>
#include <vxwidgets/controls/buttons/VeskWacomCheckBox.h>
#include <vxwidgets/controls/choices/VeskWacomComboBox.h>
#include <vxwidgets/controls/toolbuttons/VeskTakePictureButton.h>

namespace {

class SmallButtonsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void groupShowsTheChosenButtonsAndChecksOne()
    {
        using enum VeskGroupButtonsWidget::GroupButton;
        VeskGroupButtonsWidget group;
        group.setGroupButtons(Filters | Presets);
        QVERIFY(Test::showAndActivate(group));
        QVERIFY(group.toolButton(Files)->isHidden());
        QVERIFY(!group.toolButton(Favorites_OBSOLETE));
        QCOMPARE(group.toolButton(Presets)->x(), 0);

        QTest::mouseClick(group.toolButton(Presets), Qt::LeftButton);
        QTest::mouseClick(group.toolButton(Filters), Qt::LeftButton);
        QVERIFY(group.toolButton(Filters)->isChecked() && !group.toolButton(Presets)->isChecked());
    }

    void pressureCheckBoxTakesClicksInItsCorner()
    {
        VeskWacomCheckBox box;
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().bottomRight());
        QVERIFY(box.isChecked());
    }

    void pressureComboSpeaksInOptions()
    {
        using enum VeskWacomComboBox::WacomOption;
        VeskWacomComboBox combo;
        QList<int> changes;
        connect(&combo, &VeskWacomComboBox::wacomOptionChanged, this, [&](int inOption) { changes << inOption; });

        combo.setValueAndBlockSignals(WacomOptionBoth);
        QCOMPARE(combo.currentValue(), WacomOptionBoth);
        QTest::keyClick(&combo, Qt::Key_Up);
        QCOMPARE(combo.currentText(), "Brush Size");
        QCOMPARE(changes, QList<int>{WacomOptionBrushSize});
    }

    void shutterShowsItsState()
    {
        VeskTakePictureButton button;
        const auto centre = [&] { return button.grab().toImage().pixel(button.rect().center()); };
        QSet<QRgb> looks{centre()};
        button.setDown(true);
        looks << centre();
        button.setEnabled(false);
        looks << centre();
        QCOMPARE(looks.size(), 3);
    }
};

} // namespace

VX_TEST_SUITE(SmallButtonsTest)
#include "SmallButtonsTest.moc"
