#pragma once
// Talks to Spritmonitor's web interface: lists an account's vehicles and
// fetches all entries of one vehicle. Every request carries the account's
// token and application id; the token never goes into a message or a log.

#include "online/web_addresses.h"
#include "sync/spritmonitor_entries.h"
#include "sync/spritmonitor_fault.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <functional>

struct SpritmonitorAccount {
    QString token;
    QString applicationId;
};

struct SpritmonitorSettings {
    QUrl baseUrl = spritmonitorApiUrl();
    // How long a request may wait for its answer.
    std::chrono::milliseconds timeout{30000};
    // Fuelings per page.
    int pageSize = 50;
};

class SpritmonitorClient : public QObject {
    Q_OBJECT
public:
    explicit SpritmonitorClient(const SpritmonitorSettings& settings = {},
                                QObject* parent = nullptr);

    // Answered by vehiclesListed or failed.
    void listVehicles(const SpritmonitorAccount& account);
    // Tanks, all pages of fuelings, costs and notes; answered by entriesFetched or failed.
    // `referenceYear` (today's, from the program's clock) completes a date without its century.
    void fetchEntries(const SpritmonitorAccount& account, const QString& vehicleId,
                      int referenceYear);

Q_SIGNALS:
    void vehiclesListed(const QList<SpritmonitorVehicle>& vehicles);
    void entriesFetched(const QString& vehicleId, const ImportReading& reading);
    void failed(SpritmonitorFault fault, const QString& message);

private:
    using OnAnswer = std::function<void(const QJsonArray&)>;
    // GET of `path` below the base address; `onAnswer` gets the answer's array,
    // any fault is reported by failed() and ends the fetch it belongs to.
    void get(const SpritmonitorAccount& account, const QString& path, const QString& query,
             OnAnswer onAnswer);
    void fail(const SpritmonitorAccount& account, SpritmonitorFault fault,
              const QString& detail = {});

    struct Fetch;
    void fetchFuelings(const std::shared_ptr<Fetch>& fetch);

    SpritmonitorSettings m_settings;
    QNetworkAccessManager m_manager;
};
