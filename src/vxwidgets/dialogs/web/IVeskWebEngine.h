#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/base/VXErrorStatus.h>

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

/// What a browser engine tells the web view that hosts it. Every call comes on the GUI thread.
class IVeskWebEngineClient
{
public:
    /// Asked before every navigation, redirects included. False refuses it.
    virtual bool navigationRequested(const QUrl& inUrl, bool inMainFrame) = 0;
    /// The page asks for a window of its own; inUserInitiated when the user clicked for it.
    virtual void newWindowRequested(const QUrl& inUrl, bool inUserInitiated) = 0;
    /// A top-level navigation has ended, refused ones included. inSource is the address that the page now shows, or
    /// for a navigation that failed the address that could not be shown.
    virtual void navigationFinished(bool inSucceeded, const QUrl& inSource) = 0;
    /// The page posted a message through its window.chrome.webview.postMessage().
    virtual void webMessageReceived(const QVariant& inMessage) = 0;

protected:
    ~IVeskWebEngineClient() = default;
};

/// One browser engine, made for one web view: a page and the widget that shows it. Destroying it closes the page,
/// and no call reaches the client afterwards.
class IVeskWebEngine
{
public:
    virtual ~IVeskWebEngine() = default;

    /// The widget that renders the page, a child of the view that asked for the engine.
    virtual QWidget* widget() = 0;
    virtual void navigate(const QUrl& inUrl) = 0;
    /// Reads the HTML of the page's document element. inDone comes later from the event loop, and not at all when the
    /// page cannot be read.
    virtual void readDocumentHtml(std::function<void(const QString&)> inDone) = 0;
};

/// Makes engines. The web engine module is one; tests bring their own.
class IVeskWebEngineFactory
{
public:
    using Done = std::function<void(VXErrorStatus, std::unique_ptr<IVeskWebEngine>)>;

    virtual ~IVeskWebEngineFactory() = default;

    /// Starts making an engine whose widget is a child of inHost, with inProfileFolder as its profile (none for an
    /// empty folder). inDone comes from the event loop, never inside this call, with the engine or a failed status;
    /// the status returned tells whether the work could start at all.
    virtual VXErrorStatus createEngine(QWidget* inHost, const QString& inProfileFolder, IVeskWebEngineClient* inClient,
                                       Done inDone) = 0;
};

#define IVeskWebEngineFactory_iid "org.vxwidgets.WebEngineFactory/1"
Q_DECLARE_INTERFACE(IVeskWebEngineFactory, IVeskWebEngineFactory_iid)
