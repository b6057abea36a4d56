#pragma once
// The "name=value" lines of the program's small settings files ("Faelligkeiten.ini",
// a vehicle's "FahrtenbuchKfz<N>.ini").
// People edit such files by hand, so names are compared without regard to case
// or to blanks around them, and lines the program does not know are kept.

#include <QList>
#include <QString>
#include <utility>

// The name of a "name=value" line, trimmed; empty when the line has no "=".
QString nameOf(const QString& line);
// What follows the first "=", trimmed.
QString valueOf(const QString& line);
bool sameName(const QString& a, const QString& b);

// Values typed by hand are taken only when valid: otherwise `value` keeps the
// preset it holds.
// A whole number from min to max.
void readBoundedNumber(const QString& text, int min, int max, int& value);
// "ja" or "nein", without regard to case.
void readYesNo(const QString& text, bool& value);
// "ja" or "nein", as a switch is written.
QString yesNoText(bool on);

using NameValue = std::pair<QString, QString>;

// Sets `values` in the file at `path`, atomically: each where its name stood
// first (a name that stands twice is written once), the new ones at the end.
// Every other line is kept as it is, and so is a byte-order mark; a missing
// file is created. A file that exists but cannot be read is left alone. False
// with the system's reason when the file cannot be read or written.
bool writeNameValues(const QString& path, const QList<NameValue>& values, QString* error = nullptr);
