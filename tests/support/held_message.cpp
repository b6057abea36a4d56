/*
 * Builds the held-data warning from user and time, with CRLF line breaks, as the tests compare it.
 */
#include "held_message.h"

QString heldMessage(const QString& user, const QString& since)
{
    return QStringLiteral("Kfzdaten in Bearbeitung durch User:  ") + user +
           QStringLiteral("\r\nSeit dem:  ") + since +
           QStringLiteral("\r\nSie erhalten eine Meldung, sobald die Datei wieder frei ist");
}
