/*
 * Tests the window that shows a QR code for a phone app: picture, address, link text, placement
 * beside or over its parent, and closing. setUp() shows a main window as the parent that positions
 * are measured from. Dialogs made by the create functions delete themselves when closed, so the
 * tests watch them through a QPointer and wait for it to turn null. Those that are merely hidden
 * or still open at the end are deleted by hand. A UrlCatcher collects the opened addresses.
 */
#include "UrlCatcher.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXCloudConnect.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/dialogs/cloud/VXQRCodeDlg.h>

#include <QLayout>
#include <QMainWindow>
#include <QPointer>

namespace {

using Factory = VXQRCodeDlg* (*)(QWidget*);

class VXQRCodeDlgTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mWindow = std::make_unique<QMainWindow>();
        mWindow->setGeometry(40, 40, 400, 300);
        QVERIFY(Test::showAndActivate(*mWindow));
    }

    void tearDown() override { mWindow.reset(); }

    std::unique_ptr<QMainWindow> mWindow;

private Q_SLOTS:
    void eachPlatformHasItsCodeAndAddress_data()
    {
        QTest::addColumn<Factory>("create");
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("address");
        // Chooses what is clicked, the picture or the link button. Both rows of a platform carry
        // the same address, since either way must lead to the same place.
        QTest::addColumn<bool>("byTheCode");
        const auto ios = &VXQRCodeDlg::createQRCodeIOSDialog;
        const auto android = &VXQRCodeDlg::createQRCodeAndriodDialog;
        const QString iosAddress = VXCloudConnect::iosAppAddress();
        const QString androidAddress = VXCloudConnect::androidAppAddress();
        QTest::newRow("iOS, link") << Factory(ios) << int(VeskLabel::QRCodeIOSImage) << iosAddress << false;
        QTest::newRow("iOS, code") << Factory(ios) << int(VeskLabel::QRCodeIOSImage) << iosAddress << true;
        QTest::newRow("Android, link") << Factory(android) << int(VeskLabel::QRCodeAndroidImage) << androidAddress
                                       << false;
        QTest::newRow("Android, code") << Factory(android) << int(VeskLabel::QRCodeAndroidImage) << androidAddress
                                       << true;
    }

    void eachPlatformHasItsCodeAndAddress()
    {
        QFETCH(Factory, create);
        QFETCH(int, image);
        QFETCH(QString, address);
        QFETCH(bool, byTheCode);
        const Test::UrlCatcher catcher;
        const QPointer dialog = create(mWindow.get());
        dialog->show();
        auto* code = dialog->findChild<VeskLabel*>("qrCodeLabel");
        auto* link = dialog->findChild<VeskButton*>("linkButton");
        QCOMPARE(int(code->labelImage()), image);
        QCOMPARE(code->size(), QSize(300, 300));
        QCOMPARE(link->text(), "Or click here to get the app →");
        QVERIFY(dialog->findChild<VeskLabel*>("descriptionLabel")->text().startsWith("Scan this barcode"));
        // The text is at least as wide as the picture plus a margin on both sides; the right
        // margin stands for both. With a margin of 20 that makes 300 + 2 * 20 = 340.
        QCOMPARE(dialog->findChild<VeskLabel*>("descriptionLabel")->minimumWidth(),
                 300 + 2 * dialog->layout()->contentsMargins().right());

        if (byTheCode)
            QTest::mouseClick(code, Qt::LeftButton, {}, code->rect().center());
        else
            link->click();
        // Comparing the whole list also catches a click that opens the address twice.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(address)});
        // Closing hides the dialog at once, but its deletion waits for the event loop. That is why
        // this line can still use the dialog, and the next one has to poll.
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(dialog.isNull());
    }

    void aLinkTextGetsOneArrow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("without") << "Get it"
                                 << "Get it →";
        // A text that already ends in the arrow must come out unchanged, while the row above gains
        // a space and one arrow.
        QTest::newRow("with") << "Get it →"
                              << "Get it →";
    }

    void aLinkTextGetsOneArrow()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        VXQRCodeDlg dialog("Scan", VeskLabel::QRCodeAndroidImage, text, "https://example.com/x");
        QCOMPARE(dialog.findChild<VeskButton*>("linkButton")->text(), shown);
    }

    void theFirstShowPlacesItBesideItsParent()
    {
        const QPointer dialog = VXQRCodeDlg::createQRCodeIOSDialog(mWindow.get());
        QCOMPARE(dialog->parentAlignment(), Qt::AlignRight);
        dialog->show();
        // The offset is half the left margin, measured from the parent's last column. With the
        // geometry set in setUp() and a margin of 20, that is (439, 40) + (10, 0) = (449, 40).
        const QPoint beside =
            mWindow->geometry().topRight() + QPoint(dialog->layout()->contentsMargins().left() / 2, 0);
        QCOMPARE(dialog->pos(), beside);

        dialog->hide();
        dialog->move(10, 10);
        dialog->show();
        // Placement belongs to the first show. A later show must keep the position the dialog was
        // moved to, or it would jump back beside the parent.
        QCOMPARE(dialog->pos(), QPoint(10, 10));
        // hide() is not close(), so WA_DeleteOnClose has not come into play and the test has to
        // delete the dialog itself.
        delete dialog.data();

        const QPointer centred = VXQRCodeDlg::createQRCodeAndriodDialog(mWindow.get());
        // The alignment has to be set before the first show, which is when the position is worked
        // out.
        centred->setParentAlignment(Qt::AlignCenter);
        centred->show();
        QCOMPARE(centred->pos(), mWindow->geometry().center() - QPoint(centred->width() / 2, centred->height() / 2));
        delete centred.data();
    }

    void aClickOutsideClosesIt()
    {
        const QPointer dialog = VXQRCodeDlg::createQRCodeIOSDialog(mWindow.get());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A pop-up gets every press, also those outside it.
        QTest::mousePress(dialog, Qt::LeftButton, {}, QPoint(-20, -20));
        // The press is given in the dialog's own coordinates, so (-20, -20) lies above and to the
        // left of its corner. The pointer turns null after the dialog has closed and the event
        // loop has handled its deletion.
        QTRY_VERIFY(dialog.isNull());
    }
};

} // namespace

VX_TEST_SUITE(VXQRCodeDlgTest)
#include "VXQRCodeDlgTest.moc"
