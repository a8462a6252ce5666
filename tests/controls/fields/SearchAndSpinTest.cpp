#include <support/Input.h>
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
};

} // namespace

VX_TEST_SUITE(SearchAndSpinTest)
#include "SearchAndSpinTest.moc"
