#include "FakeWebEngine.h"

#include <support/Suite.h>

#include <vxwidgets/dialogs/web/VXAuthorize.h>
#include <vxwidgets/dialogs/web/VeskAuthorizeDlg.h>
#include <vxwidgets/dialogs/web/VeskEngineWebView.h>

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using Test::FakeWebEngineFactory;

class Request : public VXAuthorize
{
public:
    Request(int inKind, QString inUrl, QString inPattern)
        : mUrl(std::move(inUrl))
        , mPattern(std::move(inPattern))
    {
        mRequestKind = inKind;
    }

    bool isAuthorized() override
    {
        ++verdicts;
        return authorized;
    }
    QUrl requestUrl() override
    {
        ++urlRequests;
        return QUrl(mUrl);
    }
    QString interceptPattern() override { return mPattern; }
    bool checkResponse(const QString& inResponse) override
    {
        responses << inResponse;
        return inResponse.contains(accepted);
    }

    QString accepted = QStringLiteral("state=42");
    bool authorized = true;
    int verdicts = 0;
    int urlRequests = 0;
    QStringList responses;

private:
    QString mUrl;
    QString mPattern;
};

class VeskAuthorizeDlgTest : public Test::Suite
{
    Q_OBJECT

protected:
    void setUp() override { VeskEngineWebView::setEngineFactory(&mFactory); }
    void tearDown() override { VeskEngineWebView::setEngineFactory(nullptr); }

private:
    /// Runs the dialog and, once its page is asked for, plays inPage.
    bool runPlaying(VeskAuthorizeDlg& ioDialog, VXAuthorize& ioRequest, const std::function<void()>& inPage)
    {
        QTimer::singleShot(0, &ioDialog, [&] {
            QVERIFY(QTest::qWaitFor([&] { return mFactory.engine && !mFactory.engine->navigations.isEmpty(); }));
            inPage();
            if (ioDialog.isVisible())
                QTimer::singleShot(0, &ioDialog, &QDialog::reject);
        });
        return ioDialog.run(&ioRequest);
    }

    FakeWebEngineFactory mFactory;

private Q_SLOTS:
    void form()
    {
        VeskAuthorizeDlg dialog(nullptr, QUrl("https://example.test/sign-in"), {});
        QCOMPARE(dialog.objectName(), "VeskAuthorizeDlg");
        QCOMPARE(dialog.windowTitle(), "Request for Authorization");
        QCOMPARE(dialog.size(), QSize(844, 688));
        QWidget* view = dialog.findChild<QWidget*>("WebBrowser");
        QVERIFY(view);
        QCOMPARE(view->parentWidget()->objectName(), "webViewPlaceholder");
        QCOMPARE(view->property("Height").toInt(), 602);
        QVERIFY(dialog.findChild<QPushButton*>("btnBack")->isHidden());
        QVERIFY(dialog.findChild<QPushButton*>("btnForward")->isHidden());
        QCOMPARE(dialog.findChild<QPushButton*>("btnCancel")->text(), "Cancel");
    }

    void interceptedCallbackEndsTheSignIn()
    {
        VeskAuthorizeDlg dialog(nullptr, {}, {});
        QSignalSpy ready(&dialog, &VeskAuthorizeDlg::webBrowerReadySignal);
        Request request(0, "https://example.test/sign-in", "https://example.test/callback?");
        const bool result = runPlaying(dialog, request, [&] {
            QCOMPARE(mFactory.engine->navigations, QStringList{"https://example.test/sign-in"});
            QTRY_COMPARE(ready.size(), 1);
            // Cancelled even when the request turns the answer down, and the dialog stays.
            QVERIFY(!mFactory.engine->follow("https://example.test/callback?code=1&state=7"));
            QVERIFY(dialog.isVisible());
            QVERIFY(!mFactory.engine->follow("https://example.test/callback?code=1&state=42"));
        });
        QVERIFY(result);
        QCOMPARE(request.responses.size(), 2);
        QCOMPARE(request.urlRequests, 1);
        QCOMPARE(request.verdicts, 1);
        QCOMPARE(ready.size(), 1);
    }

    void pagesEndTheSignIn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("landing");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("checks");

