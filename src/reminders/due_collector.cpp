#include "reminders/due_collector.h"

#include "bookings/booking_file.h"
#include "bookings/thg_quota.h"
#include "common/conversions.h"
#include "common/text_file.h"
#include "reminders/inspection_month.h"
#include "reminders/km_rate.h"
#include "reminders/recurring_interval.h"
#include "store/vehicle_energy.h"
#include "store/vehicle_record.h"

#include <QFile>

namespace {

// Booking years read: enough for a yearly cost's two last payments and a
// year of odometer readings.
constexpr int kYearsBack = 3;

const QString kInspection = QStringLiteral("HU");
const QString kService = QStringLiteral("Wartung");

DueItem itemFor(int line, const VehicleRecord& vehicle, DueKind kind, const QString& what)
{
    DueItem item;
    item.vehicleLine = line;
    item.vehicleNumber = vehicle[KfzNr];
    item.plate = vehicle[Kennzeichen];
    item.kind = kind;
    item.what = what;
    return item;
}

std::optional<DueItem> inspectionItem(int line, const VehicleRecord& vehicle)
{
    const QString text = vehicle[NaechsteHU].trimmed();
    if (text.isEmpty())
        return std::nullopt;
    DueItem item = itemFor(line, vehicle, DueKind::Inspection, kInspection);
    item.date = inspectionDueDate(text);
    if (!item.date)
        item.problem = QStringLiteral("Nächste HU \"%1\" ist kein Monat (MM/JJJJ)").arg(text);
    return item;
}

// A km field as the vehicle window reads it; when it cannot, the reason goes
// into `problem` unless that holds one already.
std::optional<int> kmField(const VehicleRecord& vehicle, VehicleField field, const QString& caption,
                           QString& problem)
{
    try {
        return kmValue(vehicle[field]);
    } catch (const ConversionError&) {
        if (problem.isEmpty())
            problem = QStringLiteral("%1 \"%2\" ist keine ganze Zahl")
                          .arg(caption, vehicle[field].trimmed());
        return std::nullopt;
    }
}

std::optional<DueItem> serviceItem(int line, const VehicleRecord& vehicle,
                                   const VehicleBookings& bookings, const QDate& today)
{
    DueItem item = itemFor(line, vehicle, DueKind::Service, kService);
    const auto service =
        kmField(vehicle, WartungKm, QStringLiteral("Nächste Wartung bei Km"), item.problem);
    const auto current =
        kmField(vehicle, AktuellerKm, QStringLiteral("Aktueller Kmstand"), item.problem);
    // A line the vehicle window cannot show is listed with its reason.
    if (!service || !current)
        return item;
    if (*service <= 0)
        return std::nullopt;
    item.serviceKm = *service;
    item.remainingKm = *service - *current;
    if (item.remainingKm > 0)
        if (const auto perDay = kmPerDay(bookings.readings, today))
            item.date = expectedDay(item.remainingKm, *perDay, today);
    return item;
}

QList<DueItem> recurringItems(int line, const VehicleRecord& vehicle,
                              const VehicleBookings& bookings, const QDate& today)
{
    QList<DueItem> items;
    for (const QString& category : costCategories()) {
        if (!remembersLastAmount(category))
            continue;
        const auto next = expectedPayment(bookings.payments.value(category), today);
        if (!next)
            continue;
        DueItem item = itemFor(line, vehicle, DueKind::Recurring, category);
        item.date = next->date;
        item.amount = next->amount;
        items.append(item);
    }
    return items;
}

// An electric car's quota of the current year is due by the end of that year
// (the year's quota can be sold only for that year), until it is booked.
std::optional<DueItem> thgQuotaItem(int line, const VehicleRecord& vehicle,
                                    const VehicleBookings& bookings, const QDate& today)
{
    const int year = today.year();
    if (!earnsThgQuota(vehicleEnergies(vehicle[Kraftstoff])) ||
        bookings.thgQuotaYears.contains(year))
        return std::nullopt;
    DueItem item = itemFor(line, vehicle, DueKind::ThgQuota,
                           thgQuotaComment(year) + QStringLiteral(" beantragen"));
    item.date = QDate(year, 12, 31);
    return item;
}

// A line without a vehicle number of its own reads as vehicle "1" in the
// vehicle window; the bookings of vehicle 1 are still not this vehicle's, so
// such a line gets none.
bool hasOwnNumber(const QString& line)
{
    return !line.section(u';', KfzNr - 1, KfzNr - 1).isEmpty();
}

QList<DueItem> vehicleItems(const QString& dataDir, int line, const QString& text,
                            const QDate& today)
{
    const VehicleRecord vehicle = parseVehicleLine(text);
    const VehicleBookings bookings =
        hasOwnNumber(text)
            ? readVehicleBookings(dataDir, vehicle[KfzNr], today.year() - kYearsBack, today)
            : VehicleBookings{};
    QList<DueItem> items;
    if (auto item = inspectionItem(line, vehicle))
        items.append(*item);
    if (auto item = serviceItem(line, vehicle, bookings, today))
        items.append(*item);
    items.append(recurringItems(line, vehicle, bookings, today));
    if (auto item = thgQuotaItem(line, vehicle, bookings, today))
        items.append(*item);
    return items;
}

} // namespace

QList<DueItem> collectDueItems(const QString& dataDir, const QDate& today,
                               const std::function<bool()>& stopRequested)
{
    const QString path = dataDir + QStringLiteral("Kfz.csv");
    QList<DueItem> items;
    TextFile file;
    QString error;
    if (!readTextFile(path, file, &error)) {
        if (QFile::exists(path)) {
            DueItem unreadable;
            unreadable.what = QStringLiteral("Kfz.csv");
            unreadable.problem = error;
            items.append(unreadable);
        }
        return items;
    }
    for (int line = 0; line < file.lines.size(); ++line) {
        if (stopRequested && stopRequested())
            break;
        if (!file.lines[line].trimmed().isEmpty())
            items.append(vehicleItems(dataDir, line, file.lines[line], today));
    }
    return items;
}
