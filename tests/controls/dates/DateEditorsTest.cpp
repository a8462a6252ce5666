/*
 * Tests date entry by typing, pasting, clicking and choosing from a popup calendar. Editors are
 * driven through their inner line edit, and results are read from the date, the text, the signals
 * and, for painted parts, the pixels. Most of the cases depend on the default locale, which a test
 * sets before it builds an editor and which tearDown restores. The calendar runs its own event
 * loop, so what should happen in it is queued before it is opened.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/dates/VeskCalendarDialog.h>
#include <vxwidgets/controls/dates/VeskDateEditor.h>
#include <vxwidgets/controls/dates/VeskDateTimeEdit.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// Finds the line edit inside an editor, which is where keys and pastes have to go.
QLineEdit* fieldOf(const QWidget& inEditor)
{
    return inEditor.findChild<QLineEdit*>();
}

// Goes through the real clipboard and overwrites what it held. The pasted text replaces whatever
// is selected in the field.
void paste(QLineEdit* ioField, const QString& inText)
{
    QGuiApplication::clipboard()->setText(inText);
    QTest::keySequence(ioField, QKeySequence::Paste);
}

// Must be called before the calendar opens: the zero timer fires once the popup's own event loop
// runs, at a time when the opening call has not returned. The action has to close the popup, or
// that call goes on waiting.
void whenCalendarOpens(const std::function<void(VeskCalendarDialog&)>& inAct)
{
    QTimer::singleShot(0, [inAct] { inAct(*qobject_cast<VeskCalendarDialog*>(QApplication::activePopupWidget())); });
}

/// Where the image stands out by a contrast of 3 from its commonest colour, row by row.
QList<QRect> inkRows(const QImage& inImage)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < inImage.height(); ++y) {
        for (int x = 0; x < inImage.width(); ++x)
            ++counts[inImage.pixel(x, y)];
    }
    // The image must have at least one pixel, since the largest count is read without a check.
    const QColor ground =
        QColor::fromRgb(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto inA, auto inB) {
                            return inA.second < inB.second;
                        })->first);
    QList<QRect> rows;
    for (int y = 0; y < inImage.height(); ++y) {
        QRect row;
        for (int x = 0; x < inImage.width(); ++x) {
            if (Test::contrast(inImage.pixelColor(x, y), ground) >= 3.0)
                row |= QRect(x, y, 1, 1);
        }
        // Rows without ink are left out, so a gap in the shape can be told from a jump between the
        // tops of neighbouring rows.
        if (!row.isEmpty())
            rows.append(row);
    }
    return rows;
}

// Derived to reach the protected initStyleOption, which shows the selection as the style gets it.
class OpenDateTimeEdit : public VeskDateTimeEdit
{
public:
    /// The text that the style is told to mark.
    QString marked() const
    {
        VeskStyleOptionSpinBox option;
        initStyleOption(&option);
        return option.text.mid(option.selectionStart, option.selectionEnd - option.selectionStart);
    }
};

class DateEditorsTest : public Test::ThemedSuite
{
    Q_OBJECT

    void tearDown() override { QLocale::setDefault(mLocale); }

    // Holds the default locale from when the suite was built. QLocale::setDefault acts on the
    // whole process, so leaving another one set would affect later tests.
    const QLocale mLocale;

private Q_SLOTS:
    void followsTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("withYear");
        QTest::addColumn<QString>("withoutYear");
        QTest::newRow("English") << "en"
                                 << "mm/dd/yyyy"
                                 << "mm/dd";
        QTest::newRow("German") << "de"
                                << "dd.MM.yyyy"
                                << "dd.MM";
        QTest::newRow("Swedish") << "sv"
                                 << "yyyy-MM-dd"
                                 << "MM-dd";
    }

    void followsTheLanguage()
    {
        QFETCH(QString, locale);
        // A widget without a parent takes its locale from the default when it is created, so this
        // has to come first.
        QLocale::setDefault(QLocale(locale));
        VeskDateEditor editor;
        QTEST(fieldOf(editor)->placeholderText(), "withYear");
        // Leaving out the year must renew the placeholder of an existing editor, with the
        // separator beside the year gone as well.
        editor.setAcceptYears(false);
        QTEST(fieldOf(editor)->placeholderText(), "withoutYear");
    }

    void takesTyping_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("years");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // Typed without separators, the digits get them from the editor.
        QTest::newRow("digits alone") << "en" << true << "12312024"
                                      << "12/31/2024" << QDate(2024, 12, 31);
        QTest::newRow("own separators") << "de" << true << "29.02.2024"
                                        << "29.02.2024" << QDate(2024, 2, 29);
        QTest::newRow("short fields") << "en" << true << "1/5/2024"
                                      << "1/5/2024" << QDate(2024, 1, 5);
        QTest::newRow("no leading zeros") << "de" << true << "1.5.2024"
                                          << "1.5.2024" << QDate(2024, 5, 1);
        // Without years the date falls in 1900. February 29 is the exception below: 1900 was no
        // leap year, so 1904 stands in.
        QTest::newRow("short last field") << "de" << false << "15.5"
                                          << "15.5" << QDate(1900, 5, 15);
        QTest::newRow("day last") << "ja" << true << "20240115"
                                  << "2024/01/15" << QDate(2024, 1, 15);
        QTest::newRow("month last") << "de" << false << "1510"
                                    << "15.10" << QDate(1900, 10, 15);
        QTest::newRow("leap day") << "de" << false << "2902"
                                  << "29.02" << QDate(1904, 2, 29);
        // February has no 31st, so the last digit, which would complete the date, is refused. The
        // text stops at "2/31/202", and there is no date.
        QTest::newRow("impossible, en") << "en" << true << "2/31/2024"
                                        << "2/31/202" << QDate();
        QTest::newRow("impossible, de") << "de" << true << "31022024"
                                        << "31.02.202" << QDate();
        // Of these keys the digits 1 2 3 1 2 0 2 4 count, and the final 9 no longer fits.
        QTest::newRow("garbage, en") << "en" << true << "x1,2.-3 1e20+24!9"
                                     << "12/31/2024" << QDate(2024, 12, 31);
        // Here a 9 also comes right after 24.12 and must be refused, or the year would begin with
        // it.
        QTest::newRow("garbage, de") << "de" << true << "-2/4,1x2 92024.9"
                                     << "24.12.2024" << QDate(2024, 12, 24);
        // The separator follows the second digit at once, so backspace removes it and leaves "24".
        // It must not be put straight back, or nobody could delete past it.
        QTest::newRow("backspace") << "de" << true << "24\b"
                                   << "24" << QDate();
    }

    void takesTyping()
    {
        QFETCH(QString, locale);
        QFETCH(bool, years);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QLocale::setDefault(QLocale(locale));
        VeskDateEditor editor;
        editor.setAcceptYears(years);
        QList<QDate> reported;
        connect(&editor, &VeskDateEditor::dateChanged, this, [&](QDate inDate) { reported << inDate; });

        QTest::keyClicks(fieldOf(editor), keys);
        QTEST(fieldOf(editor)->text(), "text");
        QCOMPARE(editor.date(), date);
        // Unfinished input reports nothing, and a complete date is reported once. The keys 1510
        // pass through "15.1", which must not be announced as January before the 0 makes it
        // October.
        QCOMPARE(reported, date.isValid() ? QList{date} : QList<QDate>());
    }

    void keepsItsDateThroughGarbage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("foreign");
        QTest::addColumn<QString>("impossible");
        // The foreign text names a real day, but in a notation that this locale does not use. The
        // impossible one names February 29 in 2023, which was no leap year.
        QTest::newRow("English") << "en"
                                 << "7/14/2023"
                                 << "14.07.2023"
                                 << "2/29/2023";
        QTest::newRow("German") << "de"
                                << "14.07.2023"
                                << "14/07/2023"
                                << "29.02.2023";
    }

    void keepsItsDateThroughGarbage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, good);
        QFETCH(QString, foreign);
        QFETCH(QString, impossible);
        QLocale::setDefault(QLocale(locale));
        VeskDateEditor editor;
        QLineEdit* field = fieldOf(editor);
        // Differs from the good date, so that a paste taken by mistake would show.
        const QDate held(2024, 12, 31);
        editor.setDate(held);

        // Even the good date is refused with a line break after it. The rest covers words, a sign,
        // a grouped number, a digit of another script and a text far too long.
        const QStringList garbage{foreign, impossible, good + "\n", "soon", "-1", "1,200", "٣", QString(999, u'1')};
        for (const QString& text : garbage) {
            // With everything selected, a paste would replace the whole text. A refused one must
            // not delete the selection either.
            field->selectAll();
            paste(field, text);
            QCOMPARE(editor.date(), held);
        }
        field->selectAll();
        QTest::keyClicks(field, "x, ");
        QCOMPARE(editor.date(), held);

        // The same field must still take a proper date, which shows that it was not simply
        // blocked.
        field->selectAll();
        paste(field, good);
        QCOMPARE(editor.date(), QDate(2023, 7, 14));
    }

    void letsADigitBeCorrectedInTheMiddle()
    {
        QLocale::setDefault(QLocale::German);
        VeskDateEditor editor;
        editor.setDate({2024, 3, 15});
        // The cursor stands after "15". Backspace leaves "1" and the 7 makes "17", so the
        // half-finished day in between must survive without being reformatted.
        fieldOf(editor)->setCursorPosition(2);
        QTest::keyClicks(fieldOf(editor), "\b7");
        QCOMPARE(editor.date(), QDate(2024, 3, 17));
    }

    void reportsClearingOnce()
    {
        VeskDateEditor editor;
        editor.setDate({2024, 3, 15});
        QSignalSpy changed(&editor, &VeskDateEditor::dateChanged);
        // The second call finds nothing left to clear and stays silent. The one signal carries an
        // invalid date.
        editor.clear();
        editor.clear();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!changed.first().first().toDate().isValid());
    }

    void takesTheDayChosenInTheCalendar()
    {
        VeskDateEditor editor;
        editor.setDate({2024, 3, 15});
        // Right moves from the 15th to the 16th, and Return accepts it. The keys go to whatever
        // has the focus in the popup, as they would for a user.
        whenCalendarOpens([](VeskCalendarDialog& ioPopup) {
            QTest::keyClick(ioPopup.focusWidget(), Qt::Key_Right);
            QTest::keyClick(ioPopup.focusWidget(), Qt::Key_Return);
        });
        editor.findChild<QToolButton*>("mCalendarBtn")->click();
        QCOMPARE(editor.date(), QDate(2024, 3, 16));
    }

    /// Digits typed into the calendar show in a frame until Return, Escape or a pause. Taken away meanwhile, the
    /// calendar must take the frame down: shown again, it would show the digits still, and destroyed, it would lose
    /// what it holds for them, which the sanitizers' leak check reports.
    void calendarDropsTypedDigitsWhenItGoes()
    {
        const auto typedFrames = [](const VeskCalendarDialog& inDialog) {
            const auto* calendar = inDialog.findChild<QCalendarWidget*>();
            qsizetype shown = 0;
            // Only plain QFrame objects count, not subclasses such as labels or views. isHidden
            // asks about the frame's own state: isVisible would be false for any child of a hidden
            // dialog and prove nothing after hide().
            for (const QFrame* frame : calendar->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
                shown += frame->metaObject() == &QFrame::staticMetaObject && !frame->isHidden();
            return shown;
        };
        for (const bool destroyed : {false, true}) {
            auto dialog = std::make_unique<VeskCalendarDialog>();
            dialog->setDate({2024, 3, 15});
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            // This is the object name that QCalendarWidget gives its inner table, which receives
            // the typed digits.
            QTest::keyClick(dialog->findChild<QWidget*>("qt_calendar_calendarview"), Qt::Key_1);
            QCOMPARE(typedFrames(*dialog), 1);
            // Leaving the round here destroys the dialog while the digit is still pending, which
            // is the second case to check.
            if (destroyed)
                continue;
            dialog->hide();
            QCOMPARE(typedFrames(*dialog), 0);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QCOMPARE(typedFrames(*dialog), 0);
            // The dropped digit must not have moved the selection either.
            QCOMPARE(dialog->findChild<QCalendarWidget*>()->selectedDate(), QDate(2024, 3, 15));
        }
    }

    void dismissedCalendarChangesNothing()
    {
        const VXQtSysInfo::PlatformOverride mac(VXQtSysInfo::Platform::Mac);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect shownAt;
        whenCalendarOpens([&](VeskCalendarDialog& ioPopup) {
            // Noted while the popup is open, for run has closed it by the time the test can look.
            shownAt = ioPopup.geometry();
            ioPopup.findChild<QToolButton*>("cancel")->click();
        });
        QDate date(2024, 3, 15);
        // Asked to open at the very corner of the screen, the dialog has to move in to be seen
        // whole. Cancelling returns false and leaves the caller's date as it was.
        QVERIFY(!VeskCalendarDialog::run(nullptr, date, screen.bottomRight()));
        QCOMPARE(date, QDate(2024, 3, 15));
        QVERIFY(screen.contains(shownAt));
    }

    void calendarMeetsItsPositionWithItsShadowRound_data()
    {
        QTest::addColumn<Qt::Corner>("at");
        QTest::addColumn<bool>("translucent");
        for (const bool translucent : {false, true}) {
            const char* look = translucent ? "shadowed" : "plain";
            QTest::addRow("%s, top left", look) << Qt::TopLeftCorner << translucent;
            QTest::addRow("%s, top right", look) << Qt::TopRightCorner << translucent;
            QTest::addRow("%s, bottom left", look) << Qt::BottomLeftCorner << translucent;
            QTest::addRow("%s, bottom right", look) << Qt::BottomRightCorner << translucent;
        }
    }

    void calendarMeetsItsPositionWithItsShadowRound()
    {
        QFETCH(Qt::Corner, at);
        QFETCH(bool, translucent);
        const VXQtSysInfo::WindowOpacityOverride translucency(translucent);
        // A little in from the top left, for (0, 0) asks for no position.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry().adjusted(1, 1, 0, 0);
        const QPoint position(at == Qt::TopLeftCorner || at == Qt::BottomLeftCorner ? screen.left() : screen.right(),
                              at == Qt::TopLeftCorner || at == Qt::TopRightCorner ? screen.top() : screen.bottom());
        QRect window;
        QRect calendar;
        QImage image;
        whenCalendarOpens([&](VeskCalendarDialog& ioPopup) {
            window = ioPopup.geometry();
            // The body is the calendar without its shadow, so its place on the screen is kept
            // apart from the window's.
            const auto* body = ioPopup.findChild<QWidget*>("widget");
            calendar = QRect(body->mapToGlobal(QPoint()), body->size());
            image = ioPopup.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            ioPopup.reject();
        });
        QDate date(2024, 3, 15);
        QVERIFY(!VeskCalendarDialog::run(nullptr, date, position));

        QCOMPARE(calendar.size(), QSize(278, 235));
        // The calendar starts at the position unless it would leave the screen. QRect::right() is
        // the last column inside, hence the 1: with a right edge of 1919, a calendar 278 wide
        // starts at 1642 at the latest.
        QCOMPARE(calendar.topLeft(), QPoint(std::min(position.x(), screen.right() + 1 - calendar.width()),
                                            std::min(position.y(), screen.bottom() + 1 - calendar.height())));
        // The shadow adds 8 pixels on each side of the window, but must not shift the calendar
        // itself.
        QCOMPARE(window, translucent ? calendar + QMargins(8, 8, 8, 8) : calendar);
        const QPoint inside = calendar.center() - window.topLeft();
        QCOMPARE(qAlpha(image.pixel(inside)), 255);
        if (translucent) {
            // This is the second row below the calendar, within the shadow's 8. It must be visibly
            // dark, while the window's outermost corner stays fully transparent.
            QVERIFY(qAlpha(image.pixel(inside.x(), image.height() - 7)) > 20);
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        }
    }

    void oneClickSelectsTheSectionPaintedThere_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("height");
        // Each of these occurs once in the text "12/28/2024 09:45", so a search finds the right
        // section and a replacement touches no other.
        for (const char* section : {"12", "28", "2024", "09", "45"}) {
            QTest::addRow("%s", section) << section << 0;
            QTest::addRow("%s, laid out taller", section) << section << 60;
        }
    }

    void oneClickSelectsTheSectionPaintedThere()
    {
        QFETCH(QString, section);
        QFETCH(int, height);
        OpenDateTimeEdit edit;
        edit.setDisplayFormat("MM/dd/yyyy hh:mm");
        edit.setDateTime({{2024, 12, 28}, {9, 45}});
        // Taken at the edit's own height, as the text's start is worked out from it even when the
        // edit is made taller.
        const QSize hint = edit.sizeHint();
        if (height > 0)
            edit.setFixedSize(hint.width() + 40, height);
        QVERIFY(Test::showAndActivate(edit));

        // The text starts where the round end of the face stops at the edit's own height, however tall it is.
        const QFontMetrics metrics = edit.fontMetrics();
        // Half the height for the round end, then the text before the section, then half the
        // section itself: the click lands in its middle.
        const int x = hint.height() / 2 + metrics.horizontalAdvance(edit.text(), int(edit.text().indexOf(section)))
                      + metrics.horizontalAdvance(section) / 2;
        // Sent to the window, not the edit, so that Qt delivers it to the widget that really lies
        // at that point.
        QTest::mouseClick(edit.windowHandle(), Qt::LeftButton, {}, {x, edit.height() / 2});
        QCOMPARE(edit.marked(), section);

        const QString before = edit.text();
        QTest::keyClick(&edit, Qt::Key_Down);
        // One step down lowers just the clicked section, padded to two digits: "09" becomes "08"
        // and "2024" becomes "2023".
        QCOMPARE(edit.text(),
                 QString(before).replace(section, QString("%1").arg(section.toInt() - 1, 2, 10, QChar('0'))));
    }

    void selectionAcrossASeparatorMovesOn()
    {
        OpenDateTimeEdit edit;
        edit.setDisplayFormat("MM/dd/yyyy");
        edit.setDate({2024, 12, 31});
        // Position 2 of "12/31/2024" is the first separator, so the mark moves on to the day. The
        // second selection covers "12/31", up to the next separator, and moves on to the year.
        fieldOf(edit)->setSelection(2, 1);
        QCOMPARE(edit.marked(), "31");
        fieldOf(edit)->setSelection(0, 5);
        QCOMPARE(edit.marked(), "2024");
    }

    void dateTimeEditWithACalendarShowsTheArrowThatOpensIt()
    {
        VeskDateTimeEdit edit;
        edit.setDisplayFormat("MM/dd/yyyy");
        edit.setDate({2024, 10, 15});
        edit.setCalendarPopup(true);
        // Wider than needed, so that the strip lies well away from the text.
        edit.resize(edit.sizeHint() + QSize(80, 0));
        QVERIFY(Test::showAndActivate(edit));

        // Qt opens the calendar from a combo box's arrow strip; the arrow's room is its first pixels.
        QStyleOptionComboBox combo;
        combo.initFrom(&edit);
        combo.editable = true;
        const QRect strip = edit.style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, &edit);
        const QImage arrow = edit.grab(QRect(strip.left(), strip.top() + 2, 16, strip.height() - 4)).toImage();
        // One chevron that points down: rows of ink that narrow to a tip, and no second chevron above or below it.
        const QList<QRect> rows = inkRows(arrow);
        QVERIFY(rows.size() >= 3);
        // Each row must follow directly on the one before and be no wider. A gap or a shape that
        // widens downwards fails here.
        for (int row = 1; row < rows.size(); ++row) {
            QCOMPARE(rows[row].top(), rows[row - 1].top() + 1);
            QVERIFY(rows[row].width() <= rows[row - 1].width());
        }
        // Narrowing alone would let a plain block pass. The top must be more than twice as wide as
        // the tip, and the whole wider than it is high.
        QVERIFY(rows.first().width() > 2 * rows.last().width());
        QVERIFY(rows.first().width() > rows.size());

        // The middle of the strip must open the calendar, and on the date that the edit holds.
        QTest::mouseClick(&edit, Qt::LeftButton, {}, strip.center());
        QTRY_VERIFY(edit.calendarWidget()->isVisible());
        QCOMPARE(edit.calendarWidget()->selectedDate(), QDate(2024, 10, 15));
    }

    // Borrows the rows of the other editor's test, of which this one reads just the locale and the
    // foreign text.
    void dateTimeEditKeepsItsValueThroughGarbage_data() { keepsItsDateThroughGarbage_data(); }

    void dateTimeEditKeepsItsValueThroughGarbage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, foreign);
        QLocale::setDefault(QLocale(locale));
        const QDateTime held({2024, 12, 31}, {9, 45});
        VeskDateTimeEdit edit;
        edit.setDateTime(held);

        // With the day selected, a stray letter or comma must not replace it.
        edit.setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(&edit, "x,");
        for (const QString& text : {foreign, QString("soon"), QString(999, u'1')}) {
            edit.selectAll();
            paste(fieldOf(edit), text);
        }
        // Return makes the edit settle on what its field holds, so any leftover of the refused
        // texts would turn into a wrong value here.
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.dateTime(), held);
    }
};

} // namespace

VX_TEST_SUITE(DateEditorsTest)
#include "DateEditorsTest.moc"
