/*
 * Shows web views and a sign-in that work without a network, because the gallery serves the pages
 * itself. A small HTTP server on the loopback address answers the views; the sign-in form leads to
 * a redirect whose address GalleryAuthorize checks. Settling marks the sheet as busy until both
 * embedded views have painted something. Loading and painting happen after createPage() has
 * returned, so the callbacks hold their own shared state and not references to its locals.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/dialogs/web/VXAuthorize.h>
#include <vxwidgets/dialogs/web/VeskAuthorizeDlg.h>
#include <vxwidgets/dialogs/web/VeskWebBrowserView.h>

#include <QHBoxLayout>
#include <QHostAddress>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using namespace Gallery;
using namespace std::chrono_literals;

// Goes into both pages as %1. The grey background also matters to Settling, which takes a view
// that is white all over as not painted yet.
constexpr auto kStyle = R"(<style>
body { font: 14px sans-serif; margin: 24px; background: #f4f4f4; color: #222; }
h1 { font-size: 20px; } input { font: inherit; padding: 4px; } button { font: inherit; padding: 4px 16px; }
</style>)";

/// The gallery's own little site on the loopback address: a welcome page, and a sign-in whose form ends in a
/// redirect to the gallery's callback address, as a service's does.
class LoopbackSite : public QTcpServer
{
public:
    LoopbackSite()
    {
        // No port is given, so the system picks a free one, and url() asks for it through
        // serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, hence the loop.
            while (QTcpSocket* socket = nextPendingConnection()) {
                // Each socket deletes itself once its connection has ended.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    QUrl url(const QString& inPath) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(inPath));
    }

private:
    // Runs whenever bytes arrive, which can be before the request is complete. It answers once it
    // sees the blank line that ends the headers, then closes the connection, so each connection
    // serves one request.
    void answer(QTcpSocket* ioSocket) const
    {
        // Peeking leaves the bytes in the socket, so the next call sees the request from its start
        // again. The blank line has to fall within these 8192 bytes.
        const QByteArray request = ioSocket->peek(8192);
        if (!request.contains("\r\n\r\n"))
            return;
        // Empties the buffer, so that the request just recognized is not found and answered a
        // second time.
        ioSocket->readAll();
        // The second word of the request line is the target: "GET /sign-in?state=c41b9 HTTP/1.1"
        // gives "/sign-in?state=c41b9". A request without a second word gives an empty target,
        // which ends up at the welcome page.
        const QUrl target(QString::fromLatin1(request.split(' ').value(1)));
        if (target.path() == u"/authorize") {
            // The state goes back as it came, for the request to check.
            const QString state = QUrlQuery(target).queryItemValue(QStringLiteral("state"));
            // The start of this address has to match interceptPattern() in GalleryAuthorize.
            ioSocket->write("HTTP/1.1 302 Found\r\nLocation: vxgallery://signed-in/?code=7f3a&state="
                            + QUrl::toPercentEncoding(state) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            // Kept as UTF-8 bytes, because Content-Length counts bytes and not characters.
            const QByteArray html = page(target);
            ioSocket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                            + QByteArray::number(html.size()) + "\r\nConnection: close\r\n\r\n" + html);
        }
        // Qt sends what is still waiting to be written before it closes the connection.
        ioSocket->disconnectFromHost();
    }

    // Any path other than "/sign-in" gets the welcome page.
    static QByteArray page(const QUrl& inTarget)
    {
        if (inTarget.path() == u"/sign-in") {
            const QString state = QUrlQuery(inTarget).queryItemValue(QStringLiteral("state")).toHtmlEscaped();
            return QStringLiteral("<html><head>%1</head><body><h1>Sign in to the gallery</h1>"
                                  "<form action='/authorize'><input type='hidden' name='state' value='%2'>"
                                  "<p><input name='user' placeholder='Name' value='Ada'></p>"
                                  "<p><button type='submit'>Sign in</button></p></form></body></html>")
                .arg(QLatin1String(kStyle), state)
                .toUtf8();
        }
        return QStringLiteral("<html><head>%1</head><body><h1>Harbour at dusk</h1>"
                              "<p>This page comes from the gallery itself, over the loopback address.</p>"
                              "<p><a href='https://example.test/' target='_blank'>A link for a new window</a></p>"
                              "</body></html>")
            .arg(QLatin1String(kStyle))
            .toUtf8();
    }
};

// Created at the first call, which is also when it starts to listen. All callers share it, and so
// the same port.
LoopbackSite& site()
{
    static LoopbackSite sSite;
    return sSite;
}

/// Signs in to the gallery's site, and checks that the answer carries the state it sent.
class GalleryAuthorize : public VXAuthorize
{
public:
    GalleryAuthorize() { mRequestKind = kRequestKindCheckedResponse; }

    bool isAuthorized() override { return !mCode.isEmpty(); }
    QUrl requestUrl() override { return site().url(QStringLiteral("/sign-in?state=%1").arg(kState)); }
    QString interceptPattern() override { return QStringLiteral("vxgallery://signed-in/?"); }
    bool checkResponse(const QString& inResponse) override
    {
        const QUrlQuery query(QUrl(inResponse).query());
        if (query.queryItemValue(QStringLiteral("state")) != kState)
            return false;
        mCode = query.queryItemValue(QStringLiteral("code"));
        return !mCode.isEmpty();
    }

private:
    // Sent by requestUrl() and compared in checkResponse().
    static constexpr auto kState = "c41b9";
    QString mCode;
};

/// Keeps the page busy until each of its views shows its page. A page that has loaded is not on screen yet: the engine
/// hands over its first picture a little later, and until then the view is plain white.
class Settling
{
public:
    explicit Settling(QWidget* ioPage)
        : mPage(ioPage)
    {
        // Without the engine the views stay empty, and there is nothing to wait for.
#ifdef VX_HAS_WEB_ENGINE
        ioPage->setProperty("busy", true);
#endif
    }

    /// What to call once inView has loaded its page, or failed to; the page stays busy until the view shows it.
    std::function<void()> waitFor(QWidget* inView)
    {
        // Counted here, when the view is registered, and not when it loads. With two views the
        // count goes 2, 1, 0, so the first to finish cannot end the busy state for both.
        ++*mWaiting;
        // The returned function outlives this object, so it captures copies. Callers also copy it
        // into both a success and a failure callback; those copies share the done flag, and only
        // the first call starts a watch. A second one would lower the count twice for one view.
        return
            [page = mPage, view = QPointer<QWidget>(inView), waiting = mWaiting, done = std::make_shared<bool>(false)] {
                if (std::exchange(*done, true) || !page)
                    return;
                // Owned by the page and connected with it as context, so the polling stops if the
                // page goes away.
                auto* watch = new QTimer(page);
                QObject::connect(watch, &QTimer::timeout, page, [page, view, waiting, watch] {
                    // A view that has been destroyed counts as finished, or the page would stay
                    // busy for good.
                    if (view && !showsAnything(view))
                        return;
                    // Not a plain delete, as this code runs inside the timer's own signal.
                    watch->deleteLater();
                    if (--*waiting == 0)
                        page->setProperty("busy", false);
                });
                watch->start(50ms);
            };
    }

private:
    // Grabs the view and looks for one pixel that is not pure white. RGB32 takes four bytes a
    // pixel, so rows have no padding and the picture can be read as one run. An empty picture
    // gives false.
    static bool showsAnything(QWidget* inView)
    {
        const QImage picture = inView->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto* first = reinterpret_cast<const QRgb*>(picture.constBits());
        return std::any_of(first, first + qsizetype(picture.width()) * picture.height(),
                           [](QRgb inPixel) { return inPixel != qRgb(255, 255, 255); });
    }

    QPointer<QWidget> mPage;
    // Shared with the functions from waitFor(), which still need it when this object is gone.
    std::shared_ptr<int> mWaiting = std::make_shared<int>(0);
};

QWidget* createWebView(Settling& ioSettling)
{
    auto* frame = new QWidget;
    frame->setFixedSize(520, 200);
    VeskWebBrowserView* view = VeskWebBrowserView::createWebBrowserView(frame, {});
    view->asWidget()->setGeometry(0, 0, 520, 200);
    const std::function<void()> settled = ioSettling.waitFor(view->asWidget());
    // Both callbacks are in place before loadUrl(), so no outcome can be missed. The two strings
    // passed on success are not needed.
    view->setPageLoadedCallback([settled](const QString&, const QString&) { settled(); });
    view->setNavigationFailedCallback(settled);
    view->loadUrl(site().url(QStringLiteral("/welcome")));
    return frame;
}

/// The sign-in dialog as it stands on its first page, inside the gallery's window.
QWidget* createEmbeddedSignIn(Settling& ioSettling)
{
    auto* dialog = new VeskAuthorizeDlg(nullptr, {}, {});
    dialog->setWindowFlags(Qt::Widget);
    dialog->setFixedSize(560, 320);
    VeskWebBrowserView* view = dialog->webBrowserView();
    const std::function<void()> settled = ioSettling.waitFor(view->asWidget());
    view->setNavigationSucceededCallback(settled);
    view->setNavigationFailedCallback(settled);
    // Only the address is taken from this temporary request. The dialog is not started with run(),
    // so no request checks what is entered here.
    dialog->navigate(GalleryAuthorize().requestUrl().toString());
    return dialog;
}

QWidget* createSignIn()
{
    auto* box = new QWidget;
    auto* button = new VeskButton("Sign in…", box);
    auto* result = new VeskLabel(box);
    result->setText("Not signed in yet");
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    layout->addWidget(result);
    // Each click gets a new request with an empty code. Request and dialog are locals, so run()
    // has to last until the sign-in is over; its result picks the text.
    QObject::connect(button, &VeskButton::clicked, box, [box, result] {
        GalleryAuthorize request;
        VeskAuthorizeDlg dialog(box, {}, {});
        result->setText(dialog.run(&request) ? "Signed in" : "Not signed in");
    });
    return box;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    // Needed only while the rows are built. Both views register before control returns to the
    // event loop, so the count reaches 2 before any timer fires.
    Settling settling(sheet);
    sheet->addSection("A web view");
    sheet->addRow("A page served by the gallery", {outlined(createWebView(settling))});
    sheet->addSection("Signing in");
    sheet->addRow("The dialog ends on the callback address", {createSignIn()});
    sheet->addRow("Its first page", {outlined(createEmbeddedSignIn(settling))});
    return sheet;
}

const Page kPage(Area::Dialogs, "Web", createPage);

} // namespace
