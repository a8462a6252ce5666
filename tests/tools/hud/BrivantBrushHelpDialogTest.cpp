/*
 * Drives the brush help dialog through its child widgets, found by object name, so renaming a
 * child in the dialog breaks these checks. One slot runs once per pretended platform to check the
 * shortcut labels, one follows the dialog through closing and reopening, and one ties the example
 * movie's state to visibility. Each run builds its own dialog, so no widget state carries over.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/tools/hud/VeskBrivantBrushHelpDialog.h>

#include <vxcore/platform/VXQtSysInfo.h>

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Test;

class BrivantBrushHelpDialogTest : public ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void keysNameThePlatformsModifier_data()
    {
        QTest::addColumn<bool>("mac");
        QTest::addColumn<QString>("modifier");
        QTest::newRow("mac") << true << "Command";
        QTest::newRow("windows") << false << "Control";
    }
    void keysNameThePlatformsModifier()
    {
        QFETCH(bool, mac);
        QFETCH(QString, modifier);
        // Constructed before the dialog, so the labels are made under the pretended platform. The
        // mac row then expects "Command R:" and the windows row "Control R:".
        const VXQtSysInfo::PlatformOverride platform(mac ? VXQtSysInfo::Platform::Mac : VXQtSysInfo::Platform::Windows);
        VeskBrivantBrushHelpDialog dialog;
        QCOMPARE(dialog.findChild<QLabel*>("mKeyboardShortcut")->text(), modifier + " R:");
        QCOMPARE(dialog.findChild<QLabel*>("mKeyboardModifier")->text(), modifier + ":");
    }

    void closeAcceptsAndTheSwitchOutlivesIt()
    {
        VeskBrivantBrushHelpDialog dialog;
        QVERIFY(showAndActivate(dialog));
        QVERIFY(dialog.width() <= 600);
        QVERIFY(!dialog.dontShowThisAgainChecked());
        auto* box = dialog.findChild<VeskCheckBox*>("mDontShowThisAgainCheckBox");
        QCOMPARE(box->presentationMode(), VeskCheckBox::SwitchMode);
        box->click();
        QTest::mouseClick(dialog.findChild<QPushButton*>("mCloseButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Read after the dialog has closed: accepting hides it but leaves the switch as the user
        // set it.
        QVERIFY(dialog.dontShowThisAgainChecked());

        QVERIFY(showAndActivate(dialog));
        dialog.close();
        // Closing without the button must replace the Accepted result left by the first showing.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void theExamplePlaysOnlyWhileShown()
    {
        VeskBrivantBrushHelpDialog dialog;
        auto* movie = dialog.findChild<QMovie*>();
        QVERIFY(movie && movie->isValid());
        // Paused rather than NotRunning, even before the first show.
        QCOMPARE(movie->state(), QMovie::Paused);
        QVERIFY(showAndActivate(dialog));
        QCOMPARE(movie->state(), QMovie::Running);
        QCOMPARE(dialog.findChild<QLabel*>("mMovieLabel")->movie(), movie);
        // A label narrower than the frame would cut the picture off.
        QVERIFY(dialog.findChild<QLabel*>("mMovieLabel")->width() >= movie->currentImage().width());
        dialog.hide();
        QCOMPARE(movie->state(), QMovie::Paused);
    }
};

} // namespace

VX_TEST_SUITE(BrivantBrushHelpDialogTest)
#include "BrivantBrushHelpDialogTest.moc"
