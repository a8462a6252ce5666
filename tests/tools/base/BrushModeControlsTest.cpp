/*
 * Exercises two controls that pick a brush mode, a segmented switch and a labelled combo box,
 * through the signal each sends and the mode it then returns. A test changes a control by setter,
 * mouse or key, then drains a log of brushModeChanged() and compares it with the expected names.
 * The two follow different rules: the switch stays silent when code sets its mode, while the combo
 * box reports it unless the blocking setter is used.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/tools/base/VeskBrushModeSegmentedWidget.h>
#include <vxwidgets/tools/base/VeskLabeledBrushModeComboWidget.h>

#include <QAbstractButton>
#include <QTest>

namespace {

// A code outside the three cases becomes its decimal number, so a combo box without a selection,
// whose mode is 0, is logged as "0".
QString modeName(VXBrushMode inMode)
{
    switch (inMode) {
    case VXBrushModePaint:
        return "paint";
    case VXBrushModeErase:
        return "erase";
    case VXBrushModeNormal:
        return "normal";
    }
    return QString::number(inMode);
}

/// Writes down each brushModeChanged() of a control by the mode's name.
template <typename Control>
struct ModeLog : QObject
{
    explicit ModeLog(const Control& inControl)
    {
        // Passing this as the context ties the connection to the log's lifetime. The tests declare
        // the log after the control, so the log goes first and its connection ends with it.
        connect(&inControl, &Control::brushModeChanged, this,
                [this](VXBrushMode inMode) { mModes << modeName(inMode); });
    }
    // Reading also empties the log, so each comparison covers just the signals since the last one.
    // No signals give an empty string, and two are joined as in "erase, paint".
    QString take() { return std::exchange(mModes, {}).join(", "); }
    QStringList mModes;
};

QList<QAbstractButton*> segmentsOf(const VeskBrushModeSegmentedWidget& inSwitch)
{
    QList<QAbstractButton*> buttons = inSwitch.findChildren<QAbstractButton*>();
    // findChildren() follows the object tree and not the screen, so sorting by x is what makes
    // index 0 the leftmost segment.
    std::ranges::sort(buttons, {}, [](const QAbstractButton* inButton) { return inButton->x(); });
    return buttons;
}

class BrushModeControlsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theSwitchReportsClicksOnly()
    {
        VeskBrushModeSegmentedWidget modes;
        QVERIFY(Test::showAndActivate(modes));
        ModeLog log(modes);
        QCOMPARE(modes.currentBrushMode(), VXBrushModePaint);
        const QList<QAbstractButton*> segments = segmentsOf(modes);
        QCOMPARE(segments.at(0)->text(), "Paint");
        QCOMPARE(segments.at(1)->text(), "Erase");

        QTest::mouseClick(segments.at(1), Qt::LeftButton);
        QCOMPARE(log.take(), "erase");
        QCOMPARE(modes.currentBrushMode(), VXBrushModeErase);

        // None of these three calls may report. Paint is selected, then erase; normal has no
        // segment here, so the last call leaves erase selected.
        modes.setBrushMode(VXBrushModePaint);
        modes.setBrushModeAndBlockSignals(VXBrushModeErase);
        modes.setBrushMode(VXBrushModeNormal);
        QCOMPARE(log.take(), "");
        QCOMPARE(modes.currentBrushMode(), VXBrushModeErase);
    }

    void theSwitchTakesNewModesOnlyWhileThereIsRoom()
    {
        VeskBrushModeSegmentedWidget modes;
        // With its two starting segments the switch is full: adding returns -1 instead of an
        // index, and text for a mode that it does not hold leaves both labels alone.
        QCOMPARE(modes.addBrushMode(VXBrushModeNormal, "Normal", ""), -1);
        modes.setBrushModeText(VXBrushModeNormal, "Normal", "");
        QCOMPARE(segmentsOf(modes).at(0)->text(), "Paint");
        QCOMPARE(segmentsOf(modes).at(1)->text(), "Erase");

        modes.clearBrushModes();
        // Clearing frees both places, so indexes start again at 0. One mode may fill both
        // segments, and either index then yields it.
        QCOMPARE(modes.addBrushMode(VXBrushModeNormal, "Normal", "Keeps the edge"), 0);
        QCOMPARE(modes.addBrushMode(VXBrushModeNormal, "Again", ""), 1);
        modes.setCurrentIndexAndBlockSignals(1);
        QCOMPARE(modes.currentBrushMode(), VXBrushModeNormal);
        // The mode kept its first segment, which setBrushMode() then checks.
        modes.setBrushMode(VXBrushModeNormal);
        QCOMPARE(modes.currentChoice(), 0);
        modes.setBrushModeText(VXBrushModeNormal, "Auto", "Finds the edge");
        QCOMPARE(segmentsOf(modes).at(0)->text(), "Auto");
        QCOMPARE(segmentsOf(modes).at(0)->toolTip(), "Finds the edge");
    }

    void theComboReportsEveryChangeOfItsItem()
    {
        VeskLabeledBrushModeComboWidget modes;
        ModeLog log(modes);
        // A new combo box starts on erase, where the switch starts on paint. Its item data is a
        // plain int, not the enum type.
        QCOMPARE(modes.currentBrushMode(), VXBrushModeErase);
        QCOMPARE(modes.itemText(1), "Paint");
        QCOMPARE(modes.itemData(1).metaType(), QMetaType::fromType<int>());

        modes.setBrushModeAndBlockSignals(VXBrushModePaint);
        QCOMPARE(log.take(), "");
        modes.setBrushMode(VXBrushModeErase);
        QCOMPARE(log.take(), "erase");
        // No item holds this mode yet, so the selection is dropped: index -1, mode 0, and one
        // report of it.
        modes.setBrushMode(VXBrushModeNormal);
        QCOMPARE(modes.currentIndex(), -1);
        QCOMPARE(modes.currentBrushMode(), VXBrushMode(0));
        QCOMPARE(log.take(), "0");

        modes.addBrushMode(VXBrushModeNormal, "Auto");
        QCOMPARE(modes.comboBox()->maxVisibleItems(), 3);
        modes.setBrushModeText(VXBrushModeNormal, "Normal");
        // A code without an item is ignored, so item 2 keeps the text set just before.
        modes.setBrushModeText(VXBrushMode(0x41424344), "Nothing");
        QCOMPARE(modes.itemText(2), "Normal");
        modes.setCurrentIndexAndBlockSignals(2);
        QCOMPARE(modes.currentBrushMode(), VXBrushModeNormal);
        QCOMPARE(log.take(), "");

        // Item 2 was selected, so clearing changes the mode and is reported, once.
        modes.clearBrushModes();
        QCOMPARE(log.take(), "0");
        QCOMPARE(modes.count(), 0);
    }

    void theComboReportsTheUsersChoice()
    {
        VeskLabeledBrushModeComboWidget modes;
        QVERIFY(Test::showAndActivate(modes));
        ModeLog log(modes);
        modes.comboBox()->setFocus();
        // Down moves from the starting item, erase, to the next one, paint, and is reported as a
        // setter's change would be.
        QTest::keyClick(modes.comboBox(), Qt::Key_Down);
        QCOMPARE(log.take(), "paint");
        QCOMPARE(modes.currentBrushMode(), VXBrushModePaint);
    }
};

} // namespace

// The class with Q_OBJECT lives in a source file, so its moc output has to be included after it.
VX_TEST_SUITE(BrushModeControlsTest)
#include "BrushModeControlsTest.moc"
