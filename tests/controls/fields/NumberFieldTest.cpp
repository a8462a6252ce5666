/*
 * Types, pastes and steps numbers in the library's integer and decimal line edits and checks the
 * values, texts and signals that come out. A test with a companion ending in _data runs once per
 * row that the companion adds. An entry is committed by Return or by losing the focus, so tests
 * that check a committed entry first give the field the focus, replace its text and then end the
 * entry. Each test builds its own fields, but the default locale and the clipboard belong to the
 * whole process and carry over.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>

#include <QClipboard>
#include <QGuiApplication>

namespace {

/// A field that tells the size of its next step.
template <typename Field>
struct Probe : Field
{
    using Field::keyPressIncrement;
};

// Focus asked for before the window is shown takes effect once the window becomes active, hence
// the second check after activation.
[[nodiscard]] bool showFocused(QLineEdit& ioField)
{
    ioField.setFocus();
    return Test::showAndActivate(ioField) && ioField.hasFocus();
}

// Selecting everything first lets the first key or the paste replace the old text. Typed text
// meets the field one character at a time, pasted text in one piece, so the two can end
// differently. An empty inText types nothing and leaves the old text selected. Pasting overwrites
// the clipboard.
void replaceText(QLineEdit& ioField, const QString& inText, bool inPasted = false)
{
    ioField.setFocus();
    ioField.selectAll();
    if (inPasted) {
        QGuiApplication::clipboard()->setText(inText);
        QTest::keySequence(&ioField, QKeySequence::Paste);
    } else {
        QTest::keyClicks(&ioField, inText);
    }
}

class NumberFieldTest : public Test::ThemedSuite
{
    Q_OBJECT

protected:
    // Some tests leave German as the default locale, while others type and compare English number
    // text without setting one.
    void setUp() override { QLocale::setDefault(QLocale("en_US")); }

private Q_SLOTS:
    void garbageIsRefusedOrClamped_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("whole");
        QTest::addColumn<double>("decimal");

        // The typed parameters matter, as a row's data must match the column types exactly: the
        // literal 5000 becomes the double that "decimal" needs.
        const auto add = [](const char* inLocale, bool inPasted, const char* inInput, int inWhole, double inDecimal) {
            QTest::addRow("%s %s '%s'", inLocale, inPasted ? "pasted" : "typed", inInput)
                << inLocale << inPasted << inInput << inWhole << inDecimal;
        };
        for (const char* locale : {"en_US", "de_DE"}) {
            for (const bool pasted : {false, true}) {
                // Neither field takes these, so both fall back to their starting values, 42 and
                // 42.5.
                for (const char* garbage : {"abc", "-", "+", "--", "nan", "inf", " ", ".", ",", "%s"})
                    add(locale, pasted, garbage, 42, 42.5);
                add(locale, pasted, "7000", 5000, 5000);
            }
            // The integer field refuses -70 and keeps 42, while the decimal field clamps it to its
            // minimum of -50.
            add(locale, true, "-70", 42, -50);
            for (const char* garbage : {"12abc", "1e3", "0x10", "1-2", "99999999999999999999"})
                add(locale, true, garbage, 42, 42.5);
        }
        // A group separator counts only in its proper place: in English "1,200" is 1200, but
        // "7,25" below is refused by both fields.
        add("en_US", true, "1,200", 1200, 1200);
        add("de_DE", true, "1.200", 1200, 1200);
        add("en_US", false, "1,200", 1200, 1200);
        add("en_US", true, "7.25", 42, 7.25);
        add("de_DE", true, "7,25", 42, 7.25);
        add("en_US", true, "6000.5", 42, 5000);
        add("de_DE", true, "6000,5", 42, 5000);
        add("en_US", true, "7,25", 42, 42.5);
        add("de_DE", true, "7.25", 42, 42.5);
    }

    void garbageIsRefusedOrClamped()
    {
        QFETCH(QString, locale);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        // Set before the fields are built, since a new default reaches only QLocale objects
        // constructed afterwards.
        QLocale::setDefault(QLocale(locale));

        const auto enterInto = [&](auto& ioField, auto inStart) {
            ioField.setMinimum(-50);
            ioField.setMaximum(5000);
            ioField.setValue(inStart);
            QVERIFY(showFocused(ioField));
            replaceText(ioField, input, pasted);
            // Losing the focus makes the field repair what was left in it, such as a lone "-", so
            // the text must be acceptable from here on.
            ioField.clearFocus();
            QVERIFY2(ioField.hasAcceptableInput(), qPrintable(ioField.text()));
        };
        VeskIntLineEdit whole;
        enterInto(whole, 42);
        QTEST(whole.value(), "whole");
        VeskDoubleLineEdit decimal;
        enterInto(decimal, 42.5);
        QTEST(decimal.value(), "decimal");
    }

    void anIntegerFieldReportsCommitsAndRepairs()
    {
        VeskIntLineEdit field;
        field.setMinimum(10);
        field.setMaximum(100);
        QVERIFY(showFocused(field));
        Test::SignalLog log;
        log.watch(&field, &VeskIntLineEdit::valueChanged, "changed");
        log.watch(&field, &VeskIntLineEdit::valueOutOfRange, "refused");
        log.watch(&field, &VeskIntLineEdit::focusInSignal, "in");
        log.watch(&field, &VeskIntLineEdit::focusOutSignal, "out");

        field.setValue(10);
        field.setValue(10);
        field.setValue(500);
        // The log shows that repeating 10 reports nothing, that 500 is clamped to 100 without a
        // refusal, and that 30 is set silently.
        field.setValueAndBlockSignals(30);
        QCOMPARE(log.take(), "changed 10, changed 100");

        replaceText(field, "42");
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(log.take(), "out, changed 42");
        replaceText(field, "5");
        QTest::keyClick(&field, Qt::Key_Return);
        // Return gave up the focus after 42, so typing again logs "in" first. The 5 is raised to
        // 10, and the refusal carries the entered value and both limits.
        QCOMPARE(log.take(), "in, changed 10, refused 5 10 100, out");

        field.setFocus();
        // Gaining the focus selects the whole text, though perhaps not until the event loop has
        // run, so this polls.
        QTRY_COMPARE(field.selectedText(), "10");
    }

    void aDecimalFieldReportsTypingAndMayStayEmpty()
    {
        VeskDoubleLineEdit field;
        QVERIFY(showFocused(field));
        Test::SignalLog log;
        log.watch(&field, &VeskDoubleLineEdit::valueChanging, "changing");
        log.watch(&field, &VeskDoubleLineEdit::valueChanged, "changed");
        log.watch(&field, &VeskDoubleLineEdit::valueOutOfRange, "refused");

        replaceText(field, "150");
        field.clearFocus();
        // 1 and 15 lie within the range of 1 to 100 and are reported while typing; 150 does not,
        // and is reported only when committed, as 100.
        QCOMPARE(log.take(), "changing 1, changing 15, changed 100, refused 150 1 100 2");
        replaceText(field, {});
        QTest::keyClick(&field, Qt::Key_Backspace);
        field.clearFocus();
        // Emptying the field reports the minimum, 1, as the changing value, yet leaving it commits
        // nothing and puts no text back.
        QCOMPARE(log.take(), "changing 1");
        QCOMPARE(field.text(), "");

        field.setMaximum(2000);
        field.setValue(1200);
        field.setFocus();
        field.end(false);
        // This turns "1,200" into "1,20", whose grouping is broken. No changing value is logged
        // for it, but Return still commits 120.
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(log.take(), "changed 1200, changed 120");

        field.setDecimals(0);
        replaceText(field, "2.5");
        // Without decimals the point is refused as it is typed, so the digits around it join up.
        QCOMPARE(field.text(), "25");
    }

    void showsNoMoreDecimalsThanItNeeds_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing zero") << "en_US" << 2 << 2.5 << "2.5";
        QTest::newRow("whole") << "en_US" << 2 << 100.0 << "100";
        QTest::newRow("cut") << "en_US" << 1 << 16.67 << "16.6";
        // The difference is slightly below 0.2, so plainly cutting it as in the row above would
        // show 0.19.
        QTest::newRow("binary noise") << "en_US" << 2 << 0.3 - 0.1 << "0.2";
        QTest::newRow("no decimals") << "en_US" << 0 << 30.9 << "30";
        QTest::newRow("no negative zero") << "en_US" << 2 << -0.001 << "0";
        QTest::newRow("clamped") << "en_US" << 2 << 1e9 << "2,000";
        QTest::newRow("not a number") << "en_US" << 2 << qQNaN() << "7";
        QTest::newRow("German") << "de_DE" << 2 << 1234.5 << "1.234,5";
    }

    void showsNoMoreDecimalsThanItNeeds()
    {
        QFETCH(QString, locale);
        QFETCH(int, decimals);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        VeskDoubleLineEdit field;
        field.setMinimum(-10);
        field.setMaximum(2000);
        field.setDecimals(decimals);
        // A known value to fall back on: setting NaN has to leave this 7 in place.
        field.setValue(7);
        field.setValue(value);
        QTEST(field.text(), "text");
    }

    void arrowKeysStepWithinTheRange()
    {
        VeskIntLineEdit whole;
        whole.setMaximum(INT_MAX);
        whole.setKeyPressIncrement(5);
        whole.setValue(INT_MAX - 2);
        QTest::keyClick(&whole, Qt::Key_Up);
        QTest::keyClick(&whole, Qt::Key_Down);
        // Up stops at INT_MAX instead of overflowing, as only 2 of the 5 fit; Down then takes off
        // the full 5.
        QCOMPARE(whole.value(), INT_MAX - 5);
        whole.setReadOnly(true);
        QTest::keyClick(&whole, Qt::Key_Down);
        QCOMPARE(whole.value(), INT_MAX - 5);

        VeskDoubleLineEdit decimal;
        decimal.setDecimals(1);
        decimal.setValue(1);
        for (int press = 0; press < 30; ++press)
            QTest::keyClick(&decimal, Qt::Key_Up);
        // Thirty steps of 0.1 from 1 make 4, with no rounding error showing. Each click releases
        // the key, so the step never grows.
        QCOMPARE(decimal.text(), "4");
    }

    void aHeldKeyAcceleratesUpToAQuarterOfTheRange()
    {
        Probe<VeskIntLineEdit> released, abandoned;
        Probe<VeskDoubleLineEdit> fine, coarse;
        released.setMaximum(9);
        fine.setMaximum(13);
        coarse.setMaximum(13);
        coarse.setDecimals(0);
        // Pressed without a release, so that all four steps grow over the same stretch of time.
        for (QWidget* field : std::initializer_list<QWidget*>{&released, &abandoned, &fine, &coarse})
            QTest::keyPress(field, Qt::Key_Up);

        // A range of 1 to 13 spans 12, a quarter of which is 3. The field with decimals has the
        // same range but steps in tenths, hence 0.3.
        QTRY_COMPARE(coarse.keyPressIncrement(), 3);
        QCOMPARE(fine.keyPressIncrement(), 0.3);
        // A field without decimals keeps moving by whole steps once the key has been held a while.
        coarse.setValue(5);
        QTest::keyPress(&coarse, Qt::Key_Up);
        QCOMPARE(coarse.text(), "8");
        QCOMPARE(released.keyPressIncrement(), 2);
        QVERIFY(abandoned.keyPressIncrement() >= 4);

        // The last argument marks an auto-repeat release, which some platforms send while the key
        // is still down. It must not reset the step; the real release below does.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, {}, true);
        QCoreApplication::sendEvent(&released, &repeat);
        QCOMPARE(released.keyPressIncrement(), 2);
        QTest::keyRelease(&released, Qt::Key_Up);
        QCOMPARE(released.keyPressIncrement(), 1);
        // Emitted by hand to stand for switching to another application, where the key's release
        // would never reach this field.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(abandoned.keyPressIncrement(), 1);
    }
};

} // namespace

// The class has Q_OBJECT in a source file, so its generated moc code is included after it.
VX_TEST_SUITE(NumberFieldTest)
#include "NumberFieldTest.moc"
