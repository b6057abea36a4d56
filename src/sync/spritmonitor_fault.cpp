/*
 * Turns a SpritmonitorFault into the German message the user sees, filling in `detail` for the two
 * faults that use it: the HTTP status for ServerError and the service's own text for ServiceError.
 */
#include "sync/spritmonitor_fault.h"

QString spritmonitorFaultText(SpritmonitorFault fault, const QString& detail)
{
    switch (fault) {
    case SpritmonitorFault::NoNetwork:
        return QStringLiteral("Spritmonitor ist nicht erreichbar: keine Verbindung zum Internet "
                              "oder der Server wurde nicht gefunden. Der nächste Abgleich "
                              "versucht es wieder.");
    case SpritmonitorFault::TokenRefused:
        return QStringLiteral("Spritmonitor hat den Zugangsschlüssel abgelehnt. Bitte in "
                              "„Verknüpfungen“ einen neuen eintragen.");
    case SpritmonitorFault::ServerError:
        // With the default empty `detail`, %1 becomes nothing, so the message names no status.
        return QStringLiteral("Spritmonitor hat einen Fehler gemeldet (HTTP-Status %1). Der "
                              "nächste Abgleich versucht es wieder.")
            .arg(detail);
    case SpritmonitorFault::BadAnswer:
        return QStringLiteral("Spritmonitor hat eine unlesbare Antwort geschickt. Der nächste "
                              "Abgleich versucht es wieder.");
    case SpritmonitorFault::ServiceError:
        return QStringLiteral("Spritmonitor meldet: %1").arg(detail);
    case SpritmonitorFault::TimeOut:
        return QStringLiteral("Spritmonitor antwortet nicht (Zeitüberschreitung). Der nächste "
                              "Abgleich versucht es wieder.");
    }
    // Reached only for a value outside the enum, such as one cast from an integer, and then gives
    // an empty text.
    return {}; // every fault is handled above
}
