/*
 * Checks how the style measures, places and draws line edits, combo boxes and spin boxes. Some
 * tests fill a style option by hand, paint it into an image and measure the bounds of the ink;
 * others show a real widget and compare the style's sub-control rectangles, or the line edit
 * inside, with the room its text needs. Options of the library's types and plain Qt ones both go
 * through the style, since it has to serve either. Expected sizes mostly come from a second
 * measurement or from font metrics, so that they follow the font in use.
 */
#include "PainterSuite.h"

#include <support/Input.h>

#include <QAbstractItemView>
#include <QFontComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringListModel>

namespace {

// Lets a test see whether the style walks the rows again or reuses a width it has already
// measured. Reads of the first row are left out of the count, so a glance at that row alone goes
// unnoticed.
class CountingModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    // Counts calls in whatever role, so one measured row may add several. The total says nothing
    // about the number of rows, and the useful question is whether it is zero.
    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        // The comparison adds 0 or 1: row 0 adds nothing, row 2 adds one, and an invalid index,
        // whose row is -1, adds nothing either.
        readsPastFirstRow += inIndex.row() > 0;
        return QStringListModel::data(inIndex, inRole);
    }

    // Mutable because data() is const. The tests reset it to start a new count.
    mutable int readsPastFirstRow = 0;
};

class FieldPaintersTest : public PainterSuite
{
    Q_OBJECT

    static int listWidth(const QComboBox& inCombo)
    {
        // The box is a single pixel wide, so that its own width cannot be what makes the list
        // wide. The rows come from the combo box passed along as the widget.
        const auto option = enabledOption<QStyleOptionComboBox>(1, 24);
        return style().subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &inCombo).width();
    }

    /// The width of what stands out from a widget's background.
    static int inkWidth(const QPixmap& inGrab)
    {
        // The top left pixel serves as the background, so a grab with a frame or text in that
        // corner would be measured wrongly.
        const QImage image = inGrab.toImage();
        return boundsWhere(image,
                           [face = image.pixelColor(0, 0)](const QColor& inPixel) {
                               // The difference counts in both directions, for light text on dark
                               // as for dark on light. With a background of lightness 100, pixels
                               // below 70 or above 130 are ink, and faint smoothing is not.
                               return std::abs(inPixel.lightness() - face.lightness()) > 30;
                           })
            .width();
    }

