#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QString>
#include <QUrl>

#include <functional>
#include <string>

class QWidget;

/// A web page inside a widget, whatever engine renders it. Choose it to show a service's own page in a window of
/// the application, such as a sign-in, and to catch the links that end such a flow: a link interceptor cancels every
/// navigation whose address contains its pattern and hands the address to its callback instead.
///
/// Make one with createWebBrowserView(); it belongs to its parent through asWidget(). The engine is loaded at the
/// first call, so a host that never shows a page pays nothing for it. Call prepareApplication() before the
/// application object exists, or every view stays empty.
///
/// Status results: kVXSuccess, kVXErrorBadArgument for an empty address, kVXErrorNotSupported.
class VXWIDGETS_EXPORT VeskWebBrowserView
{
public:
    using PageLoadedCallback = std::function<void(QString, QString)>;
    using LinkCallback = std::function<void(const std::string&)>;

    virtual ~VeskWebBrowserView();

    /// A view that is a child of inParent, with inUserDataFolder as the engine's profile (none, for an empty
    /// folder). Without the engine it stays empty and never becomes ready, and says why in the log once.
    static VeskWebBrowserView* createWebBrowserView(QWidget* inParent, const QString& inUserDataFolder);

    /// Sets what the engine needs of Qt before the application object is made. Call it first thing in main().
    static void prepareApplication();

    /// The first address ever loaded is the one that the page's "retry" message goes back to.
    virtual int loadUrl(const QUrl& inUrl) = 0;
    virtual int setHtml(const QString& inHtml) = 0;
    virtual QWidget* asWidget() = 0;

    /// Called after each page that loads, with its address and the HTML of its document.
    virtual void setPageLoadedCallback(PageLoadedCallback inCallback) = 0;
    /// Called, from the event loop, once the engine is ready and the view is shown.
    virtual void setWebViewReadyCallback(std::function<void()> inCallback) = 0;
    virtual PageLoadedCallback getPageLoadedCallback() const = 0;
    virtual std::function<void()> getWebViewReadyCallback() const = 0;
    virtual void setNavigationFailedCallback(std::function<void()> inCallback) = 0;
    virtual std::function<void()> getNavigationFailedCallback() const = 0;
    virtual void setNavigationSucceededCallback(std::function<void()> inCallback) = 0;
    virtual std::function<void()> getNavigationSucceededCallback() const = 0;

    /// Adds an interceptor at the end, in place of any with the same pattern. The first whose pattern occurs in an
    /// address (an empty one occurs in all) cancels the navigation or new window, and alone is called.
    virtual void addLinkInterceptor(const std::string& inPattern, LinkCallback inCallback) = 0;
    virtual void removeLinkInterceptor(const std::string& inPattern) = 0;
};
