#pragma once
// The three settings of the window "Fälligkeiten", kept in a small file of
// their own in the data folder ("Faelligkeiten.ini"), so that they travel with
// a backup and are shared in shared use. One "name=value" line each:
//
//   Vorwarnzeit Tage=30
//   Vorwarnzeit Km=1000
//   Beim Start anzeigen=ja
//
// Windows-1252 with CR LF like every data file. The file also keeps the data
// folder's calendar identifier (calendar_id.h).

#include <QString>

inline constexpr char kReminderSettingsFileName[] = "Faelligkeiten.ini";

struct ReminderSettings {
    int warningDays = 30;    // "Vorwarnzeit Tage"
    int warningKm = 1000;    // "Vorwarnzeit Km"
    bool showAtStart = true; // "Beim Start anzeigen"

    // Ranges the window offers; a value outside them in the file is not taken.
    static constexpr int kMaxWarningDays = 3650;
    static constexpr int kMaxWarningKm = 100000;

    bool operator==(const ReminderSettings&) const = default;
};

QString reminderSettingsPath(const QString& dataDir);

// A missing or unreadable file, and any value that is missing or no valid
// value, give the presets.
ReminderSettings readReminderSettings(const QString& path);

// Writes the three values, atomically. Lines the program does not know (a
// later version's, or a user's note) are kept as they are, and so is a
// byte-order mark. False with the system's reason when the file cannot be written.
bool writeReminderSettings(const QString& path, const ReminderSettings& settings,
                           QString* error = nullptr);
