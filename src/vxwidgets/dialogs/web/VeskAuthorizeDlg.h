#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QStringList>
#include <QUrl>

class QPushButton;
class QVBoxLayout;
class VXAuthorize;
class VeskWebBrowserView;

/// The modal dialog in which a user signs in to a web service on the service's own page. The host derives a
/// VXAuthorize for the service and calls run(), which returns the request's verdict once the page flow has ended.
///
/// The dialog holds on to a request only while run() lasts. The patterns of its runs keep intercepting until the
/// dialog is destroyed, each asking the request of the run that is going on, if any.
class VXWIDGETS_EXPORT VeskAuthorizeDlg : public QDialog
{
    Q_OBJECT

public:
    /// With an empty inUrl, each run() asks its request for the page.
    VeskAuthorizeDlg(QWidget* inParent, const QUrl& inUrl, const QString& inUserDataFolder);
    ~VeskAuthorizeDlg() override;

    /// Shows the sign-in page until the flow ends. False when the user gave up or the request is not satisfied.
    bool run(VXAuthorize* inRequest);

    QUrl authorizationUrl() const { return mAuthorizationUrl; }
    /// Takes precedence over the request's own page.
    void setAuthorizationUrl(const QUrl& inUrl) { mAuthorizationUrl = inUrl; }

    VeskWebBrowserView* webBrowserView() const { return mWebBrowserView; }

Q_SIGNALS:
    void webBrowerReadySignal();

public Q_SLOTS:
    void navigate(QString inUrlAsString);
    void onWebBrowserPageLoadFinishedSlot(QString inUrlLoaded, QString inPageText);
    void onWebViewReadySlot();

private:
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        QWidget* webViewPlaceholder = nullptr;
        QVBoxLayout* verticalLayout_2 = nullptr;
        QWidget* widget = nullptr;
        QPushButton* btnBack = nullptr;
        QPushButton* btnForward = nullptr;
        QPushButton* btnCancel = nullptr;
    };

    void buildForm();
    void interceptLinks();

    Form ui;
    VXAuthorize* mRequest = nullptr;
    VeskWebBrowserView* mWebBrowserView = nullptr;
    QUrl mAuthorizationUrl;
    QString mInterceptPattern;
    /// Every pattern that a run registered with the view, removed again when the dialog goes.
    QStringList mRegisteredPatterns;
};