        QTest::newRow("completion page") << 3 << "https://example.test/done"
                                         << "<p>Authorization Complete</p>" << true << 0;
        QTest::newRow("completion in other letters") << 3 << "https://example.test/done"
                                                     << "<p>authorization complete</p>" << false << 0;
        QTest::newRow("landing address accepted") << 5 << "https://example.test/done?state=42"
                                                  << "<p>state=42</p>" << true << 1;
        QTest::newRow("page text accepted") << 5 << "https://example.test/done"
                                            << "<p>state=42</p>" << true << 2;
        QTest::newRow("neither") << 5 << "https://example.test/done"
                                 << "<p>Authorization Complete</p>" << false << 2;
        QTest::newRow("another kind") << 4 << "https://example.test/done?state=42"
                                      << "Authorization Complete" << false << 0;
    }

    void pagesEndTheSignIn()
    {
        QFETCH(int, kind);
        QFETCH(QString, landing);
        QFETCH(QString, page);
        QFETCH(bool, accepted);
        QFETCH(int, checks);

        VeskAuthorizeDlg dialog(nullptr, QUrl("https://example.test/given"), {});
        Request request(kind, "https://example.test/own", {});
        request.authorized = false;
        bool completedBeforeVerdict = false;
        const bool result = runPlaying(dialog, request, [&] {
            QCOMPARE(mFactory.engine->navigations, QStringList{"https://example.test/given"});
            mFactory.engine->html = page;
            mFactory.engine->finish(true, landing);
            QTest::qWait(0);
            QTest::qWait(0);
            completedBeforeVerdict = request.mPageCompleted;
        });
        QVERIFY(!result);
        QCOMPARE(request.urlRequests, 0);
        QCOMPARE(request.verdicts, accepted ? 1 : 0);
        QCOMPARE(request.responses.size(), checks);
        QCOMPARE(completedBeforeVerdict, kind == 3 && accepted);
    }

    void cancelAndCloseReturnFalse()
    {
        VeskAuthorizeDlg dialog(nullptr, {}, {});
        Request request(3, "https://example.test/sign-in", "callback");
        QVERIFY(!runPlaying(dialog, request,
                            [&] { QTest::mouseClick(dialog.findChild<QPushButton*>("btnCancel"), Qt::LeftButton); }));
        QCOMPARE(request.verdicts, 0);
    }

    void aDialogDeletedOnCloseStillGivesItsAnswer_data()
    {
        QTest::addColumn<bool>("signIn");

        QTest::newRow("signed in") << true;
        QTest::newRow("given up") << false;
    }

    void aDialogDeletedOnCloseStillGivesItsAnswer()
    {
        QFETCH(bool, signIn);

        // exec() deletes such a dialog before it returns.
        auto* dialog = new VeskAuthorizeDlg(nullptr, {}, {});
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        const QPointer<VeskAuthorizeDlg> alive(dialog);
        Request request(0, "https://example.test/sign-in", "https://example.test/callback?");
        const bool result = runPlaying(*dialog, request, [&] {
            if (signIn)
                QVERIFY(!mFactory.engine->follow("https://example.test/callback?state=42"));
        });
        QVERIFY(!alive);
        QCOMPARE(result, signIn);
        QCOMPARE(request.verdicts, signIn ? 1 : 0);
    }

    void nothingReachesTheCallbackAfterACancel()
    {
        VeskAuthorizeDlg dialog(nullptr, {}, {});
        Request request(5, "https://example.test/sign-in", "https://example.test/callback?");
        QVERIFY(!runPlaying(dialog, request, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }));
        QVERIFY(dialog.isHidden());
        // The hidden view goes on through the page flow, and its redirect must not land on the callback.
        QVERIFY(!mFactory.engine->follow("https://example.test/callback?code=1&state=42"));
        QCOMPARE(mFactory.engine->navigations, QStringList{"https://example.test/sign-in"});
        mFactory.engine->html = "state=42";
        mFactory.engine->finish(true, "https://example.test/done?state=42");
        QTest::qWait(0);
        QVERIFY(request.responses.isEmpty());
        QCOMPARE(request.verdicts, 0);
    }

    void eachRunHasItsOwnRequest()
    {
        VeskAuthorizeDlg dialog(nullptr, {}, {});
        {
            Request first(0, "https://example.test/first", "first-callback");
            QVERIFY(!runPlaying(dialog, first, [] {}));
        }
        // The first request is gone, and so is its page; its pattern still holds, and asks the request of the day.
        QVERIFY(dialog.authorizationUrl().isEmpty());
        Request second(0, "https://example.test/second", "second-callback");
        QVERIFY(runPlaying(dialog, second, [&] {
            QCOMPARE(mFactory.engine->navigations.last(), "https://example.test/second");
            QVERIFY(!mFactory.engine->follow("https://example.test/first-callback?state=7"));
            QVERIFY(dialog.isVisible());
            QVERIFY(!mFactory.engine->follow("https://example.test/second-callback?state=42"));
        }));
        QCOMPARE(second.responses, (QStringList{"https://example.test/first-callback?state=7",
                                                "https://example.test/second-callback?state=42"}));

        // Without a request, nothing reaches one, and neither callback address is reached.
        QVERIFY(!mFactory.engine->follow("https://example.test/first-callback?state=42"));
        QVERIFY(!mFactory.engine->follow("https://example.test/second-callback?state=42"));
        mFactory.engine->html = "Authorization Complete";
        mFactory.engine->finish(true, "https://example.test/done");
        QTest::qWait(0);
        QCOMPARE(second.responses.size(), 2);
    }

    void destroyingSilencesTheView()
    {
        auto* dialog = new VeskAuthorizeDlg(nullptr, {}, {});
        VeskWebBrowserView* view = dialog->webBrowserView();
        QVERIFY(view->getPageLoadedCallback());
        QVERIFY(view->getWebViewReadyCallback());
        for (const char* pattern : {"first-callback", "second-callback"}) {
            Request request(0, "https://example.test/sign-in", pattern);
            QVERIFY(!runPlaying(*dialog, request, [] {}));
        }
        QWidget* widget = view->asWidget();
        widget->setParent(nullptr);
        delete dialog;
        QVERIFY(!view->getPageLoadedCallback());
        QVERIFY(!view->getWebViewReadyCallback());
        // Its patterns went with it.
        QVERIFY(mFactory.engine->follow("https://example.test/first-callback?state=42"));
        QVERIFY(mFactory.engine->follow("https://example.test/second-callback?state=42"));
        delete widget;
    }

    void theLogHasNoSecrets()
    {
        VeskAuthorizeDlg dialog(nullptr, {}, {});
        QTest::ignoreMessage(QtDebugMsg, "VeskAuthorizeDlg::navigate() https://example.test/sign-in");
        dialog.navigate("https://example.test/sign-in?client=me&secret=SECRET#token=SECRET");
    }
};

} // namespace

VX_TEST_SUITE(VeskAuthorizeDlgTest)
#include "VeskAuthorizeDlgTest.moc"
