#pragma once
// A small HTTP/1.1 server on 127.0.0.1 that plays Spritmonitor's web interface:
// it answers each request by its path and query with a prepared reply and
// keeps what it was asked, headers included.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class FakeSpritmonitorServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray target;                     // path and query, "/v1/vehicles.json"
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    FakeSpritmonitorServer();

    // The base address the client is pointed at: "http://127.0.0.1:<port>/v1".
    QUrl baseUrl() const;
    // The reply to a target below /v1 ("vehicles.json",
    // "vehicle/7/fuelings.json?limit=50&offset=0"). A target without a reply is answered 404.
    void answer(const QByteArray& target, int status, const QByteArray& body);
    void answer(const QByteArray& target, const QByteArray& body) { answer(target, 200, body); }
    // Reads a request to the target and never answers it.
    void keepSilent(const QByteArray& target);

    QList<Request> requests;
    QList<QByteArray> targets() const;

private:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool silent = false;
    };
    void onNewConnection();
    static QByteArray httpReply(const Reply& reply);

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_replies;
};
