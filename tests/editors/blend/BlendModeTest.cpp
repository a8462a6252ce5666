/*
 * Drives a blend mode combo box and a blend mode menu from code and compares the modes they report
 * with short text codes. ModeLog connects to the changing and changed signals of either control
 * and collects one entry for each report; a test acts on the control and then takes the log, which
 * empties it, so a comparison covers just what happened since the last one. Rows are found by
 * index or mode and menu entries by their visible text, so the expectations depend on labels and
 * order as well as on the modes themselves.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/editors/blend/VeskBlendModeMenu.h>
#include <vxwidgets/editors/blend/VeskLabeledBlendModeComboWidget.h>

#include <QActionGroup>

namespace {

QString codeOf(VXBlendMode inMode)
{
    // The shifts take the bytes from the highest down, so the text does not depend on the byte
    // order of the machine. Codes with three letters end in a space, which is why the expectations
    // read "mul " or "hue ".
    const quint32 value = inMode;
    const char code[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    // The array has no terminating zero, so the length has to be passed along.
    return QString::fromLatin1(code, 4);
}

/// Notes the modes that a control reports by their codes, as in "changed scrn, changing mul ".
class ModeLog : public QObject
{
public:
    // Accepts any control that has both signals with a VXBlendMode argument. The log itself is the
    // context of the connections, so they end with it and the captured pointer cannot outlive it.
    template <typename Control>
    explicit ModeLog(const Control& inControl)
    {
        connect(&inControl, &Control::blendModeChanging, this,
                [this](VXBlendMode inMode) { mEntries << "changing " + codeOf(inMode); });
        connect(&inControl, &Control::blendModeChanged, this,
                [this](VXBlendMode inMode) { mEntries << "changed " + codeOf(inMode); });
    }

    void add(const QString& inEntry) { mEntries << inEntry; }
    bool isEmpty() const { return mEntries.isEmpty(); }
    // Leaves an empty list behind, so that the next isEmpty or take starts afresh.
    QString take() { return std::exchange(mEntries, {}).join(u", "); }

private:
    QStringList mEntries;
};

// Compares the whole text exactly and gives null when nothing matches, which is how a test shows
// that a mode is not offered.
QAction* actionNamed(const QMenu& inMenu, const QString& inText)
{
    for (QAction* action : inMenu.actions()) {
        if (action->text() == inText)
            return action;
    }
    return nullptr;
}

class BlendModeTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void comboListsTheGroupsAndStepsOverSeparators()
    {
        VeskLabeledBlendModeComboWidget combo;
        QCOMPARE(combo.count(), 29);
        QCOMPARE(combo.itemText(0), "Normal");
        // Separators count as rows but carry no data, so the second mode sits at row 2 rather than
        // row 1.
        QVERIFY(!combo.itemData(1).isValid());
        QCOMPARE(combo.itemText(2), "Darken");
        QCOMPARE(combo.blendModeFromIndex(combo.count() - 1), int(kVXBlendModeLuminosity));
        // Without data the row reads as mode 0, a value that must not be passed on as a mode.
        QCOMPARE(combo.blendModeFromIndex(1), 0);

        combo.setBlendModeAndBlockSignals(kVXBlendModeNormal);
        // Steps from row 0 to row 2, over the separator at row 1; the step back does the same the
        // other way. At either end a step leaves the row as it is.
        combo.nextBlendMode();
        QCOMPARE(combo.currentText(), "Darken");
        combo.prevBlendMode();
        QCOMPARE(combo.currentText(), "Normal");
        combo.prevBlendMode();
        QCOMPARE(combo.currentText(), "Normal");
        combo.setBlendModeAndBlockSignals(kVXBlendModeLuminosity);
        combo.nextBlendMode();
        QCOMPARE(combo.currentText(), "Luminosity");
    }

    void comboReportsOnlyModes()
    {
        VeskLabeledBlendModeComboWidget combo;
        ModeLog log(combo);
        combo.setBlendModeAndBlockSignals(kVXBlendModeScreen);
        QVERIFY(log.isEmpty());
        combo.setBlendMode(kVXBlendModeMultiply);
        QCOMPARE(log.take(), "changed mul ");
        // Setting the mode that is already current is no change, so nothing is reported.
        combo.setBlendMode(kVXBlendModeMultiply);
        QVERIFY(log.isEmpty());

        // A mode that is not listed leaves no row chosen, and reports no mode at all rather than 0.
        combo.setBlendMode(kVXBlendModePhoenix);
        QCOMPARE(combo.currentIndex(), -1);
        QVERIFY(log.isEmpty());

        // Hovering is reported once the event that moved the highlight is done.
        Q_EMIT combo.comboBox()->highlighted(combo.findData(int(kVXBlendModeOverlay)));
        // Highlights the separator straight after Overlay, before the first report has gone out.
        // It must neither add an entry nor push Overlay out, so the log below holds exactly one
        // mode.
        Q_EMIT combo.comboBox()->highlighted(1);
        QVERIFY(log.isEmpty());
        QTRY_VERIFY(!log.isEmpty());
        QCOMPARE(log.take(), "changing over");
        // A choice, unlike hovering, is reported at once, so the log is read without waiting.
        Q_EMIT combo.comboBox()->activated(combo.findData(int(kVXBlendModeHue)));
        QCOMPARE(log.take(), "changed hue ");
    }

    void extraModesComeAndGoAsOneGroup()
    {
        VeskLabeledBlendModeComboWidget combo;
        combo.useNonPhotoshopBlendingModes(true);
        // The second call must not append the group again: 29 rows plus one separator and seven
        // modes make 37.
        combo.useNonPhotoshopBlendingModes(true);
        QVERIFY(combo.usingNonPhotoshopBlendingModes());
        QCOMPARE(combo.count(), 37);
        QVERIFY(!combo.itemData(29).isValid());
        QCOMPARE(combo.itemText(30), "Average");
        QCOMPARE(combo.itemText(36), "Phoenix");
        // setProperty returns true only for a property that the class declares, so this checks the
        // declaration as well as the effect.
        QVERIFY(combo.setProperty("useNonPhotoshopBlendingModes", false));
        QCOMPARE(combo.count(), 29);
        QCOMPARE(combo.itemText(28), "Luminosity");
        QCOMPARE(combo.findData(int(kVXBlendModeAverage)), -1);
    }

    void hidingTheExtrasReportsEveryMoveOfTheCurrentRow()
    {
        // Removing rows above the current one moves it, and the combo box reports each move. When the current row
        // itself goes, the separator above it is current for a moment, which reports nothing.
        VeskLabeledBlendModeComboWidget combo;
        combo.useNonPhotoshopBlendingModes(true);
        combo.setBlendModeAndBlockSignals(kVXBlendModePhoenix);
        ModeLog log(combo);
        combo.useNonPhotoshopBlendingModes(false);
        // Phoenix starts at row 36. Rows 30 to 35 go first and each moves it up by one, which
        // gives six reports; then Phoenix goes and row 29, the separator, is current in silence;
        // once that goes too, row 28 is Luminosity.
        QCOMPARE(log.take(), "changed Phox, changed Phox, changed Phox, changed Phox, changed Phox, changed Phox, "
                             "changed lum ");
        QCOMPARE(combo.currentText(), "Luminosity");
    }

    void menuHoldsTheStandardModesUnderTheOptions()
    {
        VeskBlendModeMenu menu;
        const QList<QAction*> actions = menu.actions();
        QCOMPARE(actions.first()->text(), "Blending Options...");
        QVERIFY(!actions.first()->isCheckable());
        QVERIFY(actions.at(1)->isSeparator());
        QCOMPARE(menu.actionGroup()->actions().size(), 24);
        // One separator stands under the options entry, which leaves five among the 24 modes.
        QCOMPARE(std::ranges::count_if(actions, &QAction::isSeparator), 6);
        QVERIFY(!actionNamed(menu, "Phoenix"));

        menu.setChecked(kVXBlendModeScreen);
        menu.setChecked(kVXBlendModeMultiply);
        QCOMPARE(menu.actionGroup()->checkedAction()->text(), "Multiply");
        // Counted over the whole menu, so it also shows that checking Multiply unchecked Screen.
        QCOMPARE(std::ranges::count_if(actions, &QAction::isChecked), 1);
        // A mode without an entry leaves the earlier check standing, whereas the combo box goes to
        // row -1 for a mode it does not list.
        menu.setChecked(kVXBlendModeGlow);
        QCOMPARE(menu.actionGroup()->checkedAction()->text(), "Multiply");
    }

    void menuReportsHoverAndChoice()
    {
        VeskBlendModeMenu menu;
        ModeLog log(menu);
        // Goes into the same log as the modes, so the last comparison also proves that choosing
        // the options entry reports no mode beside it.
        connect(&menu, &VeskBlendModeMenu::blendingOptionsTriggered, &log, [&log] { log.add("options"); });

        actionNamed(menu, "Screen")->hover();
        QCOMPARE(log.take(), "changing scrn");
        actionNamed(menu, "Blending Options...")->hover();
        QVERIFY(log.isEmpty());
        actionNamed(menu, "Color Dodge")->trigger();
        QCOMPARE(log.take(), "changed div ");
        actionNamed(menu, "Blending Options...")->trigger();
        QCOMPARE(log.take(), "options");
    }
};

} // namespace

VX_TEST_SUITE(BlendModeTest)
#include "BlendModeTest.moc"
