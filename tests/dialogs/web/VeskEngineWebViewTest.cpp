#include "FakeWebEngine.h"

#include <support/Suite.h>

#include <vxwidgets/dialogs/web/VeskEngineWebView.h>

#include <QLoggingCategory>

namespace {

using Test::FakeWebEngineFactory;

/// Collects what the library logs while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        sLines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("vx.core.info=true"));
        sPrevious = qInstallMessageHandler(&LogCapture::collect);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(sPrevious);
        QLoggingCategory::setFilterRules(QString());
    }

    QString text() const { return sLines.join(u'\n'); }

private:
    static void collect(QtMsgType inType, const QMessageLogContext& inContext, const QString& inMessage)
    {
        sLines << inMessage;
        sPrevious(inType, inContext, inMessage);
    }

    static inline QtMessageHandler sPrevious = nullptr;
    static inline QStringList sLines;
};

/// A shown window with a view in it, over a fake engine.
struct Fixture
{
    explicit Fixture(bool inShow = true)
    {
        window.resize(400, 300);
        view = new VeskEngineWebView(&window, QStringLiteral("profile"), &factory);
        if (inShow)
            window.show();
    }

    bool waitForEngine()
    {
        return QTest::qWaitFor([&] { return factory.engine != nullptr; });
    }

    // The factory outlives the window, whose view's engine tells it when it goes.
    FakeWebEngineFactory factory;
    QWidget window;
    VeskEngineWebView* view;
};

class VeskEngineWebViewTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void interceptors_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("called");

        const QString url = QStringLiteral("https://example.test/callback?code=1");
        QTest::newRow("none matches") << QStringList{"other", "nothing"} << QStringList{} << url << "";
        QTest::newRow("the first of two") << QStringList{"callback", "example"} << QStringList{} << url << "callback";
        QTest::newRow("added again goes last")
            << QStringList{"callback", "example", "callback"} << QStringList{} << url << "example";
        QTest::newRow("an empty pattern matches all") << QStringList{"", "callback"} << QStringList{} << url << "";
        QTest::newRow("removed") << QStringList{"callback", "example"} << QStringList{"callback"} << url << "example";
        QTest::newRow("removing an absent one")
            << QStringList{"callback"} << QStringList{"missing"} << url << "callback";
        QTest::newRow("case counts") << QStringList{"CALLBACK"} << QStringList{} << url << "";
        QTest::newRow("longer than the address") << QStringList{url + "&more"} << QStringList{} << url << "";
    }

    void interceptors()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QStringList, removed);
        QFETCH(QString, url);
        QFETCH(QString, called);

        Fixture fixture;
        QVERIFY(fixture.waitForEngine());
        QStringList calls;
        for (int index = 0; index < patterns.size(); ++index) {
            const std::string pattern = patterns[index].toStdString();
            fixture.view->addLinkInterceptor(pattern, [&calls, pattern, index](const std::string& inUrl) {
                calls << QStringLiteral("%1:%2 %3")
                             .arg(index)
                             .arg(QString::fromStdString(pattern), QString::fromStdString(inUrl));
            });
        }
        for (const QString& pattern : removed)
            fixture.view->removeLinkInterceptor(pattern.toStdString());

        const bool intercepted =
            patterns.contains(called) && !removed.contains(called) && (called.isEmpty() || url.contains(called));
        QCOMPARE(fixture.factory.engine->follow(url), !intercepted);
        QCOMPARE(calls.size(), intercepted ? 1 : 0);
        if (intercepted) {
            QVERIFY2(calls.first().endsWith(QStringLiteral(":%1 %2").arg(called, url)), qPrintable(calls.first()));
            // A pattern added twice is called with its new callback, at its new place.
            QCOMPARE(calls.first().section(u':', 0, 0).toInt(), patterns.lastIndexOf(called));
        }
    }

    void schemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("https") << "https://example.test/" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/page" << true;
        QTest::newRow("about") << "about:blank" << true;
        QTest::newRow("data") << "data:text/html,<p>hi</p>" << true;
        QTest::newRow("a custom scheme") << "vxapp://signed-in?code=1" << false;
        QTest::newRow("mail") << "mailto:someone@example.test" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
    }

    void schemes()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);

        Fixture fixture;
        QVERIFY(fixture.waitForEngine());
        QCOMPARE(fixture.factory.engine->follow(url), allowed);
        QCOMPARE(fixture.factory.engine->follow(url, false), allowed);
    }

    void interceptorsComeBeforeTheSchemeAndOnlyForTheMainFrame()
    {
        Fixture fixture;
        QVERIFY(fixture.waitForEngine());
        QStringList calls;
        fixture.view->addLinkInterceptor("vxapp://",
                                         [&](const std::string& inUrl) { calls << QString::fromStdString(inUrl); });
        QVERIFY(!fixture.factory.engine->follow("vxapp://done?code=7#state=3", false));
        QVERIFY(calls.isEmpty());
        QVERIFY(!fixture.factory.engine->follow("vxapp://done?code=7#state=3"));
        QCOMPARE(calls, QStringList{"vxapp://done?code=7#state=3"});
    }

    // The engine ends a navigation that an interceptor took as a failed one, under the address refused; only
    // that one goes unreported, once, and a navigation refused for its scheme is still a failure.
    void anInterceptedNavigationIsNoFailure()
    {
        Fixture fixture;
        QVERIFY(fixture.waitForEngine());
        auto* engine = fixture.factory.engine;
        int failed = 0;
        fixture.view->setNavigationFailedCallback([&] { ++failed; });
        int taken = 0;
        fixture.view->addLinkInterceptor("vxapp://done", [&](const std::string&) {
            ++taken;
            // A sign-in removes its interceptor once it has its answer.
            fixture.view->removeLinkInterceptor("vxapp://done");
        });

        QVERIFY(!engine->follow("vxapp://done?code=1"));
        QVERIFY(!engine->follow("file:///etc/passwd"));
        engine->finish(false, "vxapp://done?code=1");
        QCOMPARE(failed, 0);
        engine->finish(false, "file:///etc/passwd");
        QCOMPARE(failed, 1);
        engine->finish(false, "vxapp://done?code=1");
        QCOMPARE(failed, 2);
        QCOMPARE(taken, 1);
    }

    void newWindows()
    {
        Fixture fixture;
        QVERIFY(fixture.waitForEngine());
        QStringList calls;
        fixture.view->addLinkInterceptor("callback",
                                         [&](const std::string& inUrl) { calls << QString::fromStdString(inUrl); });
        auto* engine = fixture.factory.engine;
        engine->client->newWindowRequested(QUrl("https://example.test/callback"), true);
        QCOMPARE(calls, QStringList{"https://example.test/callback"});
        QVERIFY(engine->navigations.isEmpty());

        engine->client->newWindowRequested(QUrl("https://example.test/advert"), false);
        QVERIFY(engine->navigations.isEmpty());
        engine->client->newWindowRequested(QUrl("vxapp://open"), true);
        QVERIFY(engine->navigations.isEmpty());
        engine->client->newWindowRequested(QUrl("https://example.test/help"), true);
        QCOMPARE(engine->navigations, QStringList{"https://example.test/help"});

        fixture.view->addLinkInterceptor("", [&](const std::string& inUrl) { calls << QString::fromStdString(inUrl); });
        engine->client->newWindowRequested(QUrl("https://example.test/help"), true);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(engine->navigations.size(), 1);
    }

    void addressesAndRetry()
    {
        Fixture fixture(false);
        QCOMPARE(fixture.view->loadUrl(QUrl()), 1005);
        QCOMPARE(fixture.view->setHtml("<p>hi</p>"), 1025);
        QCOMPARE(fixture.view->asWidget(), fixture.view);

        // Loaded while hidden, the page waits for the window to be shown.
        QCOMPARE(fixture.view->loadUrl(QUrl("https://example.test/first")), 0);
        QCOMPARE(fixture.factory.created, 0);
        fixture.window.show();
        QVERIFY(fixture.waitForEngine());
        QCOMPARE(fixture.factory.created, 1);
        QCOMPARE(fixture.factory.profileFolder, "profile");
        auto* engine = fixture.factory.engine;
        QCOMPARE(engine->navigations, QStringList{"https://example.test/first"});
        // HTML text is refused with a ready engine too, and leaves the page and the addresses as they were.
        QCOMPARE(fixture.view->setHtml("<p>hi</p>"), 1025);
        QCOMPARE(engine->navigations.size(), 1);
        QCOMPARE(fixture.view->currentUrl(), QUrl("https://example.test/first"));

        QCOMPARE(fixture.view->loadUrl(QUrl("https://example.test/second")), 0);
        QCOMPARE(fixture.view->loadUrl(QUrl()), 1005);
        QCOMPARE(fixture.view->initialUrl(), QUrl("https://example.test/first"));
        QCOMPARE(fixture.view->currentUrl(), QUrl("https://example.test/second"));

        // Only the exact word asks for a retry, and only as text.
        for (const QVariant& message : {QVariant("Retry"), QVariant("retry "), QVariant(5), QVariant("retry")})
            engine->client->webMessageReceived(message);
        QCOMPARE(engine->navigations.last(), "https://example.test/first");
        QCOMPARE(engine->navigations.size(), 3);
        QCOMPARE(fixture.view->currentUrl(), QUrl("https://example.test/first"));
    }

    void pagesThatLoad()
    {
        Fixture fixture;
        QVERIFY(fixture.waitForEngine());
        QStringList loaded;
        int succeeded = 0;
        int failed = 0;
        fixture.view->setPageLoadedCallback(
            [&](const QString& inUrl, const QString& inHtml) { loaded << inUrl + u' ' + inHtml; });
        fixture.view->setNavigationSucceededCallback([&] { ++succeeded; });
        fixture.view->setNavigationFailedCallback([&] { ++failed; });
        QVERIFY(fixture.view->getPageLoadedCallback());
        QVERIFY(fixture.view->getNavigationSucceededCallback());
        QVERIFY(fixture.view->getNavigationFailedCallback());

        auto* engine = fixture.factory.engine;
        fixture.view->loadUrl(QUrl("https://example.test/start"));
        engine->html = QStringLiteral(R"(<html><body title="a \"b\" \u00e9">line
two</body></html>)");
        engine->finish(true, "https://example.test/landed");
        QCOMPARE(fixture.view->currentUrl(), QUrl("https://example.test/landed"));
        QCOMPARE(succeeded, 1);
        QTRY_COMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first(), "https://example.test/landed " + engine->html);

        engine->finish(false, "https://example.test/broken");
        QCOMPARE(failed, 1);
        QCOMPARE(fixture.view->currentUrl(), QUrl("https://example.test/landed"));
        QTest::qWait(0);
        QCOMPARE(loaded.size(), 1);

        // A page that is read after its engine was closed reaches nobody.
        engine->finish(true, "https://example.test/late");
        fixture.window.hide();
        delete fixture.view;
        QTest::qWait(0);
        QCOMPARE(loaded.size(), 1);
    }

    void readyOnlyWhileShown()
    {
        Fixture fixture;
        int ready = 0;
        fixture.view->setWebViewReadyCallback([&] { ++ready; });
        QVERIFY(fixture.waitForEngine());
        // Hidden before the posted call arrives, the view owes it until it is shown again.
        fixture.window.hide();
        QTest::qWait(0);
        QCOMPARE(ready, 0);
        fixture.window.show();
        QTRY_COMPARE(ready, 1);
        QTest::qWait(0);
        QCOMPARE(ready, 1);
        QVERIFY(!fixture.factory.engine->widget()->isHidden());
        QCOMPARE(fixture.factory.engine->widget()->geometry(), fixture.view->rect());

        // A new callback is told at once that the engine is there.
        int again = 0;
        fixture.view->setWebViewReadyCallback([&] { ++again; });
        QTRY_COMPARE(again, 1);
        QCOMPARE(fixture.factory.created, 1);
    }

    void lateCreationChangesNothing()
    {
        FakeWebEngineFactory factory;
        factory.holdCreation = true;
        {
            QWidget window;
            auto* view = new VeskEngineWebView(&window, {}, &factory);
            view->setWebViewReadyCallback([] { QFAIL("A destroyed view became ready"); });
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(factory.created, 1);
        }
        factory.complete();
        QTest::qWait(0);
        QCOMPARE(factory.engine, nullptr);

        // A failed creation leaves the view empty, and the next show tries again.
        factory.holdCreation = false;
        factory.failWith = kVXErrorCreateFailed;
        QWidget window;
        auto* view = new VeskEngineWebView(&window, {}, &factory);
        view->setWebViewReadyCallback([] { QFAIL("A view without an engine became ready"); });
        window.show();
        QTRY_COMPARE(factory.created, 2);
        QTest::qWait(0);
        window.hide();
        window.show();
        QTRY_COMPARE(factory.created, 3);
        QTest::qWait(0);
        QCOMPARE(factory.engine, nullptr);
    }

    void withoutEngineTheViewStaysEmpty()
    {
        QWidget window;
        auto* view = new VeskEngineWebView(&window, {}, nullptr);
        bool ready = false;
        view->setWebViewReadyCallback([&] { ready = true; });
        QCOMPARE(view->loadUrl(QUrl("https://example.test/")), 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(0);
        QVERIFY(!ready);
        QVERIFY(view->children().isEmpty());
    }

    void secretsStayOutOfTheLog()
    {
        Fixture fixture;
        QVERIFY(fixture.waitForEngine());
        fixture.view->addLinkInterceptor("callback", [](const std::string&) {});
        const LogCapture log;
        fixture.factory.engine->follow("https://user:password@example.test:8443/callback?code=SECRET1#token=SECRET2");
        fixture.factory.engine->follow("https://example.test/page?state=SECRET3");
        QVERIFY2(log.text().contains("WebView NavigationStarting: https://example.test/callback"),
                 qPrintable(log.text()));
        QVERIFY2(log.text().contains("WebView NavigationStarting: https://example.test/page"), qPrintable(log.text()));
        for (const char* secret : {"SECRET", "password", "user", "8443"})
            QVERIFY2(!log.text().contains(secret), qPrintable(log.text()));
    }
};

} // namespace

VX_TEST_SUITE(VeskEngineWebViewTest)
#include "VeskEngineWebViewTest.moc"
