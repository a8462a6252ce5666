/*
 * Drives line edits with synthetic keys, clicks and hover events, and reads the outcome from their
 * text, selection, palette or a grabbed picture. The picture tests compare two grabs of the same
 * edit, so that only the change under test can make them differ. Tests that alter the default
 * locale or the theme put it back through a scope guard, because both are shared by the whole
 * process. The last tests turn to the folder name edit and its duplicate badge.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/fields/VeskNewFolderNameEdit.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QApplication>
#include <QBoxLayout>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>

#include <cmath>

namespace {

// Looks the colour up in the current theme at each call, so the expectations hold for whichever
// theme is applied.
QColor themeTextColor(VeskPalette::PaletteGroup inGroup)
{
    return VeskStyleTheme::instance().colorPalette().color(inGroup, VeskPalette::LineEditText);
}

class VeskLineEditTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void refusesTheTypedGroupSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("exclude");
        QTest::addColumn<QString>("expected");
        // The comma groups digits in English, so typing "1,2.3" loses it and leaves "12.3".
        QTest::newRow("English") << "en_US" << true << "12.3";
        // German swaps the two roles: the dot is dropped and the comma stays, which gives "1,23".
        QTest::newRow("German") << "de_DE" << true << "1,23";
        QTest::newRow("allowed") << "en_US" << false << "1,2.3";
    }

    void refusesTheTypedGroupSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(bool, exclude);
        QFETCH(QString, expected);
        // The guard runs even when a failed QCOMPARE returns early, so later tests do not inherit
        // the locale.
        const auto restoreLocale = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
        // Set before the edit exists, so it sees this locale whether it looks at construction or
        // at each key.
        QLocale::setDefault(QLocale(locale));
        VeskLineEdit edit;
        edit.setIgnoreLocaleSeparator(exclude);

        QTest::keyClicks(&edit, "1,2.3");
        QCOMPARE(edit.text(), expected);
        // Text inserted by code is not filtered: "12.3" becomes "12.3,." even with the exclusion
        // on.
        edit.insert(",.");
        QCOMPARE(edit.text(), expected + ",.");
    }

    void keepsTabAndReturnFromShortcuts()
    {
        VeskLineEdit edit;
        // Shortcuts fire only in an active window, and without one the zero count below would
        // prove nothing.
        QVERIFY(Test::showAndActivate(edit));
        QShortcut shortcut(&edit);
        // F5 is the control: it shows that the shortcut works, so Tab and Return were really
        // withheld from it.
        shortcut.setKeys({Qt::Key_Tab, Qt::Key_Return, Qt::Key_F5});
        const QSignalSpy activations(&shortcut, &QShortcut::activated);
        const QSignalSpy returns(&edit, &QLineEdit::returnPressed);

        QTest::keyClick(&edit, Qt::Key_Tab);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(activations.size(), 0);
        QCOMPARE(returns.size(), 1);
        QTest::keyClick(&edit, Qt::Key_F5);
        QCOMPARE(activations.size(), 1);
    }

    void theClickThatGivesFocusSelectsAll()
    {
        QWidget window;
        QVBoxLayout layout(&window);
        // The second field gives the focus another place to be, so that the click can move it into
        // `edit`.
        VeskLineEdit other, edit;
        layout.addWidget(&other);
        layout.addWidget(&edit);
        edit.setText("125");
        edit.setSelectAllOnFocus(true);
        QVERIFY(Test::showAndActivate(window));

        QTest::mouseClick(&edit, Qt::LeftButton);
        // Retries for a while, as the selection need not be in place the moment the click returns.
        QTRY_COMPARE(edit.selectedText(), "125");
    }

    void theTextColourFollowsHoveringAndEnabling()
    {
        VeskLineEdit edit;
        const auto textColor = [&] { return edit.palette().text().color(); };
        // The edit is never shown, so polishing has to be asked for before its palette is read.
        edit.ensurePolished();
        QCOMPARE(textColor(), themeTextColor(VeskPalette::Normal));

        Test::sendEnter(&edit);
        QCOMPARE(textColor(), themeTextColor(VeskPalette::Highlighted));
        Test::sendLeave(&edit);
        QCOMPARE(textColor(), themeTextColor(VeskPalette::Normal));

        edit.setEnabled(false);
        QCOMPARE(textColor(), themeTextColor(VeskPalette::Disabled));
    }

    void paintsItsBorderStyle()
    {
        VeskLineEdit edit;
        edit.resize(120, 24);
        const QImage plain = edit.grab().toImage();
        edit.setBorderStyle(VeskLineEdit::BorderStandard);
        QVERIFY(edit.grab().toImage() != plain);
    }

    void keepsItsTextClearOfAFilledPanel_data()
    {
        QTest::addColumn<VeskLineEdit::BorderStyle>("border");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::newRow("no panel") << VeskLineEdit::BorderNone << 8 << 9;
        QTest::newRow("filled") << VeskLineEdit::BorderHighlight << 8 << 9;
        QTest::newRow("round ends") << VeskLineEdit::BorderStandard << 8 << 9;
    }

    void keepsItsTextClearOfAFilledPanel()
    {
        QFETCH(VeskLineEdit::BorderStyle, border);
        QFETCH(int, least);
        QFETCH(int, most);
        VeskLineEdit edit;
        edit.resize(150, 24);
        edit.setBorderStyle(border);
        edit.setText("Iceland");
        // The text is what the edit shows over its empty panel, whose edge is no part of it.
        const auto textStart = [&] {
            // Grabs the panel empty and then with its text restored, so the caller finds the edit
            // unchanged.
            const QString text = edit.text();
            edit.clear();
            const QImage panel = edit.grab().toImage();
            edit.setText(text);
            const QImage image = edit.grab().toImage();
            // Scans column by column from the left, so the first hit is the leftmost column with
            // ink.
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    // Only a grey difference above 60 counts, which passes over the faintest
                    // smoothing at the edge of a letter.
                    if (std::abs(qGray(image.pixel(x, y)) - qGray(panel.pixel(x, y))) > 60)
                        return x;
                }
            }
            // An edit that paints no text yields -1, which is below every `least` and fails the
            // check.
            return -1;
        };
        QVERIFY(textStart() >= least && textStart() <= most);

        // A host that places the text itself keeps its margins.
        edit.setTextMargins(1, 0, 1, 0);
        // Picks a style other than the current one, so each row goes through a real change that
        // could overwrite the margins.
        edit.setBorderStyle(border == VeskLineEdit::BorderNone ? VeskLineEdit::BorderHighlight
                                                               : VeskLineEdit::BorderNone);
        QCOMPARE(edit.textMargins(), QMargins(1, 0, 1, 0));
    }

    void theDuplicateBadgeStandsAtTheRightEnd()
    {
        VeskNewFolderNameEdit edit;
        edit.resize(200, 24);
        const QImage plain = edit.grab().toImage();
        edit.setShowDuplicateBadge(true);
        const QImage badged = edit.grab().toImage();

        QVERIFY(badged != plain);
        // The edit is 200 wide, so equal pictures up to column 169 confine the badge to the last
        // 30 columns.
        QCOMPARE(badged.copy(0, 0, 170, 24), plain.copy(0, 0, 170, 24));
    }

    void theDuplicateBadgeReadsOnTheField_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    /// The badge is the only sign that the name is taken, so it needs the contrast of a meaningful icon.
    void theDuplicateBadgeReadsOnTheField()
    {
        QFETCH(QString, look);
        Test::applyTheme(look);
        // The theme is global, so the default look has to return even if the comparison below
        // fails.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });

        VeskNewFolderNameEdit edit;
        edit.resize(200, 24);
        edit.setShowDuplicateBadge(true);
        const QImage image = edit.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The edit is empty and column 150 lies left of the badge's strip, which starts at 170, so
        // this pixel is bare field.
        const QRgb field = image.pixel(150, image.height() / 2);
        QCOMPARE_GE(Test::strongestContrast(image, QColor(field), QRect(170, 0, 30, 24)), 3.0);
    }
};

} // namespace

VX_TEST_SUITE(VeskLineEditTest)
#include "VeskLineEditTest.moc"
