#pragma once
// What the reminders need from one vehicle's booking files: every odometer
// reading with its date, and the payments of the recurring costs.

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

struct KmReading {
    QDate date;
    int km = 0;
};

struct Payment {
    QDate date;
    double amount = 0; // in euro, as booked
};

struct VehicleBookings {
    QList<KmReading> readings;
    // By category: "Versicherung", "Steuer", "Leasing", "Finanzierung"; in file order.
    QHash<QString, QList<Payment>> payments;
    // The years whose booking file holds that year's greenhouse-gas quota
    // ("Sonstiges", "THG-Quote <Jahr>").
    QSet<int> thgQuotaYears;
};

// Reads the booking files of the vehicle from `firstYear` on; odometer readings
// only from last year's and this year's files, as far back as the km rate looks.
// A booking whose date, odometer reading or amount is no valid value leaves out
// just that value; a file that cannot be read counts as empty. Nothing is written.
VehicleBookings readVehicleBookings(const QString& dataDir, const QString& vehicleNumber,
                                    int firstYear, const QDate& today);
