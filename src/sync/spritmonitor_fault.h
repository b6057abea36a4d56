#pragma once
// Why a conversation with Spritmonitor failed, and the one German message the
// program shows for each cause.

#include <QString>

enum class SpritmonitorFault {
    NoNetwork,    // no connection, host not found, connection refused
    TokenRefused, // 401 or 403: the access token is wrong or withdrawn
    ServerError,  // the server failed (5xx) or refused the request otherwise
    BadAnswer,    // the answer is no JSON of the expected shape
    ServiceError, // the service reports an error of its own ({"errors":1,...})
    TimeOut       // no answer within the time allowed
};

// The message of a fault. `detail` is the HTTP status of a ServerError and the
// service's own text of a ServiceError; the other faults ignore it.
QString spritmonitorFaultText(SpritmonitorFault fault, const QString& detail = {});
