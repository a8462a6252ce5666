#pragma once

#include <QUrl>

namespace WebLog {

/// An address as it may be logged: scheme, host and path, without the user, the query or the fragment, where a
/// sign-in carries its secrets.
inline QByteArray address(const QUrl& inUrl)
{
    return inUrl.toString(QUrl::RemoveUserInfo | QUrl::RemovePort | QUrl::RemoveQuery | QUrl::RemoveFragment).toUtf8();
}

} // namespace WebLog
