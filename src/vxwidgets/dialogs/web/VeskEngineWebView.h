#pragma once

#include <vxwidgets/dialogs/web/IVeskWebEngine.h>
#include <vxwidgets/dialogs/web/VeskWebBrowserView.h>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

/// The web view over a browser engine, which createWebBrowserView() makes. It creates its engine once it is shown,
/// keeps the engine's widget over its own area, catches the links of its interceptors, reads the HTML of every page
/// that loads, and goes back to its first page when the page posts "retry".
///
/// Of all that an address may carry, only the scheme, host and path reach the log: a sign-in's redirect brings its
/// code or token in the query or the fragment. Only navigations to web addresses (http, https, about, data, blob) that
/// no interceptor took are let through; any other scheme goes nowhere, least of all to the desktop.
///
/// Without a factory the view stays empty and never becomes ready.
class VXWIDGETS_EXPORT VeskEngineWebView : public QWidget, public VeskWebBrowserView, private IVeskWebEngineClient
{
    Q_OBJECT

public:
    VeskEngineWebView(QWidget* inParent, const QString& inUserDataFolder, IVeskWebEngineFactory* inFactory);
    ~VeskEngineWebView() override;

    /// The factory that createWebBrowserView() gives new views in place of the engine module's, for hosts that bring
    /// an engine of their own and for tests. Null goes back to the module.
    static void setEngineFactory(IVeskWebEngineFactory* inFactory);

    int loadUrl(const QUrl& inUrl) override;
    int setHtml(const QString& inHtml) override;
    QWidget* asWidget() override;

    void setPageLoadedCallback(PageLoadedCallback inCallback) override;
    void setWebViewReadyCallback(std::function<void()> inCallback) override;
    PageLoadedCallback getPageLoadedCallback() const override;
    std::function<void()> getWebViewReadyCallback() const override;
    void setNavigationFailedCallback(std::function<void()> inCallback) override;
    std::function<void()> getNavigationFailedCallback() const override;
    void setNavigationSucceededCallback(std::function<void()> inCallback) override;
    std::function<void()> getNavigationSucceededCallback() const override;

    void addLinkInterceptor(const std::string& inPattern, LinkCallback inCallback) override;
    void removeLinkInterceptor(const std::string& inPattern) override;

    /// The first address loaded, and the one shown now.
    QUrl initialUrl() const { return mInitialUrl; }
    QUrl currentUrl() const { return mCurrentUrl; }

protected:
    bool event(QEvent* inEvent) override;
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void resizeEvent(QResizeEvent* inEvent) override;

    void initializeWebViewIfReady();
    void closeWebBrowserView();
    void navigateToUrl(const QUrl& inUrl);
    void navigateToCurrentUrl();
    void notifyWebViewReady();
    void setWebViewVisible(bool inVisible);
    void showWebViewHostIfReady();
    void updateParentEventFilter(QWidget* inWidget);
    bool hasWebView() const { return mEngine != nullptr; }
    /// Whether the engine has its widget, which follows the view's size and visibility.
    bool hasWebController() const { return mEngine && mEngine->widget(); }
    bool isWebViewCallbackCurrent(quint64 inId) const { return inId == mWebViewCallbackId; }

private:
    struct LinkInterceptor
    {
        std::string pattern;
        LinkCallback callback;
    };

    bool navigationRequested(const QUrl& inUrl, bool inMainFrame) override;
    void newWindowRequested(const QUrl& inUrl, bool inUserInitiated) override;
    void navigationFinished(bool inSucceeded, const QUrl& inSource) override;
    void webMessageReceived(const QVariant& inMessage) override;

    void engineCreated(VXErrorStatus inStatus, std::unique_ptr<IVeskWebEngine> inEngine);
    void pageHtmlRead(const QString& inHtml);
    const LinkInterceptor* interceptorFor(const std::string& inUrl) const;
    void retryButtonClicked();

    IVeskWebEngineFactory* mFactory;
    std::unique_ptr<IVeskWebEngine> mEngine;
    QUrl mInitialUrl;
    QUrl mCurrentUrl;
    QString mUserDataFolder;
    bool mCreating = false;
    bool mShown = false;
    bool mReadyPending = false;
    QPointer<QWidget> mWatchedParent;
    quint64 mWebViewCallbackId = 0;
    PageLoadedCallback mPageLoadedCallback;
    std::function<void()> mWebViewReadyCallback;
    std::function<void()> mNavigationFailedCallback;
    std::function<void()> mNavigationSucceededCallback;
    std::vector<LinkInterceptor> mLinkInterceptors;
    /// The addresses of navigations that an interceptor took, whose end the engine has still to report.
    std::vector<QUrl> mInterceptedUrls;
};