private Q_SLOTS:
    // Both shapes reach all four edges of the option, so the bounds cannot tell them apart and
    // pixel (2, 2) has to. With ends rounded at half the height, 12, its centre lies about 13.4
    // from the centre of the arc, outside the pill, while a box with square corners covers it.
    void aLineEditIsAPillOnlyWithTheStandardBorder()
    {
        auto option = enabledOption<VeskStyleOptionLineEdit>(100, 24);
        option.borderStyle = VeskTextFieldKinds::BorderHighlight;
        const QImage plain = paint(QStyle::PE_PanelLineEdit, option);
        QCOMPARE(inkBounds(plain), option.rect);
        QVERIFY(plain.pixelColor(2, 2).alpha() > 0);

        option.borderStyle = VeskTextFieldKinds::BorderStandard;
        const QImage pill = paint(QStyle::PE_PanelLineEdit, option);
        QCOMPARE(inkBounds(pill), option.rect);
        QCOMPARE(pill.pixelColor(2, 2).alpha(), 0);
    }

    // The frame and the label are separate calls to the style. Without a background the first must
    // leave no ink at all, which gives an empty rectangle, and the second must still draw.
    void aComboBoxWithoutBackgroundKeepsItsLabel()
    {
        auto option = enabledOption<VeskStyleOptionComboBox>(120, 28);
        option.currentText = "Daylight";
        QCOMPARE(inkBounds(paint(QStyle::CC_ComboBox, option)), option.rect);
        option.backgroundStyle = VeskComboBoxKinds::BackgroundStyleNone;
        QCOMPARE(inkBounds(paint(QStyle::CC_ComboBox, option)), QRect());
        QVERIFY(inkBounds(paint(QStyle::CE_ComboBoxLabel, option)).width() > 60);
    }

    // Text drawn with mnemonics swallows an ampersand, and "B&W" would then be as wide as "BW".
    // The label grows to the left, so the longer text has to begin further left.
    void aComboBoxShowsAnAmpersand()
    {
        auto option = enabledOption<VeskStyleOptionComboBox>(200, 28);
        const auto labelFor = [&](const QString& inText) {
            option.currentText = inText;
            return paint(QStyle::CE_ComboBoxLabel, option);
        };
        QVERIFY(inkBounds(labelFor("B&W")).left() < inkBounds(labelFor("BW")).left());
    }

    void anEditableComboBoxTakesClicksWhereItPaintsItsArrow()
    {
        auto themed = enabledOption<VeskStyleOptionComboBox>(300, 28);
        themed.editable = true;
        themed.currentText = "12";
        const int measured = style().sizeFromContents(QStyle::CT_ComboBox, &themed, {}, nullptr).width();
        const QRect arrow = style().subControlRect(QStyle::CC_ComboBox, &themed, QStyle::SC_ComboBoxArrow);
        // The arrow ends where the measured contents end, not at the edge of the box. If the
        // contents measure 70, the arrow's last column is 69, although the option is 300 wide.
        QCOMPARE(arrow.right(), measured - 1);
        // QRect::right() is the last column inside, so the edit field and the arrow share exactly
        // one column.
        QCOMPARE(style().subControlRect(QStyle::CC_ComboBox, &themed, QStyle::SC_ComboBoxEditField).right(),
                 arrow.left());

        for (const QSize size : {QSize(300, 28), QSize(100, 100)}) {
            auto stock = enabledOption<QStyleOptionComboBox>(size.width(), size.height());
            stock.editable = true;
            stock.currentText = "12";
            // The editor draws the text of an editable box, so the ink of this label is the arrow
            // alone. That makes it the measure of where the arrow is painted.
            const QRect label = inkBounds(paint(QStyle::CE_ComboBoxLabel, stock));
            const QRect field = style().subControlRect(QStyle::CC_ComboBox, &stock, QStyle::SC_ComboBoxEditField);
            QVERIFY(style().subControlRect(QStyle::CC_ComboBox, &stock, QStyle::SC_ComboBoxArrow).contains(label));
            QVERIFY(label.left() >= field.right());

            // Without an editor the box shows the text itself, beside the arrow.
            stock.editable = false;
            const QRect text = inkBounds(paint(QStyle::CE_ComboBoxLabel, stock));
            // The ink must now begin more than the width of "12" before the arrow did, which holds
            // only if the text is drawn beside it and not under it.
            QVERIFY2(text.left() < label.left() - QFontMetrics(stock.fontMetrics).horizontalAdvance("12"),
                     qPrintable(QDebug::toString(text)));
        }
    }

    void anEditableComboBoxHasRoomForWhatIsTyped_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("typed");

        // An empty size stands for the size hint; an empty text for a box too small to type into.
        const QStringList none;
        const QStringList light{"Daylight", "Shade"};
        // QSize() is -1 by -1, and each side that is not positive is replaced by the hint's. The
        // row of -1 by 80 below therefore keeps the hint's width and changes the height alone.
        QTest::newRow("empty, at its size hint") << none << QSize() << "Shade";
        QTest::newRow("with items, at its size hint") << light << QSize() << "Daylight";
        QTest::newRow("empty, 100 x 100") << none << QSize(100, 100) << "Shade";
        QTest::newRow("with items, 100 x 100") << light << QSize(100, 100) << "Shade";
        QTest::newRow("with items, tall") << light << QSize(-1, 80) << "Daylight";
        QTest::newRow("with items, wide and tall") << light << QSize(400, 60) << "Daylight";
        QTest::newRow("very small") << light << QSize(12, 12) << QString();
        QTest::newRow("flat") << light << QSize(60, 4) << QString();
    }

    void anEditableComboBoxHasRoomForWhatIsTyped()
    {
        QFETCH(QStringList, items);
        QFETCH(QSize, size);
        QFETCH(QString, typed);

        QComboBox combo;
        combo.setEditable(true);
        combo.addItems(items);
        const QSize hint = combo.sizeHint();
        combo.setFixedSize(size.width() > 0 ? size.width() : hint.width(),
                           size.height() > 0 ? size.height() : hint.height());
        QVERIFY(Test::showAndActivate(combo));

        // initFrom() fills in only what all widgets share, such as the rectangle, state and font.
        // What belongs to a combo box has to be set by hand.
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = true;
        option.currentText = combo.currentText();
        const QRect field = style().subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        // A box of 12 x 12 may leave the field no width, but the width must not turn negative, nor
        // the field begin outside the box.
        QVERIFY2(field.width() >= 0 && combo.rect().contains(field.topLeft()), qPrintable(QDebug::toString(field)));
        QLineEdit* editor = combo.lineEdit();
        QVERIFY(combo.rect().contains(editor->geometry().topLeft()));
        if (typed.isEmpty())
            return;

        // The whole of the typed text shows, as it does in a field with room to spare.
        editor->clear();
        QTest::keyClicks(editor, typed);
        // Home scrolls the text back to its first letter, and giving up the focus removes the
        // cursor, which would count as ink.
        QTest::keyClick(editor, Qt::Key_Home);
        editor->clearFocus();
        QVERIFY2(editor->width() > 0, qPrintable(QDebug::toString(editor->geometry())));
        QLineEdit spacious(typed);
        // A frame would reach the corner that inkWidth() takes for the background. Font, palette
        // and height are the editor's, so a difference in ink can only come from clipped text.
        spacious.setFrame(false);
        spacious.setFont(editor->font());
        spacious.setPalette(editor->palette());
        spacious.resize(400, editor->height());
        QCOMPARE(inkWidth(editor->grab()), inkWidth(spacious.grab()));
    }

    // The first hint is asked for while the box still has the size that Qt gives a new widget, the
    // second once it is as large as that hint. A style that let the current size into its answer
    // would give two different ones.
    void aSizeHintDoesNotDependOnTheSizeBeforeLayout()
    {
        QComboBox combo;
        combo.addItem("Daylight");
        const QSize unplaced = combo.sizeHint();
        combo.resize(unplaced);
        QCOMPARE(combo.sizeHint(), unplaced);
    }

    void theListFollowsItsLongestRowWithoutMeasuringTwice()
    {
        CountingModel model({"A", "B", "C"});
        QComboBox combo;
        combo.setModel(&model);
        const int narrow = listWidth(combo);
        // The first call may read all rows. From here on, a width asked for again with nothing
        // changed must not read past the first.
        model.readsPastFirstRow = 0;
        QCOMPARE(listWidth(combo), narrow);
        QCOMPARE(model.readsPastFirstRow, 0);

        // A remembered width has to be dropped when a row's data changes, when a row goes and when
        // the whole model is replaced. These three steps take each case in turn.
        model.setData(model.index(2), "A much longer row");
        QVERIFY(listWidth(combo) > narrow);
        model.removeRow(2);
        QCOMPARE(listWidth(combo), narrow);

        QStringListModel other({"A", "Another long row"});
        combo.setModel(&other);
        QVERIFY(listWidth(combo) > narrow);
    }

    void theListMakesRoomForItsScrollBar()
    {
        QComboBox combo;
        // Thirty rows with ten visible need a scroll bar. Switching the bar off gives the width
        // without it, and allowing thirty visible rows must lead back to that same width.
        combo.addItems(QStringList(30, "Row"));
        combo.setMaxVisibleItems(10);
        combo.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int bare = listWidth(combo);
        combo.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QCOMPARE(listWidth(combo), bare + combo.view()->verticalScrollBar()->sizeHint().width());
        combo.setMaxVisibleItems(30);
        QCOMPARE(listWidth(combo), bare);
    }

    void aFontListMakesRoomForItsPreviews()
    {
        const QFontComboBox combo;
        int widestRow = 0;
        for (int row = 0; row < combo.count(); ++row)
            widestRow = std::max(widestRow, combo.view()->sizeHintForIndex(combo.model()->index(row, 0)).width());
        // The view's own size hints do not cover all that a row of this list needs, so the list
        // must be wider than the widest hint by more than a small icon and 4 pixels.
        QVERIFY(listWidth(combo) > widestRow + style().pixelMetric(QStyle::PM_SmallIconSize) + 4);
    }

    void aStockSpinBoxKeepsRoomForItsValue_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("roomy");

        QTest::newRow("at its size hint") << QSize() << true;
        QTest::newRow("100 x 100") << QSize(100, 100) << true;
        QTest::newRow("tall") << QSize(-1, 80) << true;
        QTest::newRow("very small") << QSize(12, 12) << false;
    }

    void aStockSpinBoxKeepsRoomForItsValue()
    {
        QFETCH(QSize, size);
        QFETCH(bool, roomy);

        QSpinBox box;
        box.setRange(0, 100000);
        // The largest value of the range is also the one shown, so the text is as wide as it can
        // get.
        box.setValue(100000);
        const QSize hint = box.sizeHint();
        box.setFixedSize(size.width() > 0 ? size.width() : hint.width(),
                         size.height() > 0 ? size.height() : hint.height());
        QVERIFY(Test::showAndActivate(box));

        QStyleOptionSpinBox option;
        option.initFrom(&box);
        option.buttonSymbols = box.buttonSymbols();
        const QRect field = style().subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, &box);
        QVERIFY2(field.width() >= 0 && box.rect().contains(field.topLeft()), qPrintable(QDebug::toString(field)));
        const auto* editor = box.findChild<QLineEdit*>();
        if (roomy)
            QVERIFY(editor->width() > editor->fontMetrics().horizontalAdvance("100000"));
    }

    void aSpinBoxEmphasisesItsSelectionOnOneLine()
    {
        auto option = enabledOption<VeskStyleOptionSpinBox>(160, 60);
        // The spaces are places where text could wrap, which is what the check on the height is
        // there to catch.
        option.text = "10 28 2024";
        // The text is what the box shows over its empty face, whose edge is no part of it.
        auto empty = option;
        empty.text.clear();
        const QImage face = paint(QStyle::CC_SpinBox, empty);
        const auto textBounds = [&] {
            QImage image = paint(QStyle::CC_SpinBox, option);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Whatever the empty box shows as well is cleared, so that only the text is
                    // left to measure.
                    if (image.pixel(x, y) == face.pixel(x, y))
                        image.setPixelColor(x, y, Qt::transparent);
                }
            }
            // Pixel (150, 30) is near the right end at half the height, clear of the text, and
            // gives the colour of the fill. Only opaque pixels lighter than it by more than 30
            // count, so this relies on light text over a darker face.
            return boundsWhere(image, [fill = face.pixelColor(150, 30)](const QColor& inPixel) {
                return inPixel.alpha() == 255 && inPixel.lightness() > fill.lightness() + 30;
            });
        };
        const QRect plain = textBounds();
        option.selectionStart = 0;
        option.selectionEnd = int(option.text.size());
        const QRect selected = textBounds();
        QVERIFY(selected.width() > plain.width());
        QVERIFY(selected.bottom() > plain.bottom());
        // Selected text is drawn larger, but a second line would make it at least twice as high as
        // the plain text.
        QVERIFY(selected.height() < 2 * plain.height());
    }

    void aStockSpinBoxShowsItsValueAndItsArrows()
    {
        QSpinBox box;
        box.setRange(0, 100000);
        box.setValue(50);
        box.resize(box.sizeHint());
        box.show();
        const auto* editor = box.findChild<QLineEdit*>();
        QVERIFY(editor->width() > editor->fontMetrics().horizontalAdvance("100000"));

        // Computed once, before the buttons go: without them the editor may be laid out anew, and
        // both grabs must show the same area.
        const QRect buttons(editor->geometry().topRight(), box.rect().bottomRight());
        const QImage withArrows = box.grab(buttons).toImage();
        box.setButtonSymbols(QAbstractSpinBox::NoButtons);
        QVERIFY(box.grab(buttons).toImage() != withArrows);
    }
};

} // namespace

VX_TEST_SUITE(FieldPaintersTest)
#include "FieldPaintersTest.moc"
