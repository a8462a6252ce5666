/*
 * Tests the text tool's options bar and its pop-up option rows: what they show when the tool sets
 * values, and what they send when the user acts. A recording controller turns each call into a
 * line of text, so the tests compare strings that hold both the value and the phase of a change.
 * It also counts references, which shows whether the bar retains and releases it in balance. The
 * last test paints the toggles in each theme and measures contrast and height from the pixels.
 */
#include <controls/sliders/SliderInput.h>
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/choices/VeskFontComboBox.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/controls/sliders/VeskSteppedHSliderDoubleEditWidget.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/tools/text/IVXTextToolBarToTextToolController.h>
#include <vxwidgets/tools/text/VeskTextSizeComboBox.h>
#include <vxwidgets/tools/text/VeskTextToolOptionsBar.h>
#include <vxwidgets/tools/text/VeskTextToolOptionsWidget.h>

#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

/// Writes down what the bar tells the tool, and counts the bar's references.
class Controller : public IVXTextToolBarToTextToolController
{
public:
    bool isTextToolActive() override { return active; }
    void setTextBold(bool inBold) override
    {
        // Writes down whether the edit had the focus at the moment of the call, which cannot be
        // found out afterwards. Without an edit, or after it was deleted, this reads 0.
        calls << QStringLiteral("bold %1 focus %2").arg(inBold).arg(focusOnEdit && focusOnEdit->hasFocus());
    }
    void setTextUnderline(bool inUnderline) override { calls << QStringLiteral("underline %1").arg(inUnderline); }
    void setTextItalics(bool inItalic) override { calls << QStringLiteral("italics %1").arg(inItalic); }
    void setTextFamily(const QString& inFamily) override { calls << QStringLiteral("family ") + inFamily; }
    void setTextSize(float inPoints, int inFlags) override
    {
        calls << QStringLiteral("size %1 %2").arg(inPoints).arg(inFlags);
    }
    void setTextColor(QColor) override { calls << QStringLiteral("color"); }
    void setTextAlign(EVeskTextToolAlignText inAlignment) override
    {
        calls << QStringLiteral("align %1").arg(inAlignment);
    }
    void setTextOpacity(int inPercent, ETextToolPropertyChangeState inState) override
    {
        // The state goes in as its number: 1 opens a change, 2 is a move within it and 3 ends it.
        calls << QStringLiteral("opacity %1 %2").arg(inPercent).arg(inState);
    }
    void setIsBackgroundFillChecked(bool inChecked) override { calls << QStringLiteral("fill %1").arg(inChecked); }
    void setBackgroundColor(QColor) override { calls << QStringLiteral("background"); }
    void setBackgroundOpacity(int inPercent, ETextToolPropertyChangeState inState) override
    {
        calls << QStringLiteral("background opacity %1 %2").arg(inPercent).arg(inState);
    }
    void setLineSpacing(double inSpacing, ETextToolPropertyChangeState inState) override
    {
        calls << QStringLiteral("line %1 %2").arg(inSpacing).arg(inState);
    }
    void setCharacterSpacing(int inSpacing, ETextToolPropertyChangeState inState) override
    {
        calls << QStringLiteral("character %1 %2").arg(inSpacing).arg(inState);
    }
    void retain() override { ++references; }
    void release() override { --references; }

    bool active = true;
    // Starts at 1 for the test's own reference, so 2 means that the bar holds one as well.
    int references = 1;
    // Turns null when the edit is deleted, which one test does while the bar lives on.
    QPointer<QWidget> focusOnEdit;
    QStringList calls;
};

template <typename Child>
Child* child(const QWidget& inParent, const char* inName)
{
    // Looks the widget up by object name and type at any depth. A wrong name or type gives null,
    // and the tests use the result unchecked.
    return inParent.findChild<Child*>(QLatin1String(inName));
}

/// What a button's icon shows over the ground around it: the strongest contrast of any of its pixels, and the
/// height of the rows that it marks.
struct Ink
{
    // A ratio of 1 is the lowest there is, that of two equal colours, so an empty image keeps it.
    double contrast = 1;
    int height = 0;
};

