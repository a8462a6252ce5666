#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/dates/VeskDateEditor.h>
#include <vxwidgets/controls/dates/VeskDateTimeEdit.h>
#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/fields/VeskSpinBox.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/sliders/VeskPopupSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedPopupSliderDoubleEditWidget.h>
#include <vxwidgets/controls/sliders/VeskZoomSliders.h>
#include <vxwidgets/controls/text/VeskPlainTextEdit.h>
#include <vxwidgets/controls/text/VeskTextEdit.h>
#include <vxwidgets/controls/text/VeskTokenBox.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/tools/crop/VeskCropOptionsBar.h>
#include <vxwidgets/tools/crop/VeskWidthHeightWidget.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

/// A field with an edge: what goes into the window, the widget that draws the edge, and what takes the text away.
struct Field
{
    QWidget* shown = nullptr;
    QWidget* box = nullptr;
    std::function<void()> clearText;
    QString text;
};

Field lineField(QWidget* inShown, QLineEdit* inEditor)
{
    // The editor of a combo or spin box is bare text on the face of its box, which has the edge.
    QWidget* parent = inEditor->parentWidget();
    const bool inBox = qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent);
    return {inShown, inBox ? parent : inEditor,
            [inEditor] {
                inEditor->setPlaceholderText({});
                inEditor->setText({});
            },
            inEditor->text()};
}

template <typename Edit>
Field textEditField(Edit* inEdit, const QString& inText = {})
{
    if (!inText.isEmpty())
        inEdit->setPlainText(inText);
    inEdit->setBorderStyle(Edit::BorderHighlight);
    inEdit->setFixedSize(220, 60);
    return {inEdit, inEdit, [inEdit] { inEdit->clear(); }, inEdit->toPlainText()};
}

template <typename Number>
Field numberField(VeskLineEditBase::BorderStyle inBorder, Qt::Alignment inAlignment, Number inValue)
{
    using Edit = std::conditional_t<std::is_integral_v<Number>, VeskIntLineEdit, VeskDoubleLineEdit>;
    auto* field = new Edit;
    field->setBorderStyle(inBorder);
    field->setAlignment(inAlignment);
    field->setFixedWidth(70);
    if constexpr (std::is_integral_v<Number>)
        field->setMaximum(100000);
    else
        field->setMaximum(100000.0);
    field->setValue(inValue);
    return lineField(field, field);
}

template <typename Strip, typename Number>
Field strip(Number inValue, const std::function<void(Strip*)>& inPrepare = {})
{
    auto* strip = new Strip;
    if (inPrepare)
        inPrepare(strip);
    strip->setLabelText("Size");
    strip->setValue(inValue);
    return lineField(strip, strip->template findChild<QLineEdit*>());
}

Field cropField(const char* inName, double inValue)
{
    auto* bar = new VeskCropOptionsBar;
    bar->setWidthAndBlockSignals(inValue);
    bar->setHeightAndBlockSignals(inValue);
    bar->setResolutionVisible(true);
    bar->setResolutionAndBlockSignals(int(inValue));
    return lineField(bar, bar->findChild<QLineEdit*>(inName));
}

Field sizesField(int inValue)
{
    auto* sizes = new VeskWidthHeightWidget;
    sizes->setMaximumWidth(100000);
    sizes->setWidthBlockingSignals(inValue);
    return lineField(sizes, sizes->findChild<QLineEdit*>("mWidthLineEdit"));
}

Field stockField(const QString& inText, Qt::Alignment inAlignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* field = new QLineEdit;
    field->setFont(VeskFont::mainFont());
    field->setAlignment(inAlignment);
    field->setFixedWidth(160);
    field->setText(inText);
    return lineField(field, field);
}

template <typename Edit>
Field defaultTextEditField(const QString& inText)
{
    auto* edit = new Edit;
    edit->setPlainText(inText);
    edit->setFixedSize(220, 60);
    return {edit, edit, [edit] { edit->clear(); }, inText};
}

