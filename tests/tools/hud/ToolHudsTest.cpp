/*
 * Shows two tool panels and checks their titles, texts and buttons, and how each makes room for a
 * long text. The two differ in that last point: the quick mask panel stays 300 wide and grows in
 * height, while the portrait panel keeps one line and grows in width. Size checks that follow a
 * new text poll, because the layout may settle only once events are processed.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskCheckBoxHUD.h>
#include <vxwidgets/tools/hud/VeskPortraitHUD.h>
#include <vxwidgets/tools/hud/VeskQuickMaskHUD.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Test;

// Reads the label the panel draws, not windowTitle(), because the two differ in case: "Skin and
// eyes" is shown as "SKIN AND EYES".
QString title(const VeskHUDTool& inPanel)
{
    return inPanel.findChild<QLabel*>("vesk_hudtool_windowTitle")->text();
}

class ToolHudsTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void quickMaskPanelExplainsAndStaysNarrow()
    {
        VeskQuickMaskHUD panel;
        QVERIFY(showAndActivate(panel));
        QCOMPARE(title(panel), "AI TAPSEL");
        QCOMPARE(panel.width(), 300);
        QVERIFY(panel.findChild<QLabel*>("mText")->text().startsWith("Use the red Drop mode"));
        QVERIFY(!panel.dontShowHUDButton()->isChecked());
        QCOMPARE(panel.dontShowHUDButton()->text(), "Do not show");
        QCOMPARE(panel.applyButton()->text(), "Apply");
        QCOMPARE(panel.doneButton()->text(), "Done");
        // Neither panel offers a close button, so the lookup has to come back null.
        QVERIFY(!panel.findChild<QWidget*>("vesk_hudtool_closeButton"));

        // A long text wraps rather than widening the panel, and the panel grows to hold it.
        const int shortHeight = panel.height();
        // Twelve copies make 408 characters, far too many for one line at a width of 300.
        panel.setText(QString("Paint over what you want to keep. ").repeated(12));
        QTRY_VERIFY(panel.height() > shortHeight);
        QCOMPARE(panel.width(), 300);

        int applied = 0;
        connect(panel.applyButton(), &QPushButton::clicked, &panel, [&applied] { ++applied; });
        QTest::mouseClick(panel.applyButton(), Qt::LeftButton);
        // The click is delivered and its slot run before mouseClick returns, so the count can be
        // read at once.
        QCOMPARE(applied, 1);
    }

    void portraitPanelTakesItsTitleFromTheWindow()
    {
        VeskPortraitHUD panel;
        QVERIFY(showAndActivate(panel));
        QCOMPARE(title(panel), "LORVICK AI");
        panel.setWindowTitle("Skin and eyes");
        QCOMPARE(title(panel), "SKIN AND EYES");
        QCOMPARE(panel.doneButton()->text(), "OK");
        QCOMPARE(panel.enhanceTeethCheckBox()->presentationMode(), VeskCheckBox::SwitchMode);
        QVERIFY(!panel.findChild<QWidget*>("vesk_hudtool_closeButton"));

        // The text keeps to one line and the panel widens for it.
        const QString text = "Smoothing skin, brightening eyes and whitening the teeth that the switch includes";
        panel.setText(text);
        QTRY_VERIFY(panel.width() > 300);
        const auto* label = panel.findChild<QLabel*>("mText");
        QVERIFY(!label->wordWrap());
        // Compares with the measured width of the text in the label's own font, which shows that
        // no part of the line is cut off.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
    }
};

} // namespace

VX_TEST_SUITE(ToolHudsTest)
#include "ToolHudsTest.moc"