Ink inkOf(const QImage& inImage, const QColor& inGround)
{
    Ink ink;
    // Both start outside the image, so the first marked row sets them both. If rows 5 to 14 are
    // marked, the height is 14 - 5 + 1 = 10. If none is, an image of 20 rows gives -20, which
    // matches no real height.
    int top = inImage.height();
    int bottom = -1;
    for (int y = 0; y < inImage.height(); ++y) {
        for (int x = 0; x < inImage.width(); ++x) {
            const double ratio = Test::contrast(inImage.pixelColor(x, y), inGround);
            ink.contrast = std::max(ink.contrast, ratio);
            // Leaves out pixels that barely differ from the ground, so the faint edge of a
            // smoothed line does not add to the height. The strongest contrast above is taken from
            // all pixels.
            if (ratio > 1.5) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ink.height = bottom - top + 1;
    return ink;
}

class VeskTextToolOptionsBarTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void sizesAreFoundOrAddedInOrder()
    {
        VeskTextToolOptionsBar bar;
        auto* sizes = child<VeskTextSizeComboBox>(bar, "mTextSizeComboBox");
        QCOMPARE(sizes->itemText(sizes->count() - 1), QStringLiteral("200pt"));
        // The bar lists whole sizes, so 11.6 is shown as the nearest one, 12.
        bar.setTextSizeBlockSignals(11.6f);
        QCOMPARE(sizes->currentText(), QStringLiteral("12pt"));
        // 37 is not in the list and has to be added at its place in the order, between 36 and 48,
        // rather than at the end.
        bar.setTextSizeBlockSignals(37);
        QCOMPARE(sizes->currentText(), QStringLiteral("37pt"));
        const int at = sizes->currentIndex();
        QCOMPARE(sizes->itemText(at - 1), QStringLiteral("36pt"));
        QCOMPARE(sizes->itemText(at + 1), QStringLiteral("48pt"));
    }

    void typedSizesBecomeEntriesWithTheirNumber()
    {
        VeskTextToolOptionsBar bar;
        Controller controller;
        bar.setTextToolController(&controller);
        auto* sizes = child<VeskTextSizeComboBox>(bar, "mTextSizeComboBox");
        // A widget can take the focus only while its parents are visible, so the bar's contents
        // are shown first.
        bar.findChild<QWidget*>(QStringLiteral("mContents"))->show();
        QVERIFY(Test::showAndActivate(bar));
        sizes->setFocus();

        sizes->lineEdit()->clear();
        // The "x" is refused while typing and the digits around it stay, which leaves 19.
        QTest::keyClicks(sizes, QStringLiteral("1x9"));
        QCOMPARE(sizes->lineEdit()->text(), QStringLiteral("19"));
        QTest::keyClick(sizes, Qt::Key_Return);
        QCOMPARE(sizes->currentText(), QStringLiteral("19pt"));
        // The new entry carries its number as data besides the text "19pt", and the controller is
        // told the number.
        QCOMPARE(sizes->currentData().toInt(), 19);
        QCOMPARE(controller.calls.last(), QStringLiteral("size 19 0"));

        // A refill keeps the typed size, and an empty or zero size adds nothing.
        bar.setTextSizeBlockSignals(37);
        QVERIFY(sizes->findText(QStringLiteral("19pt")) >= 0);
        // Counted after 19 and 37 have been added, so any further entry would show.
        const int count = sizes->count();
        for (const QString& typed : {QString(), QStringLiteral("0")}) {
            sizes->lineEdit()->setText(typed);
            QTest::keyClick(sizes, Qt::Key_Return);
            QCOMPARE(sizes->count(), count);
            // The field falls back to the size that was set last instead of keeping the empty or
            // zero text.
            QCOMPARE(sizes->lineEdit()->text(), QStringLiteral("37pt"));
        }
        // The controller is declared after the bar and is destroyed before it. The bar releases
        // its controller when it is destroyed, so it has to let go while the controller still
        // exists.
        bar.setTextToolController(nullptr);
    }

    void familiesAreTriedInTurn()
    {
        VeskTextToolOptionsBar bar;
        auto* families = child<VeskFontComboBox>(bar, "mTextFamilyComboBox");
        // The names are separated by commas and tried from the left. The first is not installed,
        // so the second is chosen.
        bar.setTextFamilyBlockSignals(QStringLiteral("No Such Face,Public Sans"));
        QCOMPARE(families->currentText(), QStringLiteral("Public Sans"));
        // Goes back to the first entry, so that a match in the next step would move the index.
        families->setCurrentIndex(0);
        bar.setTextFamilyBlockSignals(QStringLiteral("No Such Face, Public Sans"));
        // The blank after the comma counts as part of the name, so " Public Sans" finds nothing
        // and the choice stays as it was.
        QCOMPARE(families->currentIndex(), 0);
    }

    void alignmentButtonsShowOneChoice()
    {
        VeskTextToolOptionsBar bar;
        // Asking by the interface's name must give the address of that base within the bar. That
        // address can differ from the bar's own under multiple inheritance, hence the cast to the
        // interface before the one to void.
        QCOMPARE(bar.qt_metacast("IVXTextToolControllerToToolBar"),
                 static_cast<void*>(static_cast<IVXTextToolControllerToToolBar*>(&bar)));
        QCOMPARE(bar.objectName(), QStringLiteral("VeskToolOptionsBar"));
        auto* left = child<VeskToolButton>(bar, "mTextLeftAlign");
        auto* center = child<VeskToolButton>(bar, "mTextCenter");
        bar.setTextAlignBlockSignals(kTextToolAlignCenter);
        QVERIFY(!left->isChecked() && center->isChecked());
        bar.setTextAlignBlockSignals(EVeskTextToolAlignText(0));
        // After the value 0 both buttons are checked. The buttons therefore do not exclude one
        // another by themselves, and the single choice above comes from the value passed in.
        QVERIFY(left->isChecked() && center->isChecked());
    }

    void aClickGivesTheKeyboardBackBeforeTheToolHears()
    {
        Controller controller;
        QWidget window;
        auto* edit = new QTextEdit(&window);
        auto* bar = new VeskTextToolOptionsBar(&window);
        bar->move(0, 120);
        bar->findChild<QWidget*>(QStringLiteral("mContents"))->show();
        bar->setTextToolController(&controller);
        // The test's own reference and the one that the bar has just taken.
        QCOMPARE(controller.references, 2);
        bar->setEditingTextWidget(edit);
        controller.focusOnEdit = edit;
        window.resize(900, 200);
        QVERIFY(Test::showAndActivate(window));

        QTest::mouseClick(child<VeskToolButton>(*bar, "mTextBold"), Qt::LeftButton);
        // The click has moved the focus back to the edit before the controller is called, so a
        // change lands in the text that is being edited.
        QCOMPARE(controller.calls.last(), QStringLiteral("bold 1 focus 1"));

        // The host may delete its edit while the bar stays.
        delete edit;
        QTest::mouseClick(child<VeskToolButton>(*bar, "mTextBold"), Qt::LeftButton);
        // The second click switches bold off again. With the edit gone, the bar has to skip the
        // focus and still make the call.
        QCOMPARE(controller.calls.last(), QStringLiteral("bold 0 focus 0"));

        // Setting the same controller again must not add a reference, and deleting the bar gives
        // its one reference back.
        bar->setTextToolController(&controller);
        QCOMPARE(controller.references, 2);
        delete bar;
        QCOMPARE(controller.references, 1);
    }

    void enablingFollowsTheTool()
    {
        VeskTextToolOptionsBar bar;
        Controller controller;
        // Set before the bar is told of the change, because textToolStatusChanged() passes no
        // state and the bar has to ask isTextToolActive().
        controller.active = false;
        bar.setTextToolController(&controller);
        bar.textToolStatusChanged();
        QVERIFY(!child<VeskToolButton>(bar, "mTextBold")->isEnabled());
        controller.active = true;
        bar.textToolStatusChanged();
        QVERIFY(child<VeskToolButton>(bar, "mTextBold")->isEnabled());
        // An active tool alone does not enable the delete button, although it enables the others.
        QVERIFY(!bar.findChild<QWidget*>(QStringLiteral("mDeleteTextButton"))->isEnabled());
        // Lets go of the controller before it is destroyed, which happens ahead of the bar. The
        // count is back at the test's own reference.
        bar.setTextToolController(nullptr);
        QCOMPARE(controller.references, 1);
    }

    void theOptionRowsSendValuesWithTheirPhase()
    {
        VeskTextToolOptionsWidget options;
        Test::SignalLog log;
        log.watch(&options, &VeskTextToolOptionsWidget::onTextOpacityChanged, QStringLiteral("text"));
        log.watch(&options, &VeskTextToolOptionsWidget::onBackgroundOpacityChanged, QStringLiteral("background"));
        log.watch(&options, &VeskTextToolOptionsWidget::onLineSpacingChanged, QStringLiteral("line"));
        log.watch(&options, &VeskTextToolOptionsWidget::onCharacterSpacingChanged, QStringLiteral("character"));
        options.resize(540, 200);
        QVERIFY(Test::showAndActivate(options));

        // Sets the starting value without a signal, so the log is still empty when the slider is
        // pressed.
        options.textOpacitySlider()->setValueAndBlockSignals(40);
        QAbstractSlider* slider = options.textOpacitySlider()->slider();
        slider->setSliderDown(true);
        slider->setSliderPosition(60);
        slider->setSliderDown(false);
        // The press opens the change with -1, since there is no new value yet. The move sends 60
        // with phase 2, and letting go sends 60 twice, ending with phase 3.
        QCOMPARE(log.take(), QStringLiteral("text -1 1, text 60 2, text 60 1, text 60 3"));
        // With the pointer: a drag, and a click on the track, which opens the change twice before it moves. The field
        // that has the focus commits its value as it gives the focus up.
        auto* handle = options.textOpacitySlider()->slider();
        handle->setFocus();
        // Throws away what the change of focus wrote, so that the next comparison sees the drag
        // alone.
        log.take();
        // The drag starts at 60, where the handle already stands, so the first point adds no move
        // and the log names just 70 and 80.
        Test::dragThrough(handle, {60, 70, 80});
        QCOMPARE(log.take(), QStringLiteral("text -1 1, text 70 2, text 80 2, text 80 1, text 80 3"));
        QTest::mouseClick(handle, Qt::LeftButton, {}, Test::pointOf(handle, 20));
        QCOMPARE(log.take(), QStringLiteral("text -1 1, text 20 1, text 20 2, text 20 3"));
        Q_EMIT options.textOpacitySlider()->labelDoubleClicked();
        // A double click on the label puts the row back to its default, which is 100 for the text
        // opacity, 50 for the background and 0 for the character spacing. Background and spacing
        // open and end the change in the usual way, while this row sends phases 3 and 4.
        QCOMPARE(log.take(), QStringLiteral("text 100 3, text 100 4"));

        Q_EMIT options.backgroundOpacitySlider()->labelDoubleClicked();
        QCOMPARE(log.take(), QStringLiteral("background 50 1, background 50 3"));
        Q_EMIT options.characterSpacingSlider()->labelDoubleClicked();
        QCOMPARE(log.take(), QStringLiteral("character 0 1, character 0 3"));

        // A line-spacing drag begins with its first move and ends even where it started.
        QAbstractSlider* line = options.lineSpacingSlider()->slider();
        // The slider counts in steps of its own, so the test moves it relative to where it stands.
        // The signal carries the spacing itself, 1 at this position.
        const int start = line->value();
        line->setSliderDown(true);
        line->setSliderPosition(start + 1);
        line->setSliderPosition(start + 2);
        line->setSliderPosition(start);
        line->setSliderDown(false);
        // The end may arrive later, so the test waits for it. Each poll empties the log, so the
        // check looks only at how the latest batch ends, and the moves before it are not compared.
        QVERIFY(QTest::qWaitFor([&] { return log.take().endsWith(QStringLiteral("line 1 3")); }));
    }

    void theBackgroundRowsFollowTheFill()
    {
        VeskTextToolOptionsWidget options;
        options.setWidgetEnabledState(true);
        QVERIFY(options.textOpacitySlider()->isEnabled());
        QVERIFY(options.isBackgroundColorFillEnabledCheckbox()->isEnabled());
        // The rows are switched on as a whole, but the background's opacity stays off until the
        // fill is on as well.
        QVERIFY(!options.backgroundOpacitySlider()->isEnabled());
        options.setIsBackgroundFillEnabledBlockSignals(true, true);
        QVERIFY(options.backgroundOpacitySlider()->isEnabled());
    }

    void theTogglesReadInEveryTheme_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("accent");
        // Five accents in two looks make ten rows, each of which runs the whole measurement.
        for (const char* accent : {"blue", "green", "orange", "purple", "red"}) {
            QTest::addRow("dark %s", accent) << QStringLiteral("dark") << QString::fromLatin1(accent);
            QTest::addRow("light %s", accent) << QStringLiteral("light") << QString::fromLatin1(accent);
        }
    }

    /// Checked, a toggle's icon takes the accent over its plate; unchecked, the text colour over the bar. Either way
    /// it must read at 3:1, which a line that falls between two rows of pixels, at half its strength, does not; and
    /// the letters of the gear stand as tall as the letters beside them.
    void theTogglesReadInEveryTheme()
    {
        QFETCH(QString, look);
        QFETCH(QString, accent);
        Test::applyTheme(look, accent);
        // Runs on each way out, including the early return of a failed check, so later tests get
        // the default theme back. The bar is declared below it and is gone by then.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        VeskTextToolOptionsBar bar(nullptr);
        // Above the icon: the plate when checked, the bar otherwise. The rounded corners of the plate stay out.
        const auto measure = [](VeskToolButton* inButton) {
            // The strip of 3 pixels around the edge is cut off. The ground colour is read in the
            // middle of the topmost row that remains.
            const QImage image = inButton->grab().toImage();
            return inkOf(image.copy(image.rect().adjusted(3, 3, -3, -3)), image.pixelColor(image.width() / 2, 3));
        };
        // Heights are in the pixels of the screen; they may part by one pixel of the window.
        const int slack = qCeil(bar.devicePixelRatioF());
        // The bold button's letter sets the height that every icon is compared with, the alignment
        // icons and the gear included.
        const int letters = measure(child<VeskToolButton>(bar, "mTextBold")).height;

        // Gathers all misses and checks once at the end, so one run names each button and state
        // that falls short instead of stopping at the first.
        QStringList faint;
        for (const char* name : {"mTextBold", "mTextItalics", "mTextUnderline", "mTextLeftAlign", "mTextCenter",
                                 "mTextRightAlign", "mOverflowToolButton"}) {
            auto* button = child<VeskToolButton>(bar, name);
            // Checking the gear would open its pop-up; it is checked only while that is open.
            const bool gear = qstrcmp(name, "mOverflowToolButton") == 0;
            for (const bool checked : {false, true}) {
                if (checked && gear)
                    continue;
                // Set directly rather than by a click, so the picture has no hover or pressed look
                // from a pointer.
                button->setChecked(checked);
                const Ink ink = measure(button);
                // Either miss is enough: a contrast of 2.9 fails at any height, and so does an
                // icon 3 pixels shorter than the letters on a screen with a ratio of 1. An icon
                // without marked rows has a negative height and fails too.
                if (ink.contrast < 3.0 || std::abs(ink.height - letters) > slack)
                    faint << QStringLiteral("%1 %2: %3:1, %4 px tall beside %5")
                                 .arg(QLatin1String(name), checked ? "checked" : "unchecked")
                                 .arg(ink.contrast, 0, 'f', 2)
                                 .arg(ink.height)
                                 .arg(letters);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
    }
};

} // namespace

// The generated moc code is included after the class, which has Q_OBJECT and exists only in this
// source file.
VX_TEST_SUITE(VeskTextToolOptionsBarTest)
#include "VeskTextToolOptionsBarTest.moc"
