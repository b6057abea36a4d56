/*
 * Sends authenticated GET requests to the Spritmonitor web interface and turns each answer into
 * either a JSON array for a callback or one failed signal. get builds the address below the base,
 * sets the headers, arms a timeout and sorts out how the reply ended. A fault never calls the
 * callback, so a chain of requests simply stops there. fetchEntries chains tanks, then every page
 * of fuelings, then costs and notes, and collects all of them in one Fetch that the lambdas share
 * through a shared pointer until entriesFetched is emitted.
 */
#include "sync/spritmonitor_client.h"

#include "online/program_version.h"

#include <QJsonArray>
#include <QNetworkReply>
#include <QSet>
#include <QTimer>
#include <memory>

namespace {

// Used only when the reply has no HTTP status: these errors mean the service was never reached,
// and any other error counts as a bad answer.
bool isConnectionFault(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

// A header value without line breaks or other control characters: a token
// pasted with a line break must not start a header of its own.
QByteArray headerValue(const QString& text)
{
    // Drops nulls, characters below 0x20 and DEL before trimming, so "ab\r\ncd" becomes "abcd".
    QString value;
    for (const QChar c : text)
        if (!c.isNull() && c.unicode() >= 0x20 && c.unicode() != 0x7f)
            value += c;
    return value.trimmed().toUtf8();
}

// The id as one segment of a path: a "/" or "?" in it cannot reach another address.
QString pathSegment(const QString& id)
{
    // Percent-encoding turns "/" into %2F and "?" into %3F, so "7/x" becomes "7%2Fx".
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

// What fetchEntries has collected so far.
struct SpritmonitorClient::Fetch {
    SpritmonitorAccount account;
    QString vehicleId;
    int referenceYear = 0;
    SpritmonitorAnswers answers;
    // Ids of the fuelings taken so far, so that repeats between pages are dropped.
    QSet<QString> fuelingIds;
    // Start of the next page, raised by pageSize for each page.
    int offset = 0;
};

SpritmonitorClient::SpritmonitorClient(const SpritmonitorSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
}

void SpritmonitorClient::listVehicles(const SpritmonitorAccount& account)
{
    get(account, QStringLiteral("vehicles.json"), {},
        [this](const QJsonArray& answer) { Q_EMIT vehiclesListed(spritmonitorVehicles(answer)); });
}

void SpritmonitorClient::fetchEntries(const SpritmonitorAccount& account, const QString& vehicleId,
                                      int referenceYear)
{
    // Shared by every callback of the chain, so it lives until the last request answers or fails.
    auto fetch = std::make_shared<Fetch>();
    fetch->account = account;
    fetch->vehicleId = vehicleId;
    fetch->referenceYear = referenceYear;
    get(account, QStringLiteral("vehicle/%1/tanks.json").arg(pathSegment(vehicleId)), {},
        [this, fetch](const QJsonArray& tanks) {
            fetch->answers.tanks = tanks;
            fetchFuelings(fetch);
        });
}

void SpritmonitorClient::fetchFuelings(const std::shared_ptr<Fetch>& fetch)
{
    const QString query =
        QStringLiteral("limit=%1&offset=%2").arg(m_settings.pageSize).arg(fetch->offset);
    get(fetch->account,
        QStringLiteral("vehicle/%1/fuelings.json").arg(pathSegment(fetch->vehicleId)), query,
        [this, fetch](const QJsonArray& page) {
            // An entry added while paging shifts the pages: what came already is
            // not taken twice, and a page with nothing new ends the paging.
            bool anyNew = false;
            for (const QJsonValue& fueling : page) {
                const QString id = spritmonitorEntryId(fueling);
                if (fetch->fuelingIds.contains(id))
                    continue;
                fetch->fuelingIds.insert(id);
                fetch->answers.fuelings.append(fueling);
                anyNew = true;
            }
            // With pageSize 50, a full page of 50 that holds something new asks for offset 50
            // next; a page of 20, or a full page of only known ids, moves on to the costs.
            if (page.size() >= m_settings.pageSize && anyNew) {
                fetch->offset += m_settings.pageSize;
                fetchFuelings(fetch);
                return;
            }
            get(fetch->account,
                QStringLiteral("vehicle/%1/costsnotes.json").arg(pathSegment(fetch->vehicleId)), {},
                [this, fetch](const QJsonArray& costs) {
                    fetch->answers.costs = costs;
                    Q_EMIT entriesFetched(fetch->vehicleId,
                                          spritmonitorReading(fetch->vehicleId, fetch->answers,
                                                              fetch->referenceYear));
                });
        });
}

void SpritmonitorClient::get(const SpritmonitorAccount& account, const QString& path,
                             const QString& query, OnAnswer onAnswer)
{
    // A base path without a final slash gets one, so ".../v1" and "vehicles.json" give
    // ".../v1/vehicles.json" and not a joined name.
    QUrl url = m_settings.baseUrl;
    QString basePath = url.path();
    if (!basePath.endsWith(u'/'))
        basePath += u'/';
    url.setPath(basePath + path, QUrl::TolerantMode);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + headerValue(account.token));
    request.setRawHeader("Application-ID", headerValue(account.applicationId));
    // The token must not follow a redirection to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Tarvolo/%1").arg(programVersion()));
    request.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = m_manager.get(request);

    // Tells a reply aborted by the timer apart from one that failed on its own, since both end in
    // finished.
    auto timedOut = std::make_shared<bool>(false);
    // The timer is parented to the reply, so it is deleted with it.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    timer->start(m_settings.timeout);

    connect(reply, &QNetworkReply::finished, this, [this, reply, account, timedOut, onAnswer] {
        // Scheduled first, so every return below still frees the reply.
        reply->deleteLater();
        if (*timedOut)
            return fail(account, SpritmonitorFault::TimeOut);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return fail(account, isConnectionFault(reply->error()) ? SpritmonitorFault::NoNetwork
                                                                   : SpritmonitorFault::BadAnswer);
        const int code = status.toInt();
        // The order matters: a refused token is reported before the body is read, the service's
        // own error messages come before a bare status code, and only after that must the body be
        // an array.
        if (code == 401 || code == 403)
            return fail(account, SpritmonitorFault::TokenRefused);
        const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
        if (const std::optional<QString> messages = spritmonitorErrorMessages(answer))
            return fail(account, SpritmonitorFault::ServiceError, *messages);
        if (code >= 300)
            return fail(account, SpritmonitorFault::ServerError, QString::number(code));
        if (!answer.isArray())
            return fail(account, SpritmonitorFault::BadAnswer);
        onAnswer(answer.array());
    });
}

void SpritmonitorClient::fail(const SpritmonitorAccount& account, SpritmonitorFault fault,
                              const QString& detail)
{
    // The service's own text might quote what it was sent.
    QString safeDetail = detail;
    // The check is needed because replacing an empty token would insert the ellipsis at every
    // position.
    if (!account.token.isEmpty())
        safeDetail.replace(account.token, QStringLiteral("…"));
    Q_EMIT failed(fault, spritmonitorFaultText(fault, safeDetail));
}
