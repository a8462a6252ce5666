#include <vxwidgets/dialogs/web/VeskAuthorizeDlg.h>

#include <vxwidgets/dialogs/web/WebLog_p.h>

#include <vxwidgets/dialogs/web/VXAuthorize.h>
#include <vxwidgets/dialogs/web/VeskWebBrowserView.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr QSize kInitialSize(844, 688);
constexpr int kButtonRowHeight = 40;

} // namespace

VXAuthorize::~VXAuthorize() = default;

VeskAuthorizeDlg::VeskAuthorizeDlg(QWidget* inParent, const QUrl& inUrl, const QString& inUserDataFolder)
    : QDialog(inParent)
    , mAuthorizationUrl(inUrl)
{
    buildForm();
    ui.btnForward->hide();
    ui.btnBack->hide();
    connect(ui.btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    mWebBrowserView = VeskWebBrowserView::createWebBrowserView(ui.webViewPlaceholder, inUserDataFolder);
    QWidget* view = mWebBrowserView->asWidget();
    view->setObjectName(QStringLiteral("WebBrowser"));
    QSizePolicy policy = view->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    view->setSizePolicy(policy);
    view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view->setProperty("Height", 602);
    view->setProperty("Width", 800);
    ui.verticalLayout_2->addWidget(view);

    mWebBrowserView->setPageLoadedCallback([this](const QString& inUrl, const QString& inPageText) {
        onWebBrowserPageLoadFinishedSlot(inUrl, inPageText);
    });
    mWebBrowserView->setWebViewReadyCallback([this] { Q_EMIT webBrowerReadySignal(); });
}

VeskAuthorizeDlg::~VeskAuthorizeDlg()
{
    if (!mWebBrowserView)
        return;
    mWebBrowserView->setPageLoadedCallback({});
    mWebBrowserView->setWebViewReadyCallback({});
    for (const QString& pattern : std::as_const(mRegisteredPatterns))
        mWebBrowserView->removeLinkInterceptor(pattern.toStdString());
}

void VeskAuthorizeDlg::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskAuthorizeDlg");
    resize(kInitialSize);
    setWindowTitle(tr("Request for Authorization"));
    Column{
        name("verticalLayout"),
        store(ui.verticalLayout),
        make(ui.webViewPlaceholder, "webViewPlaceholder")
            .containing(Column{
                name("verticalLayout_2"),
                store(ui.verticalLayout_2),
            }),
        make(ui.widget, "widget")
            .containing(Row{
                name("horizontalLayout"),
                make(ui.btnBack, "btnBack", tr("Back")),
                make(ui.btnForward, "btnForward", tr("Forward")),
                spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                make(ui.btnCancel, "btnCancel", tr("Cancel")),
            }),
    }
        .attachTo(this);
    ui.widget->setMaximumSize(QWIDGETSIZE_MAX, kButtonRowHeight);
    ui.btnBack->setAutoDefault(false);
    ui.btnForward->setAutoDefault(false);
}

bool VeskAuthorizeDlg::run(VXAuthorize* inRequest)
{
    if (!inRequest)
        return false;
    mRequest = inRequest;
    // exec() deletes a dialog that is to be deleted on close.
    const QPointer<VeskAuthorizeDlg> self(this);
    // The request may be gone once run() returns, and the next run has a request of its own. The interceptors stay:
    // the hidden view may still follow the page flow to the callback address, which must not be reached once the
    // user has given up.
    const bool ownUrl = mAuthorizationUrl.isEmpty();
    const auto cleanUp = qScopeGuard([&] {
        if (!self)
            return;
        mRequest = nullptr;
        if (ownUrl)
            mAuthorizationUrl.clear();
    });
    if (ownUrl)
        mAuthorizationUrl = mRequest->requestUrl();
    mInterceptPattern = mRequest->interceptPattern();
    interceptLinks();
    navigate(mAuthorizationUrl.toString());
    if (mWebBrowserView) {
        mWebBrowserView->asWidget()->parentWidget()->show();
        mWebBrowserView->asWidget()->show();
    }
    if (exec() != QDialog::Accepted)
        return false;
    return inRequest->isAuthorized();
}

void VeskAuthorizeDlg::interceptLinks()
{
    if (!mWebBrowserView || mInterceptPattern.isEmpty())
        return;
    if (!mRegisteredPatterns.contains(mInterceptPattern))
        mRegisteredPatterns << mInterceptPattern;
    const QPointer<VeskAuthorizeDlg> self(this);
    mWebBrowserView->addLinkInterceptor(mInterceptPattern.toStdString(), [self](const std::string& inUrl) {
        if (!self || !self->mRequest)
            return;
        if (self->mRequest->checkResponse(QString::fromStdString(inUrl)))
            self->accept();
    });
}

void VeskAuthorizeDlg::navigate(QString inUrlAsString)
{
    const QUrl url(inUrlAsString);
    qDebug().noquote() << "VeskAuthorizeDlg::navigate() " + QString::fromUtf8(WebLog::address(url));
    if (mWebBrowserView)
        mWebBrowserView->loadUrl(url);
}

void VeskAuthorizeDlg::onWebBrowserPageLoadFinishedSlot(QString inUrlLoaded, QString inPageText)
{
    if (!mRequest)
        return;
    switch (mRequest->mRequestKind) {
    case VXAuthorize::kRequestKindCheckedResponse:
        if (mRequest->checkResponse(inUrlLoaded) || mRequest->checkResponse(inPageText))
            accept();
        break;
    case VXAuthorize::kRequestKindCompletionPage:
        if (inPageText.contains(QLatin1String("Authorization Complete"))) {
            mRequest->mPageCompleted = true;
            accept();
        }
        break;
    default:
        break;
    }
}

void VeskAuthorizeDlg::onWebViewReadySlot()
{
    Q_EMIT webBrowerReadySignal();
}
