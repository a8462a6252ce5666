#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/fields/VeskSpinBox.h>

#include <QAbstractButton>
#include <QWidgetAction>

namespace {

class SearchAndSpinTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void clearButtonComesAndGoesWithTheText()
    {
        VeskSearchEdit edit;
        QVERIFY(Test::showAndActivate(edit));
        QStringList cleared;
        connect(&edit, &VeskSearchEdit::clearSearchSignal, this, [&] { cleared << edit.text(); });

        for (const char* text : {"sea, calm", "sky"}) {
            edit.setFocus();
            QTest::keyClicks(&edit, text);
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
        const int width = box.sizeHint().width();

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
        const auto textInk = [&] {
            box.setSpecialValueText("12345");
            const QImage text = box.grab().toImage();
            box.setSpecialValueText(" ");
            return Test::differingArea(text, box.grab().toImage());
        };
        box.setFixedSize(hint);
        const QRect atHint = textInk();
        box.setFixedSize(size.width() > 0 ? size.width() : hint.width(), size.height());
        const QRect ink = textInk();
        QCOMPARE(ink.left(), atHint.left());
        QCOMPARE(ink.size(), atHint.size());
        QVERIFY2(std::abs(ink.center().y() - box.rect().center().y()) <= 1, qPrintable(QDebug::toString(ink)));
    }
};

} // namespace

VX_TEST_SUITE(SearchAndSpinTest)
#include "SearchAndSpinTest.moc"
