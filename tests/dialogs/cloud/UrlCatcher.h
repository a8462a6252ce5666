#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace Test {

/// Takes the web addresses that the code under test opens, in place of the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }

    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& inUrl) { opened << inUrl; }
};

} // namespace Test
