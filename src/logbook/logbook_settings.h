#pragma once
// The figures a vehicle's logbook and the comparison of the 1 % rule with the
// logbook method work from, kept per vehicle in a small file of the data
// folder ("FahrtenbuchKfz<N>.ini", N the vehicle number), so that they travel
// with a backup and are shared in shared use. One "name=value" line each,
// Windows-1252 with CR LF like every data file; amounts in euros with two
// decimals ("45678,00"), dates as dd.MM.yyyy, an empty value where nothing is
// given:
//
//   Fahrtenbuch führen=ja
//   Bruttolistenpreis=45678,00
//   Anschaffungsdatum=01.03.2025
//   CO2 g/km=
//   Elektrische Reichweite km=
//   Entfernung Arbeitsweg km=25
//   Arbeitsweg=Monat                  (or "Fahrtag")
//   Nutzer=Arbeitnehmer               (or "Unternehmer")
//   Anschaffung=Kauf                  (or "Leasing")
//   Kaufpreis=40000,00
//   Nutzungsdauer Jahre=6
//   Leasingrate=0,00
//   Leasing-Sonderzahlung=0,00
//   Leasinglaufzeit Monate=36
//   Kostenarten=Kraftstoff,Betriebsstoffe,...   (the booking categories counted)

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

inline constexpr int kDefaultUsefulLifeYears = 6;
inline constexpr int kMaxUsefulLifeYears = 50;
inline constexpr int kMaxLeaseMonths = 240;
inline constexpr int kMaxCommuteKm = 1000;

enum class CommuteMethod {
    PerMonth,   // 0,03 % of the list price per km each month
    PerTripDay, // 0,002 % per km for each day with a commute trip
};

enum class CarUser { BusinessOwner, Employee };

enum class Financing { Purchase, Lease };

struct LogbookSettings {
    bool keepLogbook = false;
    qint64 listPriceCents = 0; // gross list price at first registration, extras included
    QDate acquired;            // invalid when not given
    std::optional<int> co2GramsPerKm;
    std::optional<int> electricRangeKm;
    int commuteKm = 0; // one way, home to the first place of work
    CommuteMethod commuteMethod = CommuteMethod::PerMonth;
    CarUser user = CarUser::Employee;
    Financing financing = Financing::Purchase;
    qint64 purchasePriceCents = 0;
    int usefulLifeYears = kDefaultUsefulLifeYears;
    qint64 leaseRateCents = 0; // per month
    qint64 leaseDownPaymentCents = 0;
    int leaseMonths = 36;
    // Booking categories whose costs count; "Sonstiges" (parking, tolls,
    // fines) is left out unless the user chooses it.
    QStringList costCategories = defaultCostCategories();

    static QStringList defaultCostCategories();
    bool operator==(const LogbookSettings&) const = default;
};

// A number as a field or the file shows it; empty when none is given.
QString optionalText(const std::optional<int>& value);

// "FahrtenbuchKfz" + vehicle number + ".ini" in the data folder; empty when the
// vehicle number cannot be part of a file name.
QString logbookSettingsPath(const QString& dataDir, const QString& vehicleNumber);

// A missing or unreadable file gives the presets, and so does every value that
// is missing or no valid value.
LogbookSettings readLogbookSettings(const QString& path);

// Writes every value, atomically; lines the program does not know are kept,
// and so is a byte-order mark. False with the system's reason when the file
// cannot be written.
bool writeLogbookSettings(const QString& path, const LogbookSettings& settings,
                          QString* error = nullptr);
