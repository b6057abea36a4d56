#pragma once
// Data folders for the reminder tests: vehicle lines and booking files as the
// program writes them. The clock of TestEnv stands at 15.03.2024.

#include "test_env.h"

#include <QStringList>

struct VehicleFields {
    QString plate = QStringLiteral("M-AB 123");
    int nr = 1;
    QString hu;        // "Nächste HU"
    QString km;        // "Aktueller Kmstand"
    QString serviceKm; // "Nächste Wartung bei Km"
    QString fuel{};    // "Kraftstoffart"; empty: the shared vehicle's diesel
};

// The shared test vehicle with the reminder fields given here (empty when not given).
QString vehicleLine(const VehicleFields& v);
void writeVehicles(const TestEnv& env, const QStringList& lines);

// One booking line: "date;category;amount" or "date;category;amount;km", or
// "date;category;amount;km;comment" (the comment is else the category).
QString bookingLine(int nr, const QString& plate, const QString& dateCategoryAmountKm,
                    int bookingNumber);
// Writes the booking file of the vehicle and year from "date;category;amount[;km]" entries.
void writeBookings(const TestEnv& env, int nr, int year, const QStringList& entries,
                   const QString& plate = QStringLiteral("M-AB 123"));

// Every file of the data folder with its bytes, to show that nothing was written.
QMap<QString, QByteArray> dataFolderContents(const TestEnv& env);
