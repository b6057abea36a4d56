#pragma once
// One line of a vehicle's logbook file "FahrtenbuchKfz<N>.txt": a record that
// is written once and never changed. Fields, joined by ";":
//   Nr;Geschrieben;Art des Eintrags;Bezug;Datum;Km Beginn;Km Ende;Fahrtart;
//   Ziel;Zweck;Geschäftspartner;Notiz;Prüfsumme
// "Geschrieben" is the local time the record was written (yyyy-MM-ddTHH:mm:ss),
// "Bezug" the number of the trip a correction or cancellation refers to. A
// closed month keeps its month as "MM.yyyy" in "Datum". A record of the kind
// "Rest" follows a line that was cut off while being written (the program
// stopped mid-write) and holds that line's SHA-256 in "Notiz", so the piece
// stays in the file, documented, and the chain runs on past it from the last
// whole record. The checksum is the
// SHA-256 (hex) of the previous record's checksum, ";" and this line up to the
// ";" before its own checksum; the first record chains from kLogbookStartHash.
// Texts are escaped so that a record is one line: "\" as "\\", ";" as "\s",
// a line feed as "\n" and a carriage return as "\r".

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

enum class LogbookEntryKind { Trip, Correction, Cancellation, MonthClosed, Remnant };
enum class TripKind { Business, Private, Commute };

// What a trip says; a correction holds the whole trip as it should read.
struct TripContent {
    QDate date;
    int kmStart = 0;
    int kmEnd = 0;
    TripKind kind = TripKind::Business;
    QString destination; // "Ziel"
    QString purpose;     // "Zweck"
    QString partner;     // "Geschäftspartner"
    QString note;

    int km() const { return kmEnd - kmStart; }
    bool operator==(const TripContent&) const = default;
};

struct LogbookRecord {
    int number = 0; // counts from 1, one up per record
    QDateTime written;
    LogbookEntryKind kind = LogbookEntryKind::Trip;
    int refersTo = 0; // the trip a correction or cancellation is about
    // Trips and corrections; the note of the others (a remnant's: the SHA-256
    // of the cut-off line before it).
    TripContent trip;
    QDate month; // the first day of a closed month
    QString hash;
};

// How "Geschrieben" is written: local time, yyyy-MM-ddTHH:mm:ss.
inline const QString kLogbookTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// A record's time as the logbook shows it: dd.MM.yyyy HH:mm.
QString logbookTimeText(const QDateTime& at);

// 64 zeros: what the first record chains from.
inline const QString kLogbookStartHash = QString(64, u'0');

QString tripKindText(TripKind kind); // "dienstlich", "privat", "Arbeitsweg"
std::optional<TripKind> tripKindFromText(const QString& text);

QString escapeLogbookText(const QString& text);
QString unescapeLogbookText(const QString& text);

// The line without its checksum (and without the ";" before it).
QString logbookRecordBody(const LogbookRecord& record);
// SHA-256 of the bytes, as 64 lower-case hex digits.
QString sha256Hex(const QByteArray& bytes);
// SHA-256 hex of previous hash + ";" + body, as UTF-8.
QString logbookChainHash(const QString& previousHash, const QString& body);
// The whole line, without line end; `record.hash` is written as it is.
QString formatLogbookRecord(const LogbookRecord& record);

// A line read back; none when it is no record of this layout.
struct ParsedLogbookLine {
    LogbookRecord record;
    QString body; // the text the checksum is taken over
};
std::optional<ParsedLogbookLine> parseLogbookRecord(const QString& line);
