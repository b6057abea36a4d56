#pragma once
// The identifier a data folder gives its calendar events, so that the events
// of two data folders (two people's vehicles, each with a vehicle 1) never
// take each other's place in one calendar, while each folder's stay the same
// from one export to the next. It is random, made on the first calendar export
// and kept in the folder's "Faelligkeiten.ini" as the line
//
//   Kalender-ID=5f0c7a2e-3b61-4c1e-9d8a-0e4b2c6f1a73
//
// so it travels with a backup and is the same for every instance in shared use.

#include <QString>

struct CalendarId {
    QString id;
    // Why the identifier could not be kept in the file; empty when it was, or
    // when nothing had to be written.
    QString error;
};

// The identifier of the data folder `dataDir`. When the folder has none yet,
// a new random one is written to its settings file if `mayWrite` is set. A
// read-only instance in shared use (`mayWrite` false), and an instance that
// cannot write the file, never write it: they take an identifier derived from
// the data folder's path, which stays the same on this computer until the
// folder gets an identifier of its own.
CalendarId calendarIdOf(const QString& dataDir, bool mayWrite);
