#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace Test {

/// Serves a few fixed answers over HTTP on the loopback address, one answer a connection.
class LoopbackServer : public QTcpServer
{
public:
    LoopbackServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }

    QUrl url(const QString& inPath) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(inPath));
    }

    void page(const QByteArray& inPath, const QByteArray& inHtml)
    {
        mAnswers[inPath] = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                           + QByteArray::number(inHtml.size()) + "\r\nConnection: close\r\n\r\n" + inHtml;
    }

    void redirect(const QByteArray& inPath, const QByteArray& inLocation)
    {
        mAnswers[inPath] =
            "HTTP/1.1 302 Found\r\nLocation: " + inLocation + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    QList<QByteArray> requested;

private:
    void answer(QTcpSocket* ioSocket)
    {
        const QByteArray request = ioSocket->peek(8192);
        if (!request.contains("\r\n\r\n"))
            return;
        ioSocket->readAll();
        const QByteArray path = request.split(' ').value(1);
        requested << path;
        ioSocket->write(
            mAnswers.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
        ioSocket->disconnectFromHost();
    }

    QMap<QByteArray, QByteArray> mAnswers;
};

} // namespace Test
