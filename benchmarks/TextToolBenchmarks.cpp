#include "StockStyle.h"
#include "Targets.h"

#include <support/Input.h>

#include <vxcore/text/VXCoreStackTextElement.h>
#include <vxwidgets/tools/text/IVXScreenTextEditToolToToolController.h>
#include <vxwidgets/tools/text/VeskTextToolEdit.h>

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr float kMagnification = 3.0f;
constexpr int kRuns = 50;
// With the paragraph separator the box holds 1024 characters once the keystroke is in.
constexpr int kCharacters = 1022;

class Controller : public IVXScreenTextEditToolToToolController
{
public:
    float getScreenMag() override { return kMagnification; }
    float getDevicePixelRatio() override { return 1.0f; }
    float getTextOpacity() override { return 100.0f; }
    float getBackgroundOpacity() override { return 50.0f; }
    QColor getBackgroundColor() override { return Qt::white; }
    void setIsBackgroundFillChecked(bool) override {}
    void setBackgroundColor(const QColor&) override {}
    void setBackgroundOpacity(int) override {}
    void getTextToolUiProperties(VXTextToolUiProperties& outProperties) override
    {
        outProperties.fontFamily = QStringLiteral("Public Sans");
        outProperties.fontPointSize = 12;
    }
    void setTextToolUiProperties(const VXTextToolUiProperties&) override {}
};

/// 50 runs that differ in size, weight, colour and spacing, over 1022 characters, as the tool stores them: each
/// with its family.
QString formattedHtml()
{
    QString html = QStringLiteral("<p>");
    const int length = kCharacters / kRuns;
    for (int run = 0; run < kRuns; ++run) {
        const int characters = run + 1 < kRuns ? length : kCharacters - length * (kRuns - 1);
        html += QStringLiteral("<span style=\"font-family:'Public Sans'; font-size:%1pt; font-weight:%2; color:#%3; "
                               "letter-spacing:%4%\">%5</span>")
                    .arg(8 + run % 9)
                    .arg(run % 2 ? 700 : 400)
                    .arg(QString::number(0x203040 + run * 0x030507, 16))
                    .arg(100 + run % 5 * 10)
                    .arg(QString(characters, QChar(u'a' + run % 26)));
    }
    return html + QStringLiteral("</p>");
}

/// A key and then Backspace, so that the length stays; each is followed by the repaint that it asks for.
void typeInto(QTextEdit& ioEdit, benchmark::State& ioState)
{
    ioEdit.moveCursor(QTextCursor::End);
    for (auto _ : ioState) {
        QTest::keyClick(&ioEdit, Qt::Key_Q);
        ioEdit.viewport()->repaint();
        QTest::keyClick(&ioEdit, Qt::Key_Backspace);
        ioEdit.viewport()->repaint();
    }
}

struct Box
{
    Box()
    {
        canvas.resize(640, 480);
        edit->setIScreenTextEditToolToToolController(&controller);
        const VXCoreStackTextElement element(formattedHtml());
        VXTextToolUiProperties properties;
        edit->setStartingHtml(&element, properties, &canvas, false);
        edit->setGeometry(10, 10, 620, 460);
        qApp->installEventFilter(edit);
        edit->beginListeningForChanges();
    }
    ~Box() { qApp->removeEventFilter(edit); }

    bool show()
    {
        if (!Test::showAndActivate(canvas))
            return false;
        edit->setFocus();
        return QTest::qWaitFor([this] { return edit->hasFocus(); });
    }

    Controller controller;
    QWidget canvas;
    VeskTextToolEdit* edit = new VeskTextToolEdit;
};

void keystrokeInTextBox(benchmark::State& ioState)
{
    Box box;
    if (!box.show()) {
        ioState.SkipWithError("The box got no focus");
        return;
    }
    typeInto(*box.edit, ioState);
}

/// The same document, scaled as the box shows it, in a stock QTextEdit in Qt's own style on a canvas of its own. The
/// box itself takes no keys here.
void typeIntoStockEdit(benchmark::State& ioState, bool inOpaque)
{
    Box box;
    qApp->removeEventFilter(box.edit);
    QWidget canvas;
    canvas.resize(box.canvas.size());
    auto* plain = new QTextEdit(&canvas);
    if (!inOpaque)
        plain->setStyleSheet(box.edit->styleSheet().replace(box.edit->metaObject()->className(), "QTextEdit"));
    plain->setDocument(box.edit->document()->clone(plain));
    plain->setGeometry(box.edit->geometry());
    plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Bench::wearStockStyle(canvas);
    if (!Test::showAndActivate(canvas)) {
        ioState.SkipWithError("The edit did not show");
        return;
    }
    // The style lets the canvas show through every text field; filled, the edit blends nothing over it.
    if (inOpaque)
        plain->viewport()->setAutoFillBackground(true);
    plain->setFocus();
    typeInto(*plain, ioState);
}

/// With the box's translucent background, which is blended over the canvas at every repaint: a plain edit that
/// skipped that would be doing less.
void keystrokeInPlainTextEdit(benchmark::State& ioState)
{
    typeIntoStockEdit(ioState, false);
}

void keystrokeInOpaqueTextEdit(benchmark::State& ioState)
{
    typeIntoStockEdit(ioState, true);
}

void textOpacityDragStep(benchmark::State& ioState)
{
    Box box;
    box.edit->setTextOpacity(-1, kTextToolPropertyChangeBegin);
    int step = 0;
    for (auto _ : ioState)
        box.edit->setTextOpacity(step++ % 2 ? 40 : 60, kTextToolPropertyChanging);
    box.edit->setTextOpacity(50, kTextToolPropertyChangeEnd);
}

void mergeColorOverDocument(benchmark::State& ioState)
{
    Box box;
    QTextDocument* document = box.edit->document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    int step = 0;
    for (auto _ : ioState) {
        QTextCharFormat format;
        format.setForeground(QColor(255, 255, 255, step++ % 2 ? 102 : 153));
        cursor.select(QTextCursor::Document);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

BENCHMARK(keystrokeInTextBox)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(keystrokeInPlainTextEdit)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(keystrokeInOpaqueTextEdit)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(textOpacityDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(mergeColorOverDocument)->Unit(benchmark::kMicrosecond);

const Bench::Target kKeystroke{
    "A keystroke in a 1,024-character box of 50 runs at magnification 3, against a QTextEdit in Qt's own style with "
    "the box's translucent background",
    "keystrokeInTextBox", "keystrokeInPlainTextEdit", 1.5};
const Bench::Target kKeystrokeOpaque{
    "A keystroke in a 1,024-character box of 50 runs at magnification 3, against an opaque QTextEdit in Qt's own style",
    "keystrokeInTextBox", "keystrokeInOpaqueTextEdit", 2};
const Bench::Target kOpacityStep{"A text-opacity drag step over that box, against one merge of the colour",
                                 "textOpacityDragStep", "mergeColorOverDocument", 2};

} // namespace
