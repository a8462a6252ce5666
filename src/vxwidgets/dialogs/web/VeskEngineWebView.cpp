#include <vxwidgets/dialogs/web/VeskEngineWebView.h>

#include <vxwidgets/dialogs/web/WebLog_p.h>

#include <vxcore/base/VXLog.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPluginLoader>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace {

IVeskWebEngineFactory* sChosenFactory = nullptr;

/// How many intercepted navigations wait for their end at most: more than a page starts before the engine reports.
constexpr size_t kRememberedInterceptions = 8;

/// The folder of this library, beside which the module is installed.
QString libraryFolder()
{
#ifdef Q_OS_UNIX
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
    return QCoreApplication::applicationDirPath();
}

/// Loads the engine module once, at the first view. Says once why there is none.
IVeskWebEngineFactory* moduleFactory()
{
    static IVeskWebEngineFactory* const sFactory = []() -> IVeskWebEngineFactory* {
        if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)) {
            VXLog("The web view stays empty: VeskWebBrowserView::prepareApplication() was not called before the "
                  "application object was made");
            return nullptr;
        }
        QPluginLoader loader(QDir(libraryFolder()).filePath(QStringLiteral("vxwidgets/vxwebengine")));
        auto* factory = qobject_cast<IVeskWebEngineFactory*>(loader.instance());
        if (!factory)
            VXLog("The web view stays empty: %s", qUtf8Printable(loader.errorString()));
        return factory;
    }();
    return sFactory;
}

bool isWebScheme(const QString& inScheme)
{
    static const QStringList kSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("about"),
                                      QStringLiteral("data"), QStringLiteral("blob")};
    return kSchemes.contains(inScheme.toLower());
}

} // namespace

VeskWebBrowserView::~VeskWebBrowserView() = default;

VeskWebBrowserView* VeskWebBrowserView::createWebBrowserView(QWidget* inParent, const QString& inUserDataFolder)
{
    IVeskWebEngineFactory* factory = sChosenFactory ? sChosenFactory : moduleFactory();
    return new VeskEngineWebView(inParent, inUserDataFolder, factory);
}

