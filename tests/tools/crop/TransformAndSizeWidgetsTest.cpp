/*
 * Tests two small crop widgets: a row of transform buttons, and a pair of number fields for width
 * and height. For the row, order() turns the layout into a string, so a series of hide and show
 * steps can be compared with the expected sequence, while button() reaches a single button by its
 * object name. For the size widget, the tests keep apart the values in its fields and its geometry
 * on screen, which answer to the same method names. The user's font size is a global setting that
 * is changed only while a widget is built.
 */
#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/tools/crop/VeskTransformButtons.h>
#include <vxwidgets/tools/crop/VeskWidthHeightWidget.h>

#include <QHBoxLayout>
#include <QTest>

namespace {

using namespace Test;

/// The object names of the buttons in the row, left to right, shortened to what tells them apart.
QString order(const VeskTransformButtons& inRow)
{
    const auto* layout = inRow.findChild<QHBoxLayout*>("mTransformButtonsLayout");
    QStringList names;
    // Hidden buttons are taken out of the layout, so it lists just those in the row, even when the
    // row itself was never shown. From "mFlipVerticalButton" the last six characters and the first
    // one are cut, leaving "FlipVertical". Every layout item has to be a widget; a spacer would
    // have none to ask.
    for (int i = 0; i < layout->count(); ++i)
        names << layout->itemAt(i)->widget()->objectName().chopped(6).mid(1);
    return names.join(u' ');
}

VeskToolButton* button(const VeskTransformButtons& inRow, const char* inName)
{
    return inRow.findChild<VeskToolButton*>(inName);
}

class TransformAndSizeWidgetsTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void hiddenButtonsLeaveTheRowAndComeBackInOrder_data()
    {
        // A step is a sign and a key: "-ccw" hides the counter-clockwise button, "+ccw" shows it.
        // The keys have to match those of the setter table in the test.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");

