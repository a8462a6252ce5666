/*
 * Checks the buttons that show or pick a colour and the label button, mostly by grabbing them and
 * looking at pixels. The picker tests drive a real QColorDialog: on Windows the click blocks in a
 * modal dialog, so a timer set beforehand answers it, while on Mac the dialog stays open beside
 * the test. LoggingPicker writes the picker's signals into one list, which makes their order part
 * of the comparison. A test that sets a screen profile relies on tearDown to take it away again.
 */
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxcore/imaging/VXColorProfile.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/buttons/VeskColorPickerButton.h>
#include <vxwidgets/controls/buttons/VeskLabelButton.h>

#include <QApplication>
#include <QBitmap>
#include <QColorDialog>
#include <QColorSpace>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>

namespace {

QColor centreOf(QWidget& ioWidget)
{
    return ioWidget.grab().toImage().pixelColor(ioWidget.rect().center());
}

class LoggingPicker : public VeskColorPickerButton
{
public:
    // Setting a colour reports it as taken, so white is set before the connections are made and
    // the log starts empty.
    LoggingPicker()
    {
        resize(20, 20);
        setColor(Qt::white);
        connect(this, &LoggingPicker::colorChanging, this, [this](QColor inColor) { log << "try " + inColor.name(); });
        connect(this, &LoggingPicker::colorChanged, this, [this](QColor inColor) { log << "take " + inColor.name(); });
        connect(this, &LoggingPicker::colorPickerCanceled, this, [this] { log << "cancel"; });
    }

    QStringList log;
};

class ColorButtonsTest : public Test::ThemedSuite
{
    Q_OBJECT

    void tearDown() override { VXColorSetScreenProfileFile(QGuiApplication::primaryScreen()->name(), {}); }

private Q_SLOTS:
    void swatchShowsTheColourOfItsState()
    {
        VeskColorButton swatch;
        swatch.setFixedSize(20, 20);
        swatch.setCheckedColor(Qt::green);
        // Until an unchecked colour is given, the checked colour stands for both states.
        QCOMPARE(centreOf(swatch), Qt::green);
        swatch.setUncheckedColor(Qt::blue);
        QCOMPARE(centreOf(swatch), Qt::blue);

        QTest::mouseClick(&swatch, Qt::LeftButton);
        // The swatch of 20 by 20 keeps a border one pixel wide on each side, which leaves 18 by 18
        // in the colour.
        QCOMPARE(Test::countPixels(swatch.grab().toImage(), Qt::green), 18 * 18);
        swatch.setEnabled(false);
        // With no disabled colour set, the swatch still has to look different from the enabled
        // one.
        QVERIFY(centreOf(swatch) != Qt::green);
        swatch.setDisabledColor(Qt::yellow);
        QCOMPARE(centreOf(swatch), Qt::yellow);
    }

    void labelButtonIsAsWideAsItsTextAndClickableThroughout()
    {
        VeskLabelButton button;
        const auto widthFor = [&](const QString& inText) {
            button.setText(inText);
            return button.sizeHint().width();
        };
        // A doubled ampersand takes the room of a single one.
        QCOMPARE(widthFor("B&&W"), widthFor("B&W"));
        QVERIFY(widthFor("Black and white") > widthFor("B&W"));

        button.resize(300, 60);
        // The bottom right corner, (299, 59), is far from the text and still belongs to the
        // button.
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().bottomRight());
        QVERIFY(button.isChecked());
    }

    void labelButtonPaintsInTheFontThatItIsMeasuredIn()
    {
        VeskLabelButton button;
        button.setText("Harbour at first light");
        button.setChecked(true);
        button.adjustSize();

        QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Without render flags, the window background is left out, so whatever is not transparent
        // afterwards was painted by the button itself.
        button.render(&image, {}, {}, {});
        const QRect ink = QRegion(QBitmap::fromImage(image.createAlphaMask())).boundingRect();
        // Text painted in a smaller font than the measured one would fall short of 95 percent of
        // the measured width; in a larger one it would reach the button's edges.
        QVERIFY(ink.width() > 0.95 * button.fontMetrics().horizontalAdvance(button.text()));
        QVERIFY(ink.width() < button.width());
    }