void VeskWebBrowserView::prepareApplication()
{
    // The engine draws through OpenGL contexts that it shares with Qt's, which is only possible when they are asked
    // for before the application object makes its own.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

VeskEngineWebView::VeskEngineWebView(QWidget* inParent, const QString& inUserDataFolder,
                                     IVeskWebEngineFactory* inFactory)
    : QWidget(inParent)
    , mFactory(inFactory)
    , mUserDataFolder(inUserDataFolder)
{
    updateParentEventFilter(inParent);
}

VeskEngineWebView::~VeskEngineWebView()
{
    if (mWatchedParent)
        mWatchedParent->removeEventFilter(this);
    closeWebBrowserView();
}

void VeskEngineWebView::setEngineFactory(IVeskWebEngineFactory* inFactory)
{
    sChosenFactory = inFactory;
}

int VeskEngineWebView::loadUrl(const QUrl& inUrl)
{
    if (inUrl.isEmpty())
        return kVXErrorBadArgument;
    if (mInitialUrl.isEmpty())
        mInitialUrl = inUrl;
    mCurrentUrl = inUrl;
    if (hasWebView())
        navigateToUrl(mCurrentUrl);
    else
        showWebViewHostIfReady();
    return kVXSuccess;
}

int VeskEngineWebView::setHtml(const QString&)
{
    return kVXErrorNotSupported;
}

QWidget* VeskEngineWebView::asWidget()
{
    return this;
}

void VeskEngineWebView::setPageLoadedCallback(PageLoadedCallback inCallback)
{
    mPageLoadedCallback = std::move(inCallback);
}

void VeskEngineWebView::setWebViewReadyCallback(std::function<void()> inCallback)
{
    mWebViewReadyCallback = std::move(inCallback);
    if (mWebViewReadyCallback && hasWebView())
        notifyWebViewReady();
}

VeskWebBrowserView::PageLoadedCallback VeskEngineWebView::getPageLoadedCallback() const
{
    return mPageLoadedCallback;
}

std::function<void()> VeskEngineWebView::getWebViewReadyCallback() const
{
    return mWebViewReadyCallback;
}

void VeskEngineWebView::setNavigationFailedCallback(std::function<void()> inCallback)
{
    mNavigationFailedCallback = std::move(inCallback);
}

std::function<void()> VeskEngineWebView::getNavigationFailedCallback() const
{
    return mNavigationFailedCallback;
}

void VeskEngineWebView::setNavigationSucceededCallback(std::function<void()> inCallback)
{
    mNavigationSucceededCallback = std::move(inCallback);
}

std::function<void()> VeskEngineWebView::getNavigationSucceededCallback() const
{
    return mNavigationSucceededCallback;
}

void VeskEngineWebView::addLinkInterceptor(const std::string& inPattern, LinkCallback inCallback)
{
    removeLinkInterceptor(inPattern);
    mLinkInterceptors.push_back({inPattern, std::move(inCallback)});
}

void VeskEngineWebView::removeLinkInterceptor(const std::string& inPattern)
{
    std::erase_if(mLinkInterceptors, [&](const LinkInterceptor& inEntry) { return inEntry.pattern == inPattern; });
}

void VeskEngineWebView::initializeWebViewIfReady()
{
    if (mCreating || hasWebView())
        return;
    if (!isVisible() || !window()->windowHandle())
        return;
    mShown = true;
    if (!mFactory)
        return;

    mCreating = true;
    const quint64 id = ++mWebViewCallbackId;
    const QPointer<VeskEngineWebView> self(this);
    const VXErrorStatus status = mFactory->createEngine(
        this, mUserDataFolder, this, [self, id](VXErrorStatus inStatus, std::unique_ptr<IVeskWebEngine> inEngine) {
            if (self && self->isWebViewCallbackCurrent(id))
                self->engineCreated(inStatus, std::move(inEngine));
        });
    if (status != kVXSuccess) {
        mCreating = false;
        VXLog("WebView2 initialization failed (%08X)", static_cast<unsigned>(status));
    }
}

void VeskEngineWebView::engineCreated(VXErrorStatus inStatus, std::unique_ptr<IVeskWebEngine> inEngine)
{
    mCreating = false;
    if (inStatus != kVXSuccess) {
        VXLog("WebView2 CreateController failed (%08X)", static_cast<unsigned>(inStatus));
        return;
    }
    mEngine = std::move(inEngine);
    if (!hasWebController()) {
        VXLog("WebView2 CreateController completed without a controller (%08X)", static_cast<unsigned>(inStatus));
        closeWebBrowserView();
        return;
    }
    mEngine->widget()->setGeometry(rect());
    setWebViewVisible(mShown && isVisible());
    navigateToCurrentUrl();
    notifyWebViewReady();
}

void VeskEngineWebView::closeWebBrowserView()
{
    ++mWebViewCallbackId;
    mCreating = false;
    mEngine.reset();
    mInterceptedUrls.clear();
}

void VeskEngineWebView::navigateToUrl(const QUrl& inUrl)
{
    if (!inUrl.isEmpty() && hasWebView())
        mEngine->navigate(inUrl);
}

void VeskEngineWebView::navigateToCurrentUrl()
{
    navigateToUrl(mCurrentUrl);
}

void VeskEngineWebView::notifyWebViewReady()
{
    if (!mWebViewReadyCallback)
        return;
    if (!mShown || !isVisible()) {
        mReadyPending = true;
        return;
    }
    mReadyPending = false;
    const quint64 id = mWebViewCallbackId;
    QTimer::singleShot(0, this, [this, id] {
        if (!isWebViewCallbackCurrent(id) || !hasWebView() || !mWebViewReadyCallback)
            return;
        if (mShown && isVisible())
            mWebViewReadyCallback();
        else
            mReadyPending = true;
    });
}

void VeskEngineWebView::setWebViewVisible(bool inVisible)
{
    if (hasWebController())
        mEngine->widget()->setVisible(inVisible);
}

void VeskEngineWebView::showWebViewHostIfReady()
{
    if (mCurrentUrl.isEmpty())
        return;
    if (parentWidget() && parentWidget()->isVisible() && !isVisible())
        show();
    initializeWebViewIfReady();
}

void VeskEngineWebView::updateParentEventFilter(QWidget* inWidget)
{
    if (inWidget == mWatchedParent)
        return;
    if (mWatchedParent)
        mWatchedParent->removeEventFilter(this);
    mWatchedParent = inWidget;
    if (mWatchedParent)
        mWatchedParent->installEventFilter(this);
}

bool VeskEngineWebView::event(QEvent* inEvent)
{
    const bool result = QWidget::event(inEvent);
    switch (inEvent->type()) {
    case QEvent::Show:
        mShown = true;
        initializeWebViewIfReady();
        setWebViewVisible(true);
        if (mReadyPending)
            notifyWebViewReady();
        break;
    case QEvent::Hide:
        mShown = false;
        setWebViewVisible(false);
        break;
    case QEvent::ParentChange:
        updateParentEventFilter(parentWidget());
        showWebViewHostIfReady();
        break;
    default:
        break;
    }
    return result;
}

bool VeskEngineWebView::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inWatched == mWatchedParent
        && (inEvent->type() == QEvent::Resize || inEvent->type() == QEvent::Show
            || inEvent->type() == QEvent::ShowToParent))
        showWebViewHostIfReady();
    return QWidget::eventFilter(inWatched, inEvent);
}

