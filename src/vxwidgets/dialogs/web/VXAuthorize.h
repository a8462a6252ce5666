#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QString>
#include <QUrl>

/// A request for a web sign-in, which the host derives and hands to VeskAuthorizeDlg::run(). The request knows its
/// service: where its page is, which address ends the flow and what makes an answer good.
///
/// Make the intercept pattern the whole callback prefix ("https://example.test/callback?"), not a word that any
/// page may carry, and check the state parameter in checkResponse(): a page of any site can end the flow, and only the
/// request can tell whether the answer is the one it asked for.
class VXWIDGETS_EXPORT VXAuthorize
{
public:
    /// How a loaded page may end the sign-in.
    enum RequestKind {
        /// A page that reads "Authorization Complete"; isAuthorized() gives the verdict.
        kRequestKindCompletionPage = 3,
        /// An address or page text that checkResponse() accepts.
        kRequestKindCheckedResponse = 5,
    };

    virtual ~VXAuthorize();

    /// Asked once the dialog has been accepted.
    virtual bool isAuthorized() = 0;
    /// The sign-in page, unless the dialog was given one.
    virtual QUrl requestUrl() = 0;
    /// A navigation whose address contains it ends the sign-in, when checkResponse() accepts the address. Empty for
    /// none.
    virtual QString interceptPattern() = 0;
    /// Whether an address or a page's text completes the sign-in.
    virtual bool checkResponse(const QString& inResponse) = 0;

    int mRequestKind = 0;
    /// Set by the dialog when a completion page arrived.
    bool mPageCompleted = false;
};
