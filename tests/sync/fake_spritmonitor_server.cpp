#include "fake_spritmonitor_server.h"

#include <QTcpSocket>

namespace {

const QByteArray kBase = "/v1/";

// The request once its headers are complete (a GET carries no body).
std::optional<FakeSpritmonitorServer::Request> parsedRequest(const QByteArray& data)
{
    // Until the blank line arrives the request is incomplete, and the bytes wait in the buffer for
    // the next readyRead.
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    // Splitting on '\n' leaves a '\r' at the end of each line. trimmed removes it from header
    // names and values. For the target, the second word of "GET /v1/vehicles.json HTTP/1.1" is
    // "/v1/vehicles.json", so the '\r' is never part of it.
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    FakeSpritmonitorServer::Request request;
    request.target = lines.value(0).split(' ').value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Lines with no colon, or with one in the first place, are skipped. A header sent twice
        // keeps its last value, because QHash::insert replaces.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

} // namespace

QByteArray FakeSpritmonitorServer::httpReply(const Reply& reply)
{
    // The reason phrase is always "Status". "Connection: close" matches the disconnect that
    // follows the write.
    return "HTTP/1.1 " + QByteArray::number(reply.status) +
           " Status\r\nContent-Type: application/json\r\nConnection: close\r\n"
           "Content-Length: " +
           QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
}

FakeSpritmonitorServer::FakeSpritmonitorServer()
{
    // Port 0 lets the system choose a free port, and baseUrl reads it back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeSpritmonitorServer::onNewConnection);
}

QUrl FakeSpritmonitorServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/v1").arg(m_server.serverPort()));
}

void FakeSpritmonitorServer::answer(const QByteArray& target, int status, const QByteArray& body)
{
    // The key gets the /v1/ prefix so that it equals the target as parsed from the request line.
    // Answering the same target twice keeps the second reply.
    m_replies.insert(kBase + target, {status, body});
}

void FakeSpritmonitorServer::keepSilent(const QByteArray& target)
{
    m_replies.insert(kBase + target, {200, {}, true});
}

QList<QByteArray> FakeSpritmonitorServer::targets() const
{
    QList<QByteArray> list;
    for (const Request& request : requests)
        list << request.target.mid(kBase.size());
    return list;
}

void FakeSpritmonitorServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // The buffer is shared by pointer so that it outlives each call of the lambda and stays
        // with this one connection.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const std::optional<Request> request = parsedRequest(*buffer);
            if (!request)
                return;
            // Clearing the buffer lets a second request on the same socket be parsed from its
            // start.
            buffer->clear();
            requests << *request;
            // The request is recorded before the silent check, so targets kept silent still show
            // up in requests. A target with no registered reply gets 404 with an empty body.
            const Reply reply = m_replies.value(request->target, {404, {}});
            if (reply.silent)
                return;
            socket->write(httpReply(reply));
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}
