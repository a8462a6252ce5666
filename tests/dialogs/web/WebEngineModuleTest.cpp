#include "LoopbackServer.h"

#include <support/Suite.h>

#include <vxwidgets/dialogs/web/VXAuthorize.h>
#include <vxwidgets/dialogs/web/VeskAuthorizeDlg.h>
#include <vxwidgets/dialogs/web/VeskWebBrowserView.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

namespace {

using Test::LoopbackServer;

/// The real engine, against pages served by the test.
class WebEngineModuleTest : public Test::Suite
{
    Q_OBJECT

public:
    WebEngineModuleTest()
    {
        // The engine's sandbox refuses to run as root.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }

protected:
    void setUp() override
    {
#ifndef VX_HAS_WEB_ENGINE
        QSKIP("Built without Qt WebEngine, or under the sanitizers, which the engine's own code fails");
#endif
    }

private:
    /// Lets through the two warnings with which the engine starts where there is no GPU, and nothing else.
    static void withoutStartUpWarnings(QtMsgType inType, const QMessageLogContext& inContext, const QString& inMessage)
    {
        static const QStringList kStartUpWarnings{
            QStringLiteral("WebEngineContext used before QtWebEngineCore::initialize() or OpenGL context creation "
                           "failed."),
            QStringLiteral("No suitable graphics backend found")};
        if (inType == QtWarningMsg && kStartUpWarnings.contains(inMessage.trimmed()))
            return;
        sTestHandler(inType, inContext, inMessage);
    }

    static inline QtMessageHandler sTestHandler = nullptr;

    struct Window
    {
        explicit Window(const QString& inProfileFolder = {})
        {
            window.resize(640, 480);
            view = VeskWebBrowserView::createWebBrowserView(&window, inProfileFolder);
            view->asWidget()->resize(window.size());
            view->setPageLoadedCallback([this](const QString& inUrl, const QString& inHtml) {
                loaded << inUrl;
                html = inHtml;
            });
        }

        QWidget window;
        VeskWebBrowserView* view;
        QStringList loaded;
        QString html;
    };

    LoopbackServer mServer;
    /// The engine may still write to a profile after its page is gone, so its folder goes at the end, quietly.
    QStringList mProfileFolders;

private Q_SLOTS:
    void initTestCase()
    {
        sTestHandler = qInstallMessageHandler(&withoutStartUpWarnings);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(sTestHandler);
        for (const QString& folder : std::as_const(mProfileFolders))
            QDir(folder).removeRecursively();
    }

    void theRealHtmlArrives()
    {
        mServer.page("/quotes", R"(<html><body><p title='a "b" \ c'>caf&eacute; \u0041
second line</p></body></html>)");
        Window window;
        int readyCalls = 0;
        window.view->setWebViewReadyCallback([&] { ++readyCalls; });
        QCOMPARE(window.view->loadUrl(mServer.url("/quotes")), 0);
        window.window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.loaded.size(), 1, 30000);
        QCOMPARE(window.loaded.first(), mServer.url("/quotes").toString());
        QVERIFY2(window.html.contains(QString::fromUtf8(R"(title="a &quot;b&quot; \ c">café \u0041
second line</p>)")),
                 qPrintable(window.html));
        QCOMPARE(readyCalls, 1);
    }

    void aRedirectToTheCallbackIsIntercepted()
    {
        mServer.page("/form", "<html><body><a id='go' href='/authorize'>Sign in</a></body></html>");
        mServer.redirect("/authorize", "vxtest://signed-in/?code=CODE1#state=42");
        // With a profile on disk, this time.
        QTemporaryDir profile;
        profile.setAutoRemove(false);
        mProfileFolders << profile.path();
        Window window(profile.path());
        QStringList intercepted;
        window.view->addLinkInterceptor(
            "vxtest://signed-in", [&](const std::string& inUrl) { intercepted << QString::fromStdString(inUrl); });
        window.view->loadUrl(mServer.url("/form"));
        window.window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.loaded.size(), 1, 30000);
        window.view->loadUrl(mServer.url("/authorize"));
        QTRY_COMPARE_WITH_TIMEOUT(intercepted.size(), 1, 30000);
        QCOMPARE(intercepted.first(), "vxtest://signed-in/?code=CODE1#state=42");
    }

    // However a navigation reaches an interceptor, only the interceptor hears of it: the navigation that the view
    // cancels for it is no failure. A page loaded after it tells that the engine has had its say.
    void anInterceptedLinkIsNoFailure_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("loaded by the host") << "host";
        QTest::newRow("redirected") << "redirect";
        QTest::newRow("clicked") << "click";
        // A link that asks for a window of its own navigates nothing here, so there is no failure to drop: the row
        // guards that the interceptor hears of such a link too, once.
        QTest::newRow("a window of its own, heard without a navigation") << "window";
    }

