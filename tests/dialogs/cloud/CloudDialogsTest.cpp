/*
 * Tests the welcome and the advertisement of the cloud service: their texts, the pages their
 * buttons open, the code window over the welcome, and the dimming layer that must vanish with its
 * dialog. setUp() makes a visible main window to serve as parent, and tearDown() destroys it with
 * whatever children are left. Where a dialog may delete itself, a QPointer watches it; where a
 * unique_ptr owns it, the event loop must not run after close(). Page requests land in a
 * UrlCatcher, which has to exist before the click.
 */
#include "UrlCatcher.h"

#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXCloudConnect.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/dialogs/cloud/VXGettingStartedDlg.h>
#include <vxwidgets/dialogs/cloud/VXLearnMoreDlg.h>
#include <vxwidgets/dialogs/cloud/VXQRCodeDlg.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QProxyStyle>
#include <QStackedWidget>

namespace {

using Factory = QDialog* (*)(QWidget*);

// This wrapper and the next share one signature, so both dialogs fit in the Factory column of the
// data tables whatever pointer type the create functions return.
QDialog* gettingStarted(QWidget* inParent)
{
    return VXGettingStartedDlg::createGettingStartedTessenDlg(inParent);
}

QDialog* learnMore(QWidget* inParent)
{
    return VXLearnMoreDlg::createLearnMoreTessenDlg(inParent);
}

/// A style whose rows keep more room on their right than on their left.
struct UnevenMargins : QProxyStyle
{
    // The two sides differ on purpose in size: a layout that takes the left margin for the right
    // one ends up with 3 where the test expects 17.
    static constexpr int kLeft = 3;
    static constexpr int kRight = 17;

    int pixelMetric(PixelMetric inMetric, const QStyleOption* inOption, const QWidget* inWidget) const override
    {
        if (inMetric == PM_LayoutLeftMargin)
            return kLeft;
        if (inMetric == PM_LayoutRightMargin)
            return kRight;
        // The remaining metrics come from the base style, so nothing but the two margins changes
        // in the layout under test.
        return QProxyStyle::pixelMetric(inMetric, inOption, inWidget);
    }
};

class CloudDialogsTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mWindow = std::make_unique<QMainWindow>();
        mWindow->setGeometry(40, 40, 900, 700);
        QVERIFY(Test::showAndActivate(*mWindow));
    }

    void tearDown() override { mWindow.reset(); }

    QList<VeskModalBackground*> dimmingLayers() const
    {
        // A layer passed to deleteLater() stays a child of the window until its deletion event is
        // handled, and would still be counted. Sending those events here also deletes a closed
        // dialog that is waiting for the same, so read what you need from the dialog before
        // calling this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mWindow->findChildren<VeskModalBackground*>();
    }

    static QString text(const QDialog* inDialog, const char* inLabel)
    {
        return inDialog->findChild<VeskLabel*>(inLabel)->text();
    }

    std::unique_ptr<QMainWindow> mWindow;

