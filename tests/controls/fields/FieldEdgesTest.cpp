#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/dates/VeskDateEditor.h>
#include <vxwidgets/controls/dates/VeskDateTimeEdit.h>
#include <vxwidgets/controls/fields/VeskLineEdit.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/fields/VeskSpinBox.h>
#include <vxwidgets/controls/text/VeskPlainTextEdit.h>
#include <vxwidgets/controls/text/VeskTextEdit.h>
#include <vxwidgets/controls/text/VeskTokenBox.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

/// A field of each kind that the library draws as a box, named, on a plain window.
struct FieldForm
{
    static QWidget* sized(QWidget* inTextEdit)
    {
        inTextEdit->setFixedHeight(48);
        return inTextEdit;
    }

    QWidget window;
    QList<std::pair<QString, QWidget*>> fields;

    FieldForm()
    {
        auto* layout = new QVBoxLayout(&window);
        const auto add = [&](const QString& inName, QWidget* inField, QWidget* inShown = nullptr) {
            // A combo box paints its face at the size that it asks for, not across the row.
            layout->addWidget(inShown ? inShown : inField, 0, Qt::AlignLeft);
            fields.append({inName, inField});
        };
        auto* lineEdit = new VeskLineEdit;
        lineEdit->setBorderStyle(VeskLineEdit::BorderHighlight);
        add("line edit", lineEdit);
        add("search edit", new VeskSearchEdit);
        add("spin box", new VeskSpinBox);
        add("date and time", new VeskDateTimeEdit);
        auto* dates = new VeskDateEditor;
        add("date editor", dates->findChild<VeskLineEdit*>(), dates);
        auto* text = new VeskTextEdit;
        text->setBorderStyle(VeskTextEdit::BorderHighlight);
        add("text edit", text);
        auto* plain = new VeskPlainTextEdit;
        plain->setBorderStyle(VeskPlainTextEdit::BorderHighlight);
        add("plain text edit", plain);
        auto* tokens = new VeskTokenBox;
        tokens->setBorderStyle(VeskTokenBox::BorderHighlight);
        add("token box", tokens);
        auto* combo = new VeskComboBox;
        combo->setEditable(true);
        add("editable combo box", combo);
        // Their frames are what hosts show by default.
        add("stock line edit", new QLineEdit);
        add("stock text edit", sized(new QTextEdit));
        add("stock plain text edit", sized(new QPlainTextEdit));
        window.resize(320, window.sizeHint().height());
    }

    /// The middle of a field's top edge, which neither text nor icons reach.
    QRect topEdge(const QWidget* inField) const
    {
        const QPoint corner = inField->mapTo(&window, QPoint(0, 0));
        return {corner.x() + inField->width() / 2 - 4, corner.y(), 8, 2};
    }
};

class FieldEdgesTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Test::applyTheme(); }

    void looks_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("accent");
        for (const char* look : {"dark", "light"}) {
            for (const char* accent : {"blue", "green", "orange", "purple", "red"})
                QTest::addRow("%s %s", look, accent) << look << accent;
        }
    }

    /// A field's fill is close to the window's colour in either look, so its edge has to show where it lies.
    void edgesStandOutFromTheWindow_data() { looks_data(); }
    void edgesStandOutFromTheWindow()
    {
        QFETCH(QString, look);
        QFETCH(QString, accent);
        Test::applyTheme(look, accent);
        FieldForm form;
        QVERIFY(Test::showAndActivate(form.window));
        const QImage image = form.window.grab().toImage();
        const QColor window = image.pixelColor(1, 1);

        QStringList faint;
        for (const auto& [name, field] : form.fields) {
            if (const double ratio = Test::strongestContrast(image, window, form.topEdge(field)); ratio < 3)
                faint << name + QString(": %1").arg(ratio);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    /// At rest, under the mouse, with the focus and disabled, a field's edge shows which of these it is.
    void edgesTellTheStatesApart_data() { looks_data(); }
    void edgesTellTheStatesApart()
    {
        QFETCH(QString, look);
        QFETCH(QString, accent);
        Test::applyTheme(look, accent);
        FieldForm form;
        QVERIFY(Test::showAndActivate(form.window));

        // The window hands its focus to the first field when it comes up.
        if (QWidget* first = QApplication::focusWidget())
            first->clearFocus();
        for (const auto& [name, field] : form.fields) {
            const auto edge = [&, field = field] {
                const QRect area = form.topEdge(field);
                return form.window.grab(area).toImage().pixelColor(area.width() / 2, 0);
            };
            const QColor atRest = edge();
            field->setAttribute(Qt::WA_UnderMouse);
            const QColor hovered = edge();
            field->setAttribute(Qt::WA_UnderMouse, false);
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            const QColor focused = edge();
            field->clearFocus();
            field->setEnabled(false);
            const QColor disabled = edge();
            field->setEnabled(true);

            const std::pair<const char*, QColor> states[] = {
                {"at rest", atRest}, {"hovered", hovered}, {"focused", focused}, {"disabled", disabled}};
            for (const auto& [state, color] : states) {
                for (const auto& [other, otherColor] : states) {
                    if (state != other && color == otherColor)
                        QFAIL(qPrintable(QString("%1: %2 looks as %3 does").arg(name, state, other)));
                }
            }
        }
    }

    /// Read-only, a text edit is a document to read, as a text browser is, and not a field to type in.
    void aTextEditThatCannotBeTypedInHasNoFieldEdge()
    {
        FieldForm form;
        QVERIFY(Test::showAndActivate(form.window));
        form.window.setFocus();
        const auto named =
            std::ranges::find(form.fields, QString("stock text edit"), &std::pair<QString, QWidget*>::first);
        auto* edit = qobject_cast<QTextEdit*>(named->second);
        QVERIFY(edit);
        const auto edge = [&] {
            const QRect area = form.topEdge(edit);
            return form.window.grab(area).toImage().pixelColor(area.width() / 2, 0);
        };
        const QColor field = edge();
        edit->setReadOnly(true);
        QVERIFY(edge() != field);
    }

    /// A plain text edit with a border style of its own draws that box alone, even with its frame left on.
    void aTextEditWithABoxOfItsOwnGetsNoSecond()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new VeskPlainTextEdit;
        edit->setBorderStyle(VeskPlainTextEdit::BorderStandard);
        edit->setFixedSize(200, 40);
        layout->addWidget(edit);
        QVERIFY(Test::showAndActivate(window));
        window.setFocus();
        const QImage image = edit->grab().toImage();
        // On the top edge that a box would have, beside the round end of the pill.
        const QColor besideEnd = image.pixelColor(8 * int(image.devicePixelRatio()), 0);
        const QColor behind = window.palette().color(QPalette::Window);
        QVERIFY2(Test::contrast(besideEnd, behind) < 1.5, qPrintable(besideEnd.name() + " on " + behind.name()));
    }

    /// Without a border, the library's fields are bare text on their fill, the plain text edit too, whose frame
    /// QPlainTextEdit keeps on.
    void aFieldWithoutABorderHasNoEdge_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("look");
        for (const char* look : {"dark", "light"}) {
            for (const char* kind : {"line edit", "text edit", "plain text edit"})
                QTest::addRow("%s, %s", kind, look) << QString(kind) << QString(look);
        }
    }

    void aFieldWithoutABorderHasNoEdge()
    {
        QFETCH(QString, kind);
        QFETCH(QString, look);
        Test::applyTheme(look);
        std::unique_ptr<QWidget> field;
        if (kind == "line edit")
            field = std::make_unique<VeskLineEdit>();
        else if (kind == "text edit")
            field = std::make_unique<VeskTextEdit>();
        else
            field = std::make_unique<VeskPlainTextEdit>();
        QCOMPARE(field->property("borderStyle").toInt(), int(VeskTextFieldKinds::BorderNone));
        field->resize(160, 48);
        QVERIFY(Test::showAndActivate(*field));
        field->clearFocus();
        const QImage image = field->grab().toImage();
        const QColor fill = image.pixelColor(image.width() / 2, image.height() / 2);
        const QPoint sides[] = {{image.width() / 2, 0},
                                {image.width() / 2, image.height() - 1},
                                {0, image.height() / 2},
                                {image.width() - 1, image.height() / 2}};
        for (const QPoint& side : sides)
            QCOMPARE(image.pixelColor(side), fill);
    }

    /// An item view's editor, like any line edit with its frame turned off, is bare text on its fill.
    void aFieldWithItsFrameOffHasNoEdge_data()
    {
        QTest::addColumn<bool>("stock");
        QTest::newRow("stock line edit") << true;
        QTest::newRow("library line edit") << false;
    }

    void aFieldWithItsFrameOffHasNoEdge()
    {
        QFETCH(bool, stock);
        std::unique_ptr<QLineEdit> field;
        if (stock) {
            field = std::make_unique<QLineEdit>();
        } else {
            auto lineEdit = std::make_unique<VeskLineEdit>();
            lineEdit->setBorderStyle(VeskLineEdit::BorderHighlight);
            field = std::move(lineEdit);
        }
        field->setFrame(false);
        field->resize(120, field->sizeHint().height());
        QVERIFY(Test::showAndActivate(*field));
        field->clearFocus();
        const QImage image = field->grab().toImage();
        const QColor fill = image.pixelColor(image.width() / 2, image.height() / 2);
        QCOMPARE(image.pixelColor(image.width() / 2, 0), fill);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1), fill);
    }
};

} // namespace

VX_TEST_SUITE(FieldEdgesTest)
#include "FieldEdgesTest.moc"