Field textField(const QString& inText, Qt::Alignment inAlignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* field = new VeskLineEdit;
    field->setBorderStyle(VeskLineEdit::BorderHighlight);
    field->setAlignment(inAlignment);
    field->setFixedWidth(160);
    field->setText(inText);
    return lineField(field, field);
}

Field searchField(const QString& inText)
{
    auto* field = new VeskSearchEdit;
    field->setFixedWidth(160);
    field->setText(inText);
    return lineField(field, field);
}

Field dateField()
{
    auto* dates = new VeskDateEditor;
    dates->setDate(QDate(2026, 12, 30));
    return lineField(dates, dates->findChild<VeskLineEdit*>());
}

template <typename Box>
Field boxField(const std::function<void(Box*)>& inPrepare)
{
    auto* box = new Box;
    inPrepare(box);
    return lineField(box, box->template findChild<QLineEdit*>());
}

Field comboField(const QString& inText)
{
    auto* combo = new VeskComboBox;
    combo->setEditable(true);
    combo->setEditText(inText);
    return lineField(combo, combo->lineEdit());
}

using Maker = Field (*)();

/// Each field's text is the widest that it shows in the library's own bars and pages.
const std::pair<const char*, Maker> kFields[] = {
    {"pop-up strip, 100", [] { return strip<VeskPopupSliderEditWidget>(100); }},
    {"brush size strip, 5000", [] { return strip<VeskBrushSizePopupSliderEditWidget>(5000); }},
    {"stepped strip, -22.5",
     [] {
         return strip<VeskSteppedPopupSliderDoubleEditWidget>(
             -22.5, [](auto* inStrip) { inStrip->setSteppedValues(-45, 45, 0.1, 1); });
     }},
    {"zoom strip, 66.67", [] { return strip<VeskZoomPopupSliderEditWidget>(66.67); }},
    {"zoom strip, 400", [] { return strip<VeskZoomPopupSliderEditWidget>(400.0); }},
    {"round number field, 300", [] { return numberField(VeskLineEditBase::BorderStandard, Qt::AlignCenter, 300); }},
    {"boxed number field, left, 12.75",
     [] { return numberField(VeskLineEditBase::BorderHighlight, Qt::AlignLeft | Qt::AlignVCenter, 12.75); }},
    {"boxed number field, right, 8.5",
     [] { return numberField(VeskLineEditBase::BorderHighlight, Qt::AlignRight | Qt::AlignVCenter, 8.5); }},
    {"crop width, 3,500", [] { return cropField("mWidthLineEdit", 3500); }},
    {"crop resolution, 300", [] { return cropField("mResolutionLineEdit", 300); }},
    {"canvas width, 1920", [] { return sizesField(1920); }},
    {"canvas width, 12000", [] { return sizesField(12000); }},
    {"line edit", [] { return textField("Harbour at dusk"); }},
    {"stock line edit", [] { return stockField("Harbour at dusk"); }},
    {"stock text edit", [] { return defaultTextEditField<QTextEdit>("Fishing boats in the harbour"); }},
    {"stock plain text edit", [] { return defaultTextEditField<QPlainTextEdit>("Fishing boats in the harbour"); }},
    {"plain text edit, default frame",
     [] { return defaultTextEditField<VeskPlainTextEdit>("Fishing boats in the harbour"); }},
    {"search edit", [] { return searchField("Harbour"); }},
    {"date editor", [] { return dateField(); }},
    {"editable combo box", [] { return comboField("Harbour"); }},
    {"text edit", [] { return textEditField(new VeskTextEdit, "Fishing boats in the harbour"); }},
    {"plain text edit", [] { return textEditField(new VeskPlainTextEdit, "Fishing boats in the harbour"); }},
    {"token box",
     [] {
         auto* tokens = new VeskTokenBox;
         tokens->insertPlainText("IMG_");
         tokens->addTokenToEnd("Date", "date", {}, false);
         return textEditField(tokens);
     }},
    {"spin box",
     [] { return boxField<VeskSpinBox>([](auto* inBox) { inBox->setRange(0, 9999), inBox->setValue(9999); }); }},
    {"stock spin box",
     [] { return boxField<QSpinBox>([](auto* inBox) { inBox->setRange(0, 9999), inBox->setValue(9999); }); }},
    {"stock date and time",
     [] {
         return boxField<QDateTimeEdit>(
             [](auto* inBox) { inBox->setDateTime(QDateTime(QDate(2026, 12, 30), QTime(23, 59))); });
     }},
    {"stock editable combo box",
     [] {
         return boxField<QComboBox>([](auto* inBox) {
             inBox->setEditable(true);
             inBox->setEditText("Harbour");
         });
     }},
    {"date and time",
     [] {
         return boxField<VeskDateTimeEdit>(
             [](auto* inBox) { inBox->setDateTime(QDateTime(QDate(2026, 12, 30), QTime(23, 59))); });
     }},
};

