#include "PainterSuite.h"

#include <QAbstractItemView>
#include <QFontComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringListModel>

namespace {

class CountingModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex& inIndex, int inRole) const override
    {
        readsPastFirstRow += inIndex.row() > 0;
        return QStringListModel::data(inIndex, inRole);
    }

    mutable int readsPastFirstRow = 0;
};

class FieldPaintersTest : public PainterSuite
{
    Q_OBJECT

    static int listWidth(const QComboBox& inCombo)
    {
        const auto option = enabledOption<QStyleOptionComboBox>(1, 24);
        return style().subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &inCombo).width();
    }

private Q_SLOTS:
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

    void aComboBoxWithoutBackgroundKeepsItsLabel()
    {
        auto option = enabledOption<VeskStyleOptionComboBox>(120, 28);
        option.currentText = "Daylight";
        QCOMPARE(inkBounds(paint(QStyle::CC_ComboBox, option)), option.rect);
        option.backgroundStyle = VeskComboBoxKinds::BackgroundStyleNone;
        QCOMPARE(inkBounds(paint(QStyle::CC_ComboBox, option)), QRect());
        QVERIFY(inkBounds(paint(QStyle::CE_ComboBoxLabel, option)).width() > 60);
    }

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
        QCOMPARE(arrow.right(), measured - 1);
        QCOMPARE(style().subControlRect(QStyle::CC_ComboBox, &themed, QStyle::SC_ComboBoxEditField).right(),
                 arrow.left());

        auto stock = enabledOption<QStyleOptionComboBox>(300, 28);
        stock.editable = true;
        stock.currentText = "12";
        const QRect label = inkBounds(paint(QStyle::CE_ComboBoxLabel, stock));
        QVERIFY(style().subControlRect(QStyle::CC_ComboBox, &stock, QStyle::SC_ComboBoxArrow).contains(label));
    }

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
        model.readsPastFirstRow = 0;
        QCOMPARE(listWidth(combo), narrow);
        QCOMPARE(model.readsPastFirstRow, 0);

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
        QVERIFY(listWidth(combo) > widestRow + style().pixelMetric(QStyle::PM_SmallIconSize) + 4);
    }

    void aSpinBoxEmphasisesItsSelectionOnOneLine()
    {
        auto option = enabledOption<VeskStyleOptionSpinBox>(160, 60);
        option.text = "10 28 2024";
        // The text is what the box shows over its empty face, whose edge is no part of it.
        auto empty = option;
        empty.text.clear();
        const QImage face = paint(QStyle::CC_SpinBox, empty);
        const auto textBounds = [&] {
            QImage image = paint(QStyle::CC_SpinBox, option);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == face.pixel(x, y))
                        image.setPixelColor(x, y, Qt::transparent);
                }
            }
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

        const QRect buttons(editor->geometry().topRight(), box.rect().bottomRight());
        const QImage withArrows = box.grab(buttons).toImage();
        box.setButtonSymbols(QAbstractSpinBox::NoButtons);
        QVERIFY(box.grab(buttons).toImage() != withArrows);
    }
};

} // namespace

VX_TEST_SUITE(FieldPaintersTest)
#include "FieldPaintersTest.moc"
