/*
 * Turns logbook records into their line form and back: thirteen fields joined by ';', the last a
 * SHA-256 checksum over the previous record's checksum and this record's body. Free text is
 * escaped so it holds no ';' or line break, which lets parsing split on ';' alone. Parsing rejects
 * a line whose field count, number, time, kind, trip date, km or month does not read, and keeps
 * the body as read for the chain check.
 */
#include "logbook/logbook_record.h"

#include <QCryptographicHash>
#include <QStringList>
#include <array>

namespace {

// Four leading fields, eight trip fields and the checksum; a record without a trip fills the same
// slots with the month, six empty fields and the note.
constexpr int kFieldCount = 13;
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
const QString kMonthFormat = QStringLiteral("MM.yyyy");

// In the order of LogbookEntryKind's values, since the index converts in both directions.
const std::array<QString, 5> kEntryKindTexts = {
    QStringLiteral("Fahrt"), QStringLiteral("Korrektur"), QStringLiteral("Storno"),
    QStringLiteral("Monatsabschluss"), QStringLiteral("Rest")};

std::optional<LogbookEntryKind> entryKindFromText(const QString& text)
{
    for (size_t i = 0; i < kEntryKindTexts.size(); ++i)
        if (kEntryKindTexts[i] == text)
            return LogbookEntryKind(i);
    return std::nullopt;
}

bool hasTrip(LogbookEntryKind kind)
{
    return kind == LogbookEntryKind::Trip || kind == LogbookEntryKind::Correction;
}

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    // toInt fails on empty text, so an empty number or km field rejects the line.
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

QString tripKindText(TripKind kind)
{
    switch (kind) {
    case TripKind::Business:
        return QStringLiteral("dienstlich");
    case TripKind::Private:
        return QStringLiteral("privat");
    case TripKind::Commute:
        return QStringLiteral("Arbeitsweg");
    }
    return {};
}

std::optional<TripKind> tripKindFromText(const QString& text)
{
    for (TripKind kind : {TripKind::Business, TripKind::Private, TripKind::Commute})
        if (tripKindText(kind) == text)
            return kind;
    return std::nullopt;
}

QString logbookTimeText(const QDateTime& at)
{
    return at.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString escapeLogbookText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // The backslash is doubled, so typed text such as "\s" is written "\\s" and reads back as
    // "\s"; "A;B" is written "A\sB".
    for (QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u';')
            out += QStringLiteral("\\s");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescapeLogbookText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end is kept; an unknown code yields the character after the
        // backslash.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar code = text.at(++i);
        out += code == u's'   ? QChar(u';')
               : code == u'n' ? QChar(u'\n')
               : code == u'r' ? QChar(u'\r')
                              : code;
    }
    return out;
}

QString logbookRecordBody(const LogbookRecord& r)
{
    // A refersTo of 0 is written as an empty field, which parsing turns back into 0.
    QStringList fields{QString::number(r.number), r.written.toString(kLogbookTimeFormat),
                       kEntryKindTexts[size_t(r.kind)],
                       r.refersTo > 0 ? QString::number(r.refersTo) : QString()};
    if (hasTrip(r.kind)) {
        const TripContent& t = r.trip;
        fields << t.date.toString(kDateFormat) << QString::number(t.kmStart)
               << QString::number(t.kmEnd) << tripKindText(t.kind)
               << escapeLogbookText(t.destination) << escapeLogbookText(t.purpose)
               << escapeLogbookText(t.partner) << escapeLogbookText(t.note);
    } else {
        // Only a month closing writes its month; a "Rest" record keeps the cut piece's checksum in
        // the note field.
        const QString month =
            r.kind == LogbookEntryKind::MonthClosed ? r.month.toString(kMonthFormat) : QString();
        fields << month << QString() << QString() << QString() << QString() << QString()
               << QString() << escapeLogbookText(r.trip.note);
    }
    return fields.join(u';');
}

QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString logbookChainHash(const QString& previousHash, const QString& body)
{
    // Hashing the previous checksum with the body ties each record to those before it: altering a
    // body breaks its own stored checksum, and rewriting that breaks the next record's.
    return sha256Hex((previousHash + u';' + body).toUtf8());
}

QString formatLogbookRecord(const LogbookRecord& record)
{
    return logbookRecordBody(record) + u';' + record.hash;
}

std::optional<ParsedLogbookLine> parseLogbookRecord(const QString& line)
{
    const QStringList f = line.split(u';');
    if (f.size() != kFieldCount)
        return std::nullopt;
    ParsedLogbookLine parsed;
    LogbookRecord& r = parsed.record;
    const auto number = wholeNumber(f[0]);
    const auto kind = entryKindFromText(f[2]);
    r.written = QDateTime::fromString(f[1], kLogbookTimeFormat);
    if (!number || !kind || !r.written.isValid())
        return std::nullopt;
    r.number = *number;
    r.kind = *kind;
    // A refersTo that is no number becomes -1 and rejects the line.
    r.refersTo = f[3].isEmpty() ? 0 : wholeNumber(f[3]).value_or(-1);
    if (r.refersTo < 0)
        return std::nullopt;
    if (hasTrip(r.kind)) {
        TripContent& t = r.trip;
        t.date = QDate::fromString(f[4], kDateFormat);
        const auto start = wholeNumber(f[5]);
        const auto end = wholeNumber(f[6]);
        const auto tripKind = tripKindFromText(f[7]);
        if (!t.date.isValid() || !start || !end || !tripKind)
            return std::nullopt;
        t.kmStart = *start;
        t.kmEnd = *end;
        t.kind = *tripKind;
        t.destination = unescapeLogbookText(f[8]);
        t.purpose = unescapeLogbookText(f[9]);
        t.partner = unescapeLogbookText(f[10]);
    } else if (r.kind == LogbookEntryKind::MonthClosed) {
        // Day 01 is prepended so the month field reads with the date format as the first of that
        // month.
        r.month = QDate::fromString(QStringLiteral("01.") + f[4], kDateFormat);
        if (!r.month.isValid())
            return std::nullopt;
    }
    r.trip.note = unescapeLogbookText(f[11]);
    r.hash = f[12];
    // The body is the line without ';' and checksum, exactly as read, so the chain check hashes
    // what the file holds rather than a re-formatted record.
    parsed.body = line.left(line.size() - r.hash.size() - 1);
    return parsed;
}