    void pickerConfirmsOrRestores_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("accepted") << int(QDialog::Accepted) << "try #00ff00, take #00ff00" << QColor(Qt::green);
        // Cancelling first sends the old colour as one more try, so that a listener following the
        // tries is back at white before it hears of the cancel.
        QTest::newRow("cancelled") << int(QDialog::Rejected) << "try #00ff00, try #ffffff, cancel" << QColor(Qt::white);
    }

    void pickerConfirmsOrRestores()
    {
        QFETCH(int, answer);
        const VXQtSysInfo::PlatformOverride windows(VXQtSysInfo::Platform::Windows);
        LoggingPicker picker;
        // The click returns only when the dialog has closed, so the answer is queued first and
        // runs in the dialog's own event loop.
        QTimer::singleShot(0, this, [answer] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            dialog->setCurrentColor(Qt::green);
            // QColorDialog declares done as protected; through QDialog it is public, and the
            // virtual call still reaches the colour dialog.
            static_cast<QDialog*>(dialog)->done(answer);
        });
        QTest::mouseClick(&picker, Qt::LeftButton);
        QTEST(picker.log.join(", "), "log");
        QTEST(centreOf(picker), "shown");
    }

    void pickerFillsAnEmptySwatchOnlyWithAColourThatStands_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("filled");
        QTest::newRow("new, picked") << false << int(QDialog::Accepted) << true;
        QTest::newRow("new, cancelled") << false << int(QDialog::Rejected) << false;
        // A cleared picker was red before, and cancelling must leave it empty, not bring the red
        // back.
        QTest::newRow("cleared, picked") << true << int(QDialog::Accepted) << true;
        QTest::newRow("cleared, cancelled") << true << int(QDialog::Rejected) << false;
    }

    void pickerFillsAnEmptySwatchOnlyWithAColourThatStands()
    {
        QFETCH(bool, cleared);
        QFETCH(int, answer);
        QFETCH(bool, filled);
        const VXQtSysInfo::PlatformOverride windows(VXQtSysInfo::Platform::Windows);
        VeskColorPickerButton picker;
        picker.resize(20, 20);
        if (cleared) {
            picker.setColor(Qt::red);
            picker.clearColor();
        }
        QColor tried;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            dialog->setCurrentColor(Qt::green);
            // This is read while the dialog is open: a tried colour shows even in an empty swatch,
            // before it is decided whether it stays.
            tried = centreOf(picker);
            static_cast<QDialog*>(dialog)->done(answer);
        });
        QTest::mouseClick(&picker, Qt::LeftButton);
        QCOMPARE(tried, QColor(Qt::green));
        QCOMPARE(centreOf(picker), filled ? QColor(Qt::green) : picker.palette().color(QPalette::Window));
    }

    void pickerConfirmsAfterAPauseOnMac()
    {
        const VXQtSysInfo::PlatformOverride mac(VXQtSysInfo::Platform::Mac);
        LoggingPicker picker;
        picker.click();
        // The second click must not open a second dialog.
        picker.click();
        const auto dialogs = picker.findChildren<QColorDialog*>();
        QCOMPARE(dialogs.size(), 1);
        dialogs.first()->setCurrentColor(Qt::green);
        // Blue follows before the pause has run out, so both colours are tried and only blue is
        // taken. QTRY_COMPARE keeps the event loop running until then.
        dialogs.first()->setCurrentColor(Qt::blue);
        QTRY_COMPARE(picker.log.join(", "), "try #00ff00, try #0000ff, take #0000ff");
    }

    void pickerShowsDisplayColoursAndReportsWorkingOnes()
    {
        QTemporaryFile profile;
        QVERIFY(profile.open());
        profile.write(QColorSpace(QColorSpace::DisplayP3).iccProfile());
        // Closing writes out what is still buffered, so the profile is complete when it is read by
        // its file name.
        profile.close();
        VXColorSetScreenProfileFile(QGuiApplication::primaryScreen()->name(), profile.fileName());

        LoggingPicker picker;
        picker.setColor(QColor(200, 60, 40));
        // On a wider gamut, the same colour has less saturated numbers.
        QVERIFY(centreOf(picker).red() < 195 && centreOf(picker).green() > 65);
        // The signal carries the colour as it was set, 200, 60, 40, which is c8, 3c, 28 in
        // hexadecimal; the conversion touches only what is painted.
        QCOMPARE(picker.log, QStringList{"take #c83c28"});

        // Clearing leaves an invalid colour, and the swatch then shows the window behind it.
        picker.clearColor();
        QCOMPARE(centreOf(picker), picker.palette().color(QPalette::Window));
        QVERIFY(!picker.color().isValid());
    }
};

} // namespace

VX_TEST_SUITE(ColorButtonsTest)
#include "ColorButtonsTest.moc"