void VeskEngineWebView::resizeEvent(QResizeEvent* inEvent)
{
    if (hasWebController())
        mEngine->widget()->setGeometry(QRect(QPoint(), inEvent->size()));
}

const VeskEngineWebView::LinkInterceptor* VeskEngineWebView::interceptorFor(const std::string& inUrl) const
{
    const auto found = std::ranges::find_if(mLinkInterceptors, [&](const LinkInterceptor& inEntry) {
        return inEntry.pattern.empty() || inUrl.find(inEntry.pattern) != std::string::npos;
    });
    return found == mLinkInterceptors.end() ? nullptr : &*found;
}

bool VeskEngineWebView::navigationRequested(const QUrl& inUrl, bool inMainFrame)
{
    if (inMainFrame) {
        VXLogUTF8("WebView NavigationStarting: %s", WebLog::address(inUrl).constData());
        const std::string url = inUrl.toString().toStdString();
        if (const LinkInterceptor* interceptor = interceptorFor(url)) {
            // The engine reports the cancelled navigation as one that failed, which is the interceptor's business
            // alone. The engine may also say nothing, so only a few are remembered.
            mInterceptedUrls.push_back(inUrl);
            if (mInterceptedUrls.size() > kRememberedInterceptions)
                mInterceptedUrls.erase(mInterceptedUrls.begin());
            // A copy, for the callback may well remove its own interceptor.
            const LinkCallback callback = interceptor->callback;
            if (callback)
                callback(url);
            return false;
        }
    }
    return isWebScheme(inUrl.scheme());
}

void VeskEngineWebView::newWindowRequested(const QUrl& inUrl, bool inUserInitiated)
{
    const std::string url = inUrl.toString().toStdString();
    if (const LinkInterceptor* interceptor = interceptorFor(url)) {
        const LinkCallback callback = interceptor->callback;
        if (callback)
            callback(url);
        return;
    }
    // The view has no second window to offer; a link that the user clicked opens here instead, and a pop-up that the
    // page opened by itself not at all.
    if (inUserInitiated && isWebScheme(inUrl.scheme()))
        navigateToUrl(inUrl);
}

void VeskEngineWebView::navigationFinished(bool inSucceeded, const QUrl& inSource)
{
    if (!inSucceeded) {
        if (const auto intercepted = std::ranges::find(mInterceptedUrls, inSource);
            intercepted != mInterceptedUrls.end()) {
            mInterceptedUrls.erase(intercepted);
            return;
        }
        if (mNavigationFailedCallback)
            mNavigationFailedCallback();
        return;
    }
    if (!inSource.isEmpty())
        mCurrentUrl = inSource;
    if (mNavigationSucceededCallback)
        mNavigationSucceededCallback();
    if (!hasWebView())
        return;
    const QPointer<VeskEngineWebView> self(this);
    const quint64 id = mWebViewCallbackId;
    mEngine->readDocumentHtml([self, id](const QString& inHtml) {
        if (self && self->isWebViewCallbackCurrent(id))
            self->pageHtmlRead(inHtml);
    });
}

void VeskEngineWebView::pageHtmlRead(const QString& inHtml)
{
    const PageLoadedCallback callback = getPageLoadedCallback();
    if (callback)
        callback(mCurrentUrl.toString(), inHtml);
}

void VeskEngineWebView::webMessageReceived(const QVariant& inMessage)
{
    if (inMessage.typeId() == QMetaType::QString && inMessage.toString() == u"retry")
        retryButtonClicked();
}

void VeskEngineWebView::retryButtonClicked()
{
    if (hasWebView())
        loadUrl(mInitialUrl);
}