private Q_SLOTS:
    void theWelcomeNamesTheService()
    {
        const QString& service = VXCloudConnect::kMarketingName;
        // With an empty name the comparisons below could pass without the name appearing in any
        // text.
        QVERIFY(!service.isEmpty());
        // This dialog is never shown or closed, so it does not delete itself and the unique_ptr is
        // its sole owner besides the parent window.
        const std::unique_ptr<QDialog> dialog(gettingStarted(mWindow.get()));
        QCOMPARE(dialog->windowTitle(), "WELCOME TO " + service);
        QCOMPARE(text(dialog.get(), "headerLabel"),
                 service
                     + " Lets you view and edit your photos on any of your devices. To get started, you can "
                       "publish either Cataloged Folders or Albums.");
        QCOMPARE(text(dialog.get(), "info1HeaderLabel"), "Publishing Cataloged Folders");
        QVERIFY(text(dialog.get(), "info1DescriptionLabel").contains("select Publish to " + service + ". You can"));
        QCOMPARE(text(dialog.get(), "info2HeaderLabel"), "Publishing Album");
        QVERIFY(text(dialog.get(), "info2DescriptionLabel").contains("select Publish to " + service + ". You can"));
        QCOMPARE(dialog->findChild<QStackedWidget*>("footerStackedWidget")->currentWidget()->objectName(),
                 "footerGettingStartedTessenPage");
        QCOMPARE(dialog->findChild<VeskButton*>("mAppleLink")->text(), "Get the IOS app →");
        QCOMPARE(dialog->findChild<VeskLabel*>("info1IconLabel")->size(), QSize(86, 86));
    }

    void theMainButtonOpensThePageAndCloses_data()
    {
        QTest::addColumn<Factory>("create");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Learn How") << Factory(gettingStarted) << "learnHowButton" << true;
        QTest::newRow("Close the welcome") << Factory(gettingStarted) << "closeButton" << false;
        QTest::newRow("Learn More") << Factory(learnMore) << "learnMoreButton" << true;
        QTest::newRow("Close the advertisement") << Factory(learnMore) << "closeButton" << false;
    }

    void theMainButtonOpensThePageAndCloses()
    {
        QFETCH(Factory, create);
        QFETCH(QString, button);
        QFETCH(bool, opens);
        const Test::UrlCatcher catcher;
        const QPointer dialog = create(mWindow.get());
        dialog->show();
        QCOMPARE(dimmingLayers().size(), 1);
        QVERIFY(dimmingLayers().value(0)->isVisible());

        dialog->findChild<VeskButton*>(button)->click();
        // Learn and close buttons alike end with Accepted, so it is the number of opened pages,
        // one or none, that tells them apart. The result must be read right after the click,
        // because the dialog is gone once the event loop has run.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(catcher.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(catcher.opened.value(0), QUrl(VXCloudConnect::productPageAddress()));
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(dimmingLayers().isEmpty());
    }

    void noDialogLeavesItsLayerBehind_data()
    {
        QTest::addColumn<Factory>("create");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("welcome closed by the host") << Factory(gettingStarted) << false;
        QTest::newRow("welcome destroyed on screen") << Factory(gettingStarted) << true;
        QTest::newRow("advertisement closed by the host") << Factory(learnMore) << false;
        QTest::newRow("advertisement destroyed on screen") << Factory(learnMore) << true;
    }

    void noDialogLeavesItsLayerBehind()
    {
        QFETCH(Factory, create);
        QFETCH(bool, destroy);
        const QPointer dialog = create(mWindow.get());
        // The rows that call close() depend on this attribute: without it the dialog would just be
        // hidden, and would live on until its parent is destroyed.
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        dialog->show();
        QCOMPARE(dimmingLayers().size(), 1);
        // Deleting a visible dialog sends it no close event, whereas close() does. Running both
        // ways proves that removing the layer does not depend on the close event alone.
        if (destroy)
            delete dialog.data();
        else
            QVERIFY(dialog->close());
        QTRY_VERIFY(dimmingLayers().isEmpty());

        // Never shown, the layer is not left behind either.
        delete create(mWindow.get());
        QTRY_VERIFY(dimmingLayers().isEmpty());
    }

    void theAppLinksOpenTheirCodesOverTheWelcome_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("image");
        QTest::newRow("iOS") << "mAppleLink" << int(VeskLabel::QRCodeIOSImage);
        QTest::newRow("Android") << "mAndroidLink" << int(VeskLabel::QRCodeAndroidImage);
    }

    void theAppLinksOpenTheirCodesOverTheWelcome()
    {
        QFETCH(QString, link);
        QFETCH(int, image);
        const QPointer dialog = gettingStarted(mWindow.get());
        dialog->show();
        dialog->findChild<VeskButton*>(link)->click();
        // The search starts at the welcome, so the code window has to be its descendant. Deleting
        // the welcome at the end therefore destroys the code window too.
        auto* code = dialog->findChild<VXQRCodeDlg*>();
        QVERIFY(code);
        QVERIFY(code->isVisible());
        QCOMPARE(int(code->findChild<VeskLabel*>("qrCodeLabel")->labelImage()), image);
        QCOMPARE(code->parentAlignment(), Qt::AlignCenter);
        // Half the size is taken from the centre to get the top left corner. With the welcome
        // centred on (400, 300), a code window of 340 by 420 belongs at (230, 90).
        QCOMPARE(code->pos(), dialog->geometry().center() - QPoint(code->width() / 2, code->height() / 2));
        delete dialog.data();
        QTRY_VERIFY(dimmingLayers().isEmpty());
    }

    void theAdvertisementKeepsItsPicturesSize()
    {
        const std::unique_ptr<QDialog> dialog(learnMore(mWindow.get()));
        const QString& service = VXCloudConnect::kMarketingName;
        QCOMPARE(dialog->windowTitle(), "Welcome to " + service);
        QCOMPARE(text(dialog.get(), "headerLabel"), service);
        QCOMPARE(text(dialog.get(), "descriptionLabel"),
                 "VIEW, EDIT AND SHARE YOUR PHOTOS\nON YOUR COMPUTER AND YOUR PHONE\nWHEREVER YOU ARE.");
        QVERIFY(dialog->findChild<VeskLabel*>("headerLabel")->font().bold());
        dialog->show();
        auto* background = dialog->findChild<QWidget*>("backgroundWidget");
        QCOMPARE(background->size(), QSize(909, 545));
        // Equal minimum and maximum sizes pin the widget, so no layout can stretch or shrink the
        // picture area.
        QCOMPARE(background->minimumSize(), background->maximumSize());
        // With WA_DeleteOnClose, close() merely posts the deletion. The unique_ptr destroys the
        // dialog first, and Qt drops events posted to a destroyed object. Running the event loop
        // after this line would delete the dialog twice.
        dialog->close();
    }

    void theAdvertisementsButtonsKeepTheStylesMarginOnTheRight()
    {
        // setStyle() does not take ownership. Declared before the dialog, the style is destroyed
        // after it and outlives the widget that uses it.
        UnevenMargins style;
        const std::unique_ptr<QDialog> dialog(learnMore(mWindow.get()));
        auto* bottom = dialog->findChild<QWidget*>("bottomWidget");
        bottom->setStyle(&style);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const auto* buttons = dialog->findChild<QWidget*>("buttonsWidget");
        // QRect::right() is the last column inside the rectangle, hence the 1. In a bottom widget
        // 100 wide, buttons whose right edge is 82 leave 100 - 1 - 82 = 17 columns free.
        QCOMPARE(bottom->width() - 1 - buttons->geometry().right(), UnevenMargins::kRight);
        dialog->close();
    }
};

} // namespace

VX_TEST_SUITE(CloudDialogsTest)
#include "CloudDialogsTest.moc"