    void anInterceptedLinkIsNoFailure()
    {
        QFETCH(QString, how);
        mServer.page("/start", "<html><body>start</body></html>");
        mServer.page("/after", "<html><body>after</body></html>");
        mServer.redirect("/away", "vxtest://taken/?code=3");
        // The whole page is the link. It is clicked once the page has loaded: a click while the page still loads
        // ends in the page's own load, and the engine then reports no navigation of the link's own to fail.
        mServer.page("/click", "<html><body style='margin: 0'><a id='go' href='vxtest://taken/?code=4' "
                               "style='display: block; height: 100vh'>go</a></body></html>");
        mServer.page("/window", "<html><body onload=\"document.getElementById('go').click()\">"
                                "<a id='go' target='_blank' href='vxtest://taken/?code=5'>go</a></body></html>");
        Window window;
        int failed = 0;
        int succeeded = 0;
        window.view->setNavigationFailedCallback([&] { ++failed; });
        window.view->setNavigationSucceededCallback([&] { ++succeeded; });
        QStringList intercepted;
        window.view->addLinkInterceptor(
            "vxtest://taken/", [&](const std::string& inUrl) { intercepted << QString::fromStdString(inUrl); });
        window.view->loadUrl(mServer.url("/start"));
        window.window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.loaded.size(), 1, 30000);

        if (how == "host")
            window.view->loadUrl(QUrl("vxtest://taken/?code=2"));
        else if (how == "redirect")
            window.view->loadUrl(mServer.url("/away"));
        else
            window.view->loadUrl(mServer.url("/" + how));
        if (how == "click") {
            QTRY_COMPARE_WITH_TIMEOUT(window.loaded.last(), mServer.url("/click").toString(), 30000);
            // The engine's view takes input through the widget that it renders into.
            const QList<QWidget*> parts = window.view->asWidget()->findChildren<QWidget*>();
            const auto engine =
                std::ranges::find_if(parts, [](const QWidget* inPart) { return inPart->inherits("QWebEngineView"); });
            QVERIFY(engine != parts.end() && (*engine)->focusProxy());
            QWidget* const input = (*engine)->focusProxy();
            QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
        }
        QTRY_COMPARE_WITH_TIMEOUT(intercepted.size(), 1, 30000);
        window.view->loadUrl(mServer.url("/after"));
        QTRY_COMPARE_WITH_TIMEOUT(window.loaded.last(), mServer.url("/after").toString(), 30000);
        QCOMPARE(intercepted.size(), 1);
        QCOMPARE(failed, 0);
    }

    void thePageCanAskForARetry()
    {
        mServer.page("/first", "<html><body>first</body></html>");
        mServer.page("/broken", "<html><body onload=\"window.chrome.webview.postMessage('Retry');"
                                "window.chrome.webview.postMessage('retry')\">broken</body></html>");
        Window window;
        window.view->loadUrl(mServer.url("/first"));
        window.window.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.loaded.size(), 1, 30000);
        window.view->loadUrl(mServer.url("/broken"));
        // The retry may start before the broken page has finished loading, and then that page is never reported as
        // loaded; what counts is that the first page is asked for again, once, and shown.
        QTRY_COMPARE_WITH_TIMEOUT(mServer.requested.count("/first"), 2, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(window.loaded.last(), mServer.url("/first").toString(), 30000);
        QTest::qWait(200);
        QCOMPARE(mServer.requested.count("/first"), 2);
    }

    void aFileIsRefusedAndAPageOfTheHostsOwnShown()
    {
        // The loading call cannot know yet; the refusal comes as a failed navigation, and nothing is loaded.
        QTemporaryDir folder;
        QFile file(folder.filePath("page.html"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("<html><body>on disk</body></html>") > 0);
        file.close();
        Window window;
        int failed = 0;
        window.view->setNavigationFailedCallback([&] { ++failed; });
        QCOMPARE(window.view->loadUrl(QUrl::fromLocalFile(file.fileName())), 0);
        window.window.show();
        QTRY_COMPARE_WITH_TIMEOUT(failed, 1, 30000);
        QVERIFY(window.loaded.isEmpty());

        const QByteArray page = "<html><body><p>No connection.</p></body></html>";
        window.view->loadUrl(QUrl(QString::fromLatin1("data:text/html;charset=utf-8;base64," + page.toBase64())));
        QTRY_COMPARE_WITH_TIMEOUT(window.loaded.size(), 1, 30000);
        QVERIFY2(window.html.contains("<p>No connection.</p>"), qPrintable(window.html));
        QCOMPARE(failed, 1);
    }

    void theSignInEndsOnItsCallback()
    {
        class Request : public VXAuthorize
        {
        public:
            bool isAuthorized() override { return !answer.isEmpty(); }
            QUrl requestUrl() override { return url; }
            QString interceptPattern() override { return QStringLiteral("vxtest://signed-in/?"); }
            bool checkResponse(const QString& inResponse) override
            {
                if (!inResponse.endsWith(u"#state=42"))
                    return false;
                answer = inResponse;
                return true;
            }

            QUrl url;
            QString answer;
        };

        mServer.page("/sign-in", "<html><body onload=\"location.href='/authorize'\">Signing in</body></html>");
        mServer.redirect("/authorize", "vxtest://signed-in/?code=CODE2#state=42");
        Request request;
        request.url = mServer.url("/sign-in");
        VeskAuthorizeDlg dialog(nullptr, {}, {});
        QTimer::singleShot(60000, &dialog, &QDialog::reject);
        QVERIFY(dialog.run(&request));
        QCOMPARE(request.answer, "vxtest://signed-in/?code=CODE2#state=42");
    }
};

} // namespace

VX_TEST_SUITE(WebEngineModuleTest)
#include "WebEngineModuleTest.moc"