        const QString all = "RotateClockwise RotateCounterClockwise FlipVertical FlipHorizontal Fill";
        QTest::newRow("new") << QStringList{} << all;
        QTest::newRow("rotate only") << QStringList{"-flips", "-fill"} << "RotateClockwise RotateCounterClockwise";
        QTest::newRow("flips after clockwise")
            << QStringList{"-ccw", "-flips", "+flips"} << "RotateClockwise FlipVertical FlipHorizontal Fill";
        QTest::newRow("flips first") << QStringList{"-cw", "-ccw", "-flips", "+flips"}
                                     << "FlipVertical FlipHorizontal Fill";
        QTest::newRow("horizontal after counter-clockwise")
            << QStringList{"-v", "-h", "+h"} << "RotateClockwise RotateCounterClockwise FlipHorizontal Fill";
        QTest::newRow("vertical back before horizontal") << QStringList{"-v", "+v"} << all;
        // Fill returns while clockwise is still missing and must end up last even so; clockwise
        // then goes back to the front.
        QTest::newRow("fill to the end") << QStringList{"-fill", "-cw", "+fill", "+cw"} << all;
        // Showing a button that is already there must neither add it a second time nor move it.
        QTest::newRow("shown twice") << QStringList{"+ccw", "+fill", "+cw", "+flips"} << all;
    }
    void hiddenButtonsLeaveTheRowAndComeBackInOrder()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);

        VeskTransformButtons row;
        using Setter = void (VeskTransformButtonsBase::*)(bool);
        // All setters share one signature, so a step can pick its setter by key. The pointers
        // belong to the base class and are called on the derived row.
        const QHash<QString, Setter> setters = {
            {"cw", &VeskTransformButtonsBase::setRotateClockwiseVisible},
            {"ccw", &VeskTransformButtonsBase::setRotateCounterClockwiseVisible},
            {"v", &VeskTransformButtonsBase::setFlipVerticalVisible},
            {"h", &VeskTransformButtonsBase::setFlipHorizontalVisible},
            {"flips", &VeskTransformButtonsBase::setFlipButtonsVisible},
            {"fill", &VeskTransformButtonsBase::setFillButtonVisible},
        };
        // "-ccw" is split into the key "ccw" and the value false. An unknown key would give a null
        // member pointer, so new steps need an entry in the table first.
        for (const QString& step : steps)
            (row.*setters.value(step.mid(1)))(step.startsWith(u'+'));
        QCOMPARE(order(row), expected);
    }

    void visibilityReadsTheButtonsAndOnlyFlipAndFillAreDisabled()
    {
        // The row gets a parent window so that the last part of the test can hide an ancestor
        // without touching the row.
        QWidget window;
        auto* row = new VeskTransformButtons(&window);
        QVERIFY(showAndActivate(window));
        QVERIFY(row->flipButtonsVisible() && row->fillButtonVisible() && row->rotateClockwiseVisible());

        row->setFlipVerticalVisible(false);
        row->setRotateClockwiseVisible(false);
        QVERIFY(!row->flipVerticalVisible());
        // The getter for the pair needs both flips: with vertical hidden it is false, although
        // horizontal is still visible.
        QVERIFY(!row->flipButtonsVisible());
        QVERIFY(row->flipHorizontalVisible());
        // Hiding a flip button also disables it, while the hidden rotate button below stays
        // enabled.
        QVERIFY(!button(*row, "mFlipVerticalButton")->isEnabled());
        QVERIFY(!row->rotateClockwiseVisible());
        QVERIFY(button(*row, "mRotateClockwiseButton")->isEnabled());

        // The row remembers nothing of its own: a hidden ancestor hides every button.
        window.hide();
        QVERIFY(!row->flipHorizontalVisible());
        QVERIFY(!row->rotateCounterClockwiseVisible());
    }

    void eachButtonReportsItsClickAndStaysAPlainCommand()
    {
        VeskTransformButtons row;
        // Two buttons get an icon from outside, so the size checks below cover both replaced and
        // built-in icons. What the images contain does not matter here.
        row.setRotateClockwiseIcon(QImage(20, 20, QImage::Format_ARGB32_Premultiplied));
        row.setFillIcon(QImage(20, 20, QImage::Format_ARGB32_Premultiplied));
        QVERIFY(showAndActivate(row));
        SignalLog log;
        log.watch(&row, &VeskTransformButtons::rotateClockwiseClicked, "cw");
        log.watch(&row, &VeskTransformButtons::rotateCounterClockwiseClicked, "ccw");
        log.watch(&row, &VeskTransformButtons::flipVerticalClicked, "v");
        log.watch(&row, &VeskTransformButtons::flipHorizontalClicked, "h");
        log.watch(&row, &VeskTransformButtons::fillClicked, "fill");

        for (const char* name : {"mRotateClockwiseButton", "mRotateCounterClockwiseButton", "mFlipVerticalButton",
                                 "mFlipHorizontalButton", "mFillButton"}) {
            VeskToolButton* each = button(row, name);
            QCOMPARE(each->size(), QSize(24, 24));
            QCOMPARE(each->iconSize(), QSize(20, 20));
            QTest::mouseClick(each, Qt::LeftButton, {}, each->rect().center());
            // A click must leave no checked state behind, since these buttons are commands and not
            // switches.
            QVERIFY(!each->isChecked());
        }
        QCOMPARE(log.take(), "cw, ccw, v, h, fill");
        QCOMPARE(button(row, "mRotateClockwiseButton")->toolTip(), QString::fromUtf8("Rotate 90\u00b0 Clockwise"));
        QVERIFY(!button(row, "mFillButton")->isCheckable());
    }

    void sizeFieldsReportValuesNotGeometry()
    {
        VeskWidthHeightWidget sizes;
        QVERIFY(showAndActivate(sizes));
        QCOMPARE(sizes.width(), 10000);
        QCOMPARE(sizes.height(), 10000);
        // The class hides QWidget::width() with one that returns the field's value, so the
        // geometry is reached only by naming the base class. A new widget holds the value 10000
        // but is far narrower than that.
        QVERIFY(sizes.QWidget::width() < 1000);

        const int ownMinimum = sizes.QWidget::minimumWidth();
        // These setters limit what the fields accept: the width from 100 up, the height up to 200.
        // The widget's own minimum width must stay as it was saved above.
        sizes.setMinimumWidth(100);
        sizes.setMaximumHeight(200);
        QCOMPARE(sizes.minimumWidth(), 100);
        QCOMPARE(sizes.QWidget::minimumWidth(), ownMinimum);
        QCOMPARE(sizes.findChild<VeskIntLineEdit*>("mWidthLineEdit")->minimum(), 100);
        QCOMPARE(sizes.findChild<VeskIntLineEdit*>("mHeightLineEdit")->maximum(), 200);

        SignalLog log;
        log.watch(&sizes, &VeskWidthHeightWidget::widthChanged, "width");
        log.watch(&sizes, &VeskWidthHeightWidget::heightChanged, "height");
        // The values used from here on lie within the limits just set, so no clamping can blur the
        // comparison.
        sizes.setWidthBlockingSignals(500);
        sizes.setHeightBlockingSignals(150);
        QCOMPARE(log.take(), "");
        QCOMPARE(sizes.width(), 500);
        sizes.setWidth(600);
        sizes.setHeight(160);
        QCOMPARE(log.take(), "width 600, height 160");
        // Reading by property name goes through the meta-object, where QWidget has a "width" of
        // its own. The result of 600 shows that the field's value takes its place.
        QCOMPARE(sizes.property("width").toInt(), 600);
    }

    void fieldsWidenWithTheUserFont_data()
    {
        // Each step of the modifier adds 4 pixels to the base of 40, so 2 gives 48 and 4 gives 56.
        QTest::addColumn<int>("modifier");
        QTest::addColumn<int>("width");
        QTest::newRow("none") << 0 << 40;
        QTest::newRow("larger") << 2 << 48;
        QTest::newRow("largest") << 4 << 56;
    }
    void fieldsWidenWithTheUserFont()
    {
        QFETCH(int, modifier);
        QFETCH(int, width);
        // The modifier applies to the whole process. It is put back right after the widget is
        // built and before the first check, because a failing check returns from the test at once.
        // The fields keep the width they were given when built, so restoring it early does not
        // affect the result.
        const int before = VeskFont::userSelectedFontPointSizeModifier();
        VeskFont::setUserSelectedFontPointSizeModifier(modifier);
        VeskWidthHeightWidget sizes;
        VeskFont::setUserSelectedFontPointSizeModifier(before);
        for (const char* name : {"mWidthLineEdit", "mHeightLineEdit"}) {
            const auto* field = sizes.findChild<VeskIntLineEdit*>(name);
            // Minimum and maximum are the same, so the layout can neither stretch nor squeeze the
            // field.
            QCOMPARE(field->minimumWidth(), width);
            QCOMPARE(field->maximumWidth(), width);
        }
    }
};

} // namespace

VX_TEST_SUITE(TransformAndSizeWidgetsTest)
#include "TransformAndSizeWidgetsTest.moc"