bool isInk(QRgb inPixel, QRgb inFill)
{
    constexpr int kVisible = 24;
    return std::abs(qRed(inPixel) - qRed(inFill)) > kVisible || std::abs(qGreen(inPixel) - qGreen(inFill)) > kVisible
           || std::abs(qBlue(inPixel) - qBlue(inFill)) > kVisible;
}

/// The fewest clear device pixels between the text's ink and the edge's ink, on the left and on the right, row by
/// row. The text's ink is what changes when the text goes; the edge's is what differs from the fill around it.
std::pair<int, int> clearance(const QImage& inWithText, const QImage& inEmpty)
{
    const QRgb fill = inEmpty.pixel(inEmpty.width() / 2, inEmpty.height() / 2);
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::max();
    for (int y = 0; y < inWithText.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < inWithText.width(); ++x) {
            if (isInk(inWithText.pixel(x, y), inEmpty.pixel(x, y))) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first < 0)
            continue;
        int edge = first;
        while (edge >= 0 && !isInk(inEmpty.pixel(edge, y), fill))
            --edge;
        left = std::min(left, first - edge - 1);
        edge = last;
        while (edge < inEmpty.width() && !isInk(inEmpty.pixel(edge, y), fill))
            ++edge;
        right = std::min(right, edge - last - 1);
    }
    return {left, right};
}

class TextInsetTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    /// The edge of a field shows where it lies; text that runs into it reads as cut off.
    void textKeepsClearOfTheEdge_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("look");
        for (const char* look : {"dark", "light"}) {
            for (int index = 0; index < int(std::size(kFields)); ++index)
                QTest::addRow("%s, %s", kFields[index].first, look) << index << QString(look);
        }
    }

    void textKeepsClearOfTheEdge()
    {
        QFETCH(int, index);
        QFETCH(QString, look);
        Test::applyTheme(look);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        const Field field = kFields[index].second();
        QVERIFY(field.box);
        layout->addWidget(field.shown, 0, Qt::AlignLeft);
        QVERIFY(Test::showAndActivate(window));
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();

        const QImage withText = field.box->grab().toImage();
        field.clearText();
        const QImage empty = field.box->grab().toImage();

        const auto [left, right] = clearance(withText, empty);
        const int least = 2 * int(withText.devicePixelRatio());
        QVERIFY2(
            left >= least && right >= least,
            qPrintable(
                QString("%1 clear on the left and %2 on the right of \"%3\"").arg(left).arg(right).arg(field.text)));
        Test::applyTheme();
    }

    /// Fields stacked in a form, with their edges in one column, start their text in one column too: line edits of
    /// every border style, and text edits, whose document keeps a margin of its own.
    void textStartsAtOneInsetWhateverTheField_data()
    {
        using Border = VeskTextFieldKinds::BorderStyle;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Border>("border");
        for (const char* kind : {"line edit", "text edit", "plain text edit"}) {
            QTest::addRow("%s, no border", kind) << QString(kind) << Border::BorderNone;
            QTest::addRow("%s, highlight", kind) << QString(kind) << Border::BorderHighlight;
            QTest::addRow("%s, standard", kind) << QString(kind) << Border::BorderStandard;
        }
    }

    void textStartsAtOneInsetWhateverTheField()
    {
        QFETCH(QString, kind);
        QFETCH(VeskTextFieldKinds::BorderStyle, border);
        const QString text = "Harbour at dusk";
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // At the height of the fields of a form, to which a round end's curve is fitted.
        constexpr int kLineHeight = 24;
        auto* reference = new VeskLineEdit;
        reference->setBorderStyle(VeskLineEdit::BorderHighlight);
        reference->setText(text);
        reference->setFixedHeight(kLineHeight);
        QWidget* field = nullptr;
        std::function<void()> clear;
        if (kind == "line edit") {
            auto* edit = new VeskLineEdit;
            edit->setBorderStyle(border);
            edit->setText(text);
            edit->setFixedHeight(kLineHeight);
            field = edit;
            clear = [edit] { edit->clear(); };
        } else if (kind == "text edit") {
            auto* edit = new VeskTextEdit;
            edit->setBorderStyle(border);
            edit->setPlainText(text);
            edit->setFixedHeight(60);
            field = edit;
            clear = [edit] { edit->clear(); };
        } else {
            auto* edit = new VeskPlainTextEdit;
            edit->setBorderStyle(border);
            edit->setPlainText(text);
            edit->setFixedHeight(60);
            field = edit;
            clear = [edit] { edit->clear(); };
        }
        field->setFont(reference->font());
        for (QWidget* each : {static_cast<QWidget*>(reference), field}) {
            each->setFixedWidth(200);
            layout->addWidget(each, 0, Qt::AlignLeft);
        }
        QVERIFY(Test::showAndActivate(window));
        window.setFocus();

        // The first ink of the text, counted from the field's left side, where its edge is drawn.
        const auto firstInk = [](QWidget* inField, const std::function<void()>& inClear) {
            const QImage withText = inField->grab().toImage();
            inClear();
            return Test::differingArea(withText, inField->grab().toImage()).left();
        };
        const int expected = firstInk(reference, [reference] { reference->clear(); });
        const int dpr = int(window.devicePixelRatio());
        // Eight clear pixels inside the edge, as the library's boxed line edits have always kept.
        QCOMPARE_GE(expected, 9 * dpr);
        QCOMPARE_LE(expected, 10 * dpr);
        QCOMPARE(firstInk(field, clear), expected);
    }

    /// A strip's number stands at the right of its field. The longest that it can show stands as clear of the
    /// field's left edge as every number stands of the right one, beside other strips as alone.
    void aStripsNumberStandsClearOfBothEdges_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("beside");
        for (const double value : {66.67, 33.33, 16.67, 8.33, 400.0}) {
            QTest::addRow("%g, alone", value) << value << false;
            QTest::addRow("%g, beside others", value) << value << true;
        }
    }

    void aStripsNumberStandsClearOfBothEdges()
    {
        QFETCH(double, value);
        QFETCH(bool, beside);
        QWidget bar;
        auto* layout = new QHBoxLayout(&bar);
        if (beside) {
            layout->addWidget(strip<VeskBrushSizePopupSliderEditWidget>(5000).shown);
            layout->addWidget(strip<VeskSteppedPopupSliderDoubleEditWidget>(-22.5, [](auto* inStrip) {
                                  inStrip->setSteppedValues(-45, 45, 0.1, 1);
                              }).shown);
        }
        const Field zoom = strip<VeskZoomPopupSliderEditWidget>(value);
        layout->addWidget(zoom.shown);
        layout->addStretch();
        QVERIFY(Test::showAndActivate(bar));
        bar.setFocus();
        auto* field = static_cast<QLineEdit*>(zoom.box);
        QCOMPARE(field->text(), QString::number(value));
        const int width = field->width();

        const QImage withText = field->grab().toImage();
        zoom.clearText();
        const auto [left, right] = clearance(withText, field->grab().toImage());
        // Within a pixel: the sides of digits differ by as much.
        const int ratio = int(withText.devicePixelRatio());
        QVERIFY2(left >= right - ratio && right >= 2 * ratio,
                 qPrintable(QString("%1 clear on the left and %2 on the right").arg(left).arg(right)));
        // The field is as wide for every number of its table.
        field->setText("1");
        QCOMPARE(field->width(), width);
    }

    /// A stock field knows nothing of the library's text margins, and still sets its text in as far from its edge.
    void aStockLineEditSetsItsTextInAsTheLibrarysOwnDoes_data()
    {
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::newRow("left") << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("right") << Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    void aStockLineEditSetsItsTextInAsTheLibrarysOwnDoes()
    {
        QFETCH(Qt::Alignment, alignment);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        const Field ours = textField("Harbour", alignment);
        const Field stock = stockField("Harbour", alignment);
        layout->addWidget(ours.shown);
        layout->addWidget(stock.shown);
        QVERIFY(Test::showAndActivate(window));
        window.setFocus();

        const auto clearanceOf = [](const Field& inField) {
            const QImage withText = inField.box->grab().toImage();
            inField.clearText();
            return clearance(withText, inField.box->grab().toImage());
        };
        const auto [oursLeft, oursRight] = clearanceOf(ours);
        const auto [stockLeft, stockRight] = clearanceOf(stock);
        if (alignment.testFlag(Qt::AlignLeft))
            QCOMPARE(stockLeft, oursLeft);
        else
            QCOMPARE(stockRight, oursRight);
        // The field asks for the room by which it sets its text in; one without a box sets nothing in.
        QLineEdit bare;
        bare.setFont(stock.box->font());
        bare.setFrame(false);
        QCOMPARE(stock.box->sizeHint().width(), bare.sizeHint().width() + 12);
    }

    void stockFieldsSetTheirTextInAsTheirNeighboursDo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("neighbour");
        QTest::newRow("stock text edit") << "stock text edit"
                                         << "stock line edit";
        QTest::newRow("stock plain text edit") << "stock plain text edit"
                                               << "stock line edit";
        QTest::newRow("stock spin box") << "stock spin box"
                                        << "spin box";
        QTest::newRow("stock date and time") << "stock date and time"
                                             << "date and time";
        QTest::newRow("stock editable combo box") << "stock editable combo box"
                                                  << "editable combo box";
    }

    /// Fields with one kind of edge stacked in one column, as a host's form puts Qt's own beside the library's, start
    /// their text in one column too.
    void stockFieldsSetTheirTextInAsTheirNeighboursDo()
    {
        QFETCH(QString, kind);
        QFETCH(QString, neighbour);
        const auto make = [](const QString& inKind) {
            const auto found =
                std::ranges::find_if(kFields, [&](const auto& inField) { return inKind == inField.first; });
            return found == std::end(kFields) ? Field() : found->second();
        };
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        const Field reference = make(neighbour);
        const Field field = make(kind);
        QVERIFY(reference.shown && field.shown);
        field.shown->setFont(reference.shown->font());
        for (QWidget* each : {reference.shown, field.shown})
            layout->addWidget(each, 0, Qt::AlignLeft);
        QVERIFY(Test::showAndActivate(window));
        window.setFocus();

        const auto firstInk = [](const Field& inField) {
            const QImage withText = inField.shown->grab().toImage();
            inField.clearText();
            return Test::differingArea(withText, inField.shown->grab().toImage()).left();
        };
        QCOMPARE(firstInk(field), firstInk(reference));
    }

    /// The room that the style gives a stock text edit goes with the style, and a text edit whose class sets margins
    /// of its own, as one with a column of line numbers does, keeps them.
    void aStockTextEditsRoomGoesWithTheStyle()
    {
        struct NumberedEdit : QPlainTextEdit
        {
            explicit NumberedEdit(const QMargins& inMargins) { setViewportMargins(inMargins); }
            using QPlainTextEdit::viewportMargins;
        };
        NumberedEdit stock({});
        NumberedEdit numbered({30, 0, 0, 0});
        stock.ensurePolished();
        numbered.ensurePolished();
        QVERIFY(stock.viewportMargins().left() > 0);
        QCOMPARE(numbered.viewportMargins(), QMargins(30, 0, 0, 0));

        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        stock.setStyle(fusion.get());
        QCOMPARE(stock.viewportMargins(), QMargins());
        stock.setStyle(nullptr);
        QVERIFY(stock.viewportMargins().left() > 0);
    }

    /// The fields of strips side by side, as in an option bar, are as narrow as a short number. Their digits are of one
    /// size, the largest in which the longest number that any of them can show fits, whatever each shows, and the
    /// fields keep their widths all the while.
    void stripsSideBySideShowTheirDigitsInOneSize()
    {
        QWidget bar;
        auto* layout = new QHBoxLayout(&bar);
        auto* size = new VeskBrushSizePopupSliderEditWidget;
        auto* opacity = new VeskPopupSliderEditWidget;
        auto* angle = new VeskSteppedPopupSliderDoubleEditWidget;
        angle->setSteppedValues(-45, 45, 0.1, 1);
        for (auto* strip : std::initializer_list<QWidget*>{size, opacity, angle})
            layout->addWidget(strip);
        size->setValue(5000);
        opacity->setValue(100);
        angle->setValue(-22.5);
        QVERIFY(Test::showAndActivate(bar));
        bar.setFocus();

        const QList<QLineEdit*> fields = {size->findChild<QLineEdit*>(), opacity->findChild<QLineEdit*>(),
                                          angle->findChild<QLineEdit*>()};
        const auto pointSizes = [&] {
            QList<double> sizes;
            for (const QLineEdit* field : fields)
                sizes << field->font().pointSizeF();
            return sizes;
        };
        const auto widths = [&] {
            QList<int> widths;
            for (const QLineEdit* field : fields)
                widths << field->width();
            return widths;
        };
        const QList<double> shown = pointSizes();
        const QList<int> laidOut = widths();
        QCOMPARE(shown, QList<double>(3, shown.first()));
        QCOMPARE_GE(shown.first(), VeskFont::smallFont().pointSizeF());

        // The ink of the digits: what goes when the text goes.
        const auto digitsHeight = [](QLineEdit* inField) {
            const QImage withText = inField->grab().toImage();
            const QString text = inField->text();
            inField->setText({});
            const QImage empty = inField->grab().toImage();
            inField->setText(text);
            return Test::differingArea(withText, empty).height();
        };
        QCOMPARE(digitsHeight(fields[0]), digitsHeight(fields[1]));

        for (const int value : {1, 250, 5000, 12}) {
            size->setValue(value);
            opacity->setValue(value % 101);
            QCOMPARE(pointSizes(), shown);
            QCOMPARE(widths(), laidOut);
        }
    }

    /// Alone, a strip whose numbers all fit keeps its own font; one that can show a long number shows every number in
    /// the size of that one, starting from the font that the host gives.
    void aStripAloneSizesItsDigitsByItsOwnRange()
    {
        VeskPopupSliderEditWidget opacity;
        opacity.setValue(100);
        QVERIFY(Test::showAndActivate(opacity));
        QCOMPARE(opacity.findChild<QLineEdit*>()->font().pointSizeF(), VeskFont::mainFont().pointSizeF());

        VeskBrushSizePopupSliderEditWidget size;
        size.setValue(100);
        QVERIFY(Test::showAndActivate(size));
        auto* field = size.findChild<QLineEdit*>();
        const double shown = field->font().pointSizeF();
        QCOMPARE_LT(shown, VeskFont::mainFont().pointSizeF());
        QCOMPARE_GE(shown, VeskFont::smallFont().pointSizeF());
        size.setValue(5000);
        QCOMPARE(field->font().pointSizeF(), shown);

        field->setFont(VeskFont::smallFont());
        QCOMPARE(field->font().pointSizeF(), std::min(shown, VeskFont::smallFont().pointSizeF()));
        field->setFont(VeskFont::mainFont());
        QCOMPARE(field->font().pointSizeF(), shown);
    }
};

} // namespace

VX_TEST_SUITE(TextInsetTest)
#include "TextInsetTest.moc"
