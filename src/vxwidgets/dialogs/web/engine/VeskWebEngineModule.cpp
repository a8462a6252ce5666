// Qt WebEngine behind the web view's engine interface.

#include <vxwidgets/dialogs/web/IVeskWebEngine.h>

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtPlugin>

namespace {

/// Gives the page window.chrome.webview.postMessage(), over a web channel, so that a page written for the engine of
/// the other platform can ask for a retry here too.
QString bridgeScript()
{
    // A resource of Qt's web channel module, not of the library's manifest.
    QFile channel(QLatin1String(":") + QLatin1String("/qtwebchannel/qwebchannel.js"));
    if (!channel.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(channel.readAll()) + QStringLiteral(R"(
(function() {
    var bridge = null, waiting = [];
    new QWebChannel(qt.webChannelTransport, function(inChannel) {
        bridge = inChannel.objects.vxBridge;
        waiting.forEach(function(inMessage) { bridge.postMessage(inMessage); });
        waiting = [];
    });
    window.chrome = window.chrome || {};
    window.chrome.webview = window.chrome.webview || {};
    window.chrome.webview.postMessage = function(inMessage) {
        if (bridge) bridge.postMessage(inMessage); else waiting.push(inMessage);
    };
})();
)");
}

/// The object that the page's postMessage() reaches.
class Bridge : public QObject
{
    Q_OBJECT

public:
    explicit Bridge(IVeskWebEngineClient* inClient)
        : mClient(inClient)
    {
    }

    Q_INVOKABLE void postMessage(const QVariant& inMessage) { mClient->webMessageReceived(inMessage); }

private:
    IVeskWebEngineClient* mClient;
};

class Page : public QWebEnginePage
{
public:
    Page(QWebEngineProfile* inProfile, IVeskWebEngineClient* inClient)
        : QWebEnginePage(inProfile)
        , mClient(inClient)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& inUrl, NavigationType, bool inMainFrame) override
    {
        return mClient->navigationRequested(inUrl, inMainFrame);
    }

    // The page's console is the page's business.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    IVeskWebEngineClient* mClient;
};

class Engine : public IVeskWebEngine
{
public:
    Engine(QWidget* inHost, const QString& inProfileFolder, IVeskWebEngineClient* inClient)
        : mBridge(inClient)
    {
        if (inProfileFolder.isEmpty()) {
            mProfile = std::make_unique<QWebEngineProfile>();
        } else {
            // A profile's name stands for its storage, so each folder has a name of its own.
            const QByteArray folder = QCryptographicHash::hash(inProfileFolder.toUtf8(), QCryptographicHash::Sha1);
            mProfile = std::make_unique<QWebEngineProfile>(QStringLiteral("VXWidgets-") + folder.toHex());
            mProfile->setPersistentStoragePath(inProfileFolder);
            mProfile->setCachePath(inProfileFolder + QStringLiteral("/Cache"));
        }
        mPage = std::make_unique<Page>(mProfile.get(), inClient);
        mPage->setBackgroundColor(Qt::white);
        mPage->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        // By default a redirect to a scheme of an application's own never reaches acceptNavigationRequest(), and a
        // clicked one goes to the desktop once accepted. Every scheme is asked about here, and the view refuses what
        // is not the web's.
        mPage->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);

        mChannel.registerObject(QStringLiteral("vxBridge"), &mBridge);
        mPage->setWebChannel(&mChannel);
        QWebEngineScript bridge;
        bridge.setName(QStringLiteral("vxBridge"));
        bridge.setSourceCode(bridgeScript());
        bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
        bridge.setWorldId(QWebEngineScript::MainWorld);
        bridge.setRunsOnSubFrames(false);
        mPage->scripts().insert(bridge);

        QObject::connect(mPage.get(), &QWebEnginePage::newWindowRequested, mPage.get(),
                         [inClient](QWebEngineNewWindowRequest& ioRequest) {
                             inClient->newWindowRequested(ioRequest.requestedUrl(), ioRequest.isUserInitiated());
                         });
        QObject::connect(mPage.get(), &QWebEnginePage::loadingChanged, mPage.get(),
                         [this, inClient](const QWebEngineLoadingInfo& inInfo) {
                             if (inInfo.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                                 return;
                             // A navigation that the view refused ends here too, stopped, under the address it was
                             // refused for, which is not the page's: that is still the one shown before.
                             const bool succeeded = inInfo.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
                             inClient->navigationFinished(succeeded, succeeded ? mPage->url() : inInfo.url());
                         });

        mView = new QWebEngineView(inHost);
        mView->setObjectName(QStringLiteral("webEngineView"));
        mView->setPage(mPage.get());
    }

    ~Engine() override
    {
        // The page goes before its profile, and the view before its page.
        delete mView.data();
        mPage.reset();
        mProfile.reset();
    }

    QWidget* widget() override { return mView; }

    void navigate(const QUrl& inUrl) override { mPage->load(inUrl); }

    void readDocumentHtml(std::function<void(const QString&)> inDone) override
    {
        mPage->runJavaScript(QStringLiteral("document.documentElement.outerHTML;"), QWebEngineScript::ApplicationWorld,
                             [inDone](const QVariant& inResult) {
                                 if (inResult.typeId() == QMetaType::QString)
                                     inDone(inResult.toString());
                             });
    }

private:
    Bridge mBridge;
    QWebChannel mChannel;
    std::unique_ptr<QWebEngineProfile> mProfile;
    std::unique_ptr<Page> mPage;
    QPointer<QWebEngineView> mView;
};

class Factory : public QObject, public IVeskWebEngineFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IVeskWebEngineFactory_iid)
    Q_INTERFACES(IVeskWebEngineFactory)

public:
    VXErrorStatus createEngine(QWidget* inHost, const QString& inProfileFolder, IVeskWebEngineClient* inClient,
                               Done inDone) override
    {
        if (!inHost || !inClient)
            return kVXErrorBadArgument;
        // Made from the event loop, as the view expects, and only while the host lives.
        QTimer::singleShot(0, inHost, [host = QPointer<QWidget>(inHost), inProfileFolder, inClient, inDone] {
            inDone(kVXSuccess, std::make_unique<Engine>(host, inProfileFolder, inClient));
        });
        return kVXSuccess;
    }
};

} // namespace

#include "VeskWebEngineModule.moc"
