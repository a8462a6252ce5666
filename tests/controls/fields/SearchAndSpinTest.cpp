/*
 * Drives the search field and the spin and date boxes through shown, activated widgets, and judges
 * them mostly by what they paint. The search test types and clicks as a user would and records
 * what the field's signal sees. The spin box tests grab the widget before and after one change, so
 * that whatever differs between the two images is the text's ink. The last test reads single
 * pixels of a disabled box and compares the contrast of its arrows with that of its text.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/dates/VeskDateTimeEdit.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/fields/VeskSpinBox.h>

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QWidgetAction>

namespace {

// Qt Test runs each private slot as a test; one with a partner ending in _data runs once for every
// row which that partner adds, and QFETCH reads the row's columns by name.
class SearchAndSpinTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void clearButtonComesAndGoesWithTheText()
    {
        VeskSearchEdit edit;
        QVERIFY(Test::showAndActivate(edit));
        QStringList cleared;
        // The slot reads the text at the moment of the signal, so the final comparison holds only
        // if the signal comes before the field is emptied.
        connect(&edit, &VeskSearchEdit::clearSearchSignal, this, [&] { cleared << edit.text(); });

        for (const char* text : {"sea, calm", "sky"}) {
            // A click on the button takes the focus away, so the second round needs it back before
            // typing. That round shows that the button returns after it has been used.
            edit.setFocus();
            QTest::keyClicks(&edit, text);
            // The button is found by its place as the last action, so the count is checked before
            // the cast relies on it.
            QCOMPARE(edit.actions().size(), 2);
            QWidget* button = qobject_cast<QWidgetAction*>(edit.actions().last())->defaultWidget();
            QVERIFY(button->isVisible() && button->x() > edit.width() / 2);

            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(edit.text().isEmpty() && !edit.hasFocus() && !button->isVisible());
        }
        QCOMPARE(cleared, QStringList({"sea, calm", "sky"}));
    }

    void spinBoxPaintsAndMeasuresItsOwnText()
    {
        VeskSpinBox box;
        box.setRange(0, 100000);
        box.resize(120, box.sizeHint().height());
        QVERIFY(Test::showAndActivate(box));
        const QImage before = box.grab().toImage();
        // Measured while the box still shows 0. The range stays the same afterwards, so only the
        // longer text can widen the hint.
        const int width = box.sizeHint().width();

        // Typing replaces the selected 0 instead of adding to it.
        box.selectAll();
        QTest::keyClicks(&box, "88888");
        QCOMPARE(box.value(), 88888);
        QVERIFY(box.grab().toImage() != before);
        QVERIFY(box.sizeHint().width() > width);
    }

    void spinBoxLaidOutTallerKeepsItsTextWhereItStands_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("100 x 100") << QSize(100, 100);
        QTest::newRow("wide and tall") << QSize(220, 60);
        // A width of -1 keeps the hint's own width, so this row changes the height alone.
        QTest::newRow("tall") << QSize(-1, 48);
    }

    void spinBoxLaidOutTallerKeepsItsTextWhereItStands()
    {
        QFETCH(QSize, size);

        // At its least the box shows a text of its own; a blank in its place tells the text from all else.
        VeskSpinBox box;
        box.setRange(0, 100000);
        box.setSpecialValueText("12345");
        const QSize hint = box.sizeHint();
        // Each call puts the number back first, since the one before left the blank. The blank is
        // a space because an empty special text would turn the feature off and show 0.
        const auto textInk = [&] {
            box.setSpecialValueText("12345");
            const QImage text = box.grab().toImage();
            box.setSpecialValueText(" ");
            return Test::differingArea(text, box.grab().toImage());
        };
        // The size is fixed from a hint taken once, so swapping the text for the blank cannot
        // resize the box between the two grabs.
        box.setFixedSize(hint);
        const QRect atHint = textInk();
        box.setFixedSize(size.width() > 0 ? size.width() : hint.width(), size.height());
        const QRect ink = textInk();
        QCOMPARE(ink.left(), atHint.left());
        QCOMPARE(ink.size(), atHint.size());
        QVERIFY2(std::abs(ink.center().y() - box.rect().center().y()) <= 1, qPrintable(QDebug::toString(ink)));
    }

    /// The arrows of a disabled box are of its text's faded colour, no heavier than the text beside them.
    void disabledArrowsAreOfTheDisabledText_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("kind");
        for (const char* look : {"dark", "light"}) {
            for (const char* kind : {"spin box", "date and time", "stock spin box", "stock date and time"})
                QTest::addRow("%s, %s", kind, look) << QString(look) << QString(kind);
        }
    }

    void disabledArrowsAreOfTheDisabledText()
    {
        QFETCH(QString, look);
        QFETCH(QString, kind);
        Test::applyTheme(look);
        std::unique_ptr<QAbstractSpinBox> box;
        if (kind == "spin box" || kind == "stock spin box") {
            // Both branches convert to a pointer to QSpinBox. The range and value are set before
            // the move, as QAbstractSpinBox has no setters for them.
            auto spin = kind == "spin box" ? std::make_unique<VeskSpinBox>() : std::make_unique<QSpinBox>();
            spin->setRange(0, 100);
            spin->setValue(88);
            box = std::move(spin);
        } else {
            auto dates =
                kind == "date and time" ? std::make_unique<VeskDateTimeEdit>() : std::make_unique<QDateTimeEdit>();
            dates->setDateTime(QDateTime(QDate(2026, 12, 30), QTime(8, 8)));
            box = std::move(dates);
        }
        box->setEnabled(false);
        box->resize(box->sizeHint());
        QVERIFY(Test::showAndActivate(*box));
        const QImage image = box->grab().toImage();

        QStyleOptionSpinBox option;
        option.initFrom(box.get());
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
        const QRect arrows =
            box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box.get())
            | box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, box.get());
        // Both clear of the box's edge, and of each other: the text from the middle of the rounded end on, the arrows
        // inside their own rectangles, whose strokes reach a little beyond them.
        const int inset = 2 * int(image.devicePixelRatio());
        // With a height of 24 and arrows from x = 80, the area starts at 12 and is 64 wide, so it
        // ends 4 pixels short of the arrows.
        const QRect textArea(box->height() / 2, 0, arrows.left() - 4 - box->height() / 2, box->height());
        const auto inDevice = [&](QRect inArea) {
            const QRect device(inArea.topLeft() * image.devicePixelRatio(), inArea.size() * image.devicePixelRatio());
            return device.adjusted(0, inset, 0, -inset);
        };
        // This pixel has to be bare face, left of the first digit, because every contrast below is
        // measured against it.
        const QColor fill = image.pixelColor(inDevice(textArea).left(), image.height() / 2);
        // The search starts from the fill, so an area without ink gives the fill itself back.
        const auto strongest = [&](const QRect& inArea) {
            QColor found = fill;
            for (int y = inArea.top(); y <= inArea.bottom(); ++y) {
                for (int x = inArea.left(); x <= inArea.right(); ++x) {
                    if (Test::contrast(image.pixelColor(x, y), fill) > Test::contrast(found, fill))
                        found = image.pixelColor(x, y);
                }
            }
            return found;
        };
        const QColor textInk = strongest(inDevice(textArea));
        const QColor arrowInk = strongest(inDevice(arrows));
        // The arrows' lines are thin enough to be blended with the face at their edges, so their strongest ink may
        // fall short of the text's, but never beyond it.
        const double text = Test::contrast(textInk, fill);
        const double arrow = Test::contrast(arrowInk, fill);
        // The lower bound catches arrows that are missing or too faint to see; the upper one
        // leaves one percent for rounding, so text at 4.00 allows arrows up to 4.04.
        QVERIFY2(arrow >= 1.5 && arrow <= text * 1.01,
                 qPrintable(QString("arrows %1 (%2:1) beside text %3 (%4:1) on %5")
                                .arg(arrowInk.name())
                                .arg(arrow, 0, 'f', 2)
                                .arg(textInk.name())
                                .arg(text, 0, 'f', 2)
                                .arg(fill.name())));
        Test::applyTheme();
    }
};

} // namespace

VX_TEST_SUITE(SearchAndSpinTest)
#include "SearchAndSpinTest.moc"
