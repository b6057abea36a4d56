/*
 * Turns a vehicle's fuel-row bookings into one list of fill-ups per energy. energyHistories reads
 * the booking file of the year and of the year before, earlier year first, and hands the lines of
 * each to addEnergyFillUps. That function keeps only bookings counted in the fuel row whose energy
 * index fits the caller's lists, and energyFillUpOf converts their text fields into dates,
 * thousandths, cents and km.
 */
#include "evaluation/energy_history.h"

#include "bookings/booking_file.h"
#include "bookings/fill_up.h"
#include "common/conversions.h"
#include "common/fixed_point.h"
#include "common/text_file.h"
#include "evaluation/cost_rows.h"

#include <QFileInfo>

namespace {

std::optional<EnergyFillUp> energyFillUpOf(const BookingRecord& booking, int fileYear, QChar mark)
{
    const std::optional<QDate> date = tryStrToDate(booking.Datum.trimmed(), fileYear);
    const std::optional<qint64> quantity =
        tryParseFixed(booking.Liter.trimmed(), kMillilitreDigits, mark);
    // An empty amount is a fill-up without cost (0 cents), but a non-empty amount that fails to
    // parse drops the booking.
    const std::optional<qint64> cents =
        booking.Betrag.trimmed().isEmpty()
            ? std::optional<qint64>(0)
            : tryParseAmount(booking.Betrag.trimmed(), kCentDigits, mark);
    int km = 0;
    // Any field that cannot be read drops the whole booking rather than recording a zero.
    if (!date || !quantity || !cents || !tryStrToInt(booking.Km.trimmed(), km))
        return std::nullopt;
    const FillUp fillUp = fillUpOf(booking);
    return EnergyFillUp{*date,       km, *quantity, *cents, fillUp.partial, fillUp.previousMissing,
                        fillUp.place};
}

} // namespace

void addEnergyFillUps(const QStringList& lines, int fileYear, QList<QList<EnergyFillUp>>& histories)
{
    const QChar mark = localeDecimalMark();
    for (const QString& line : lines) {
        if (isBlankLine(line))
            continue;
        const BookingRecord booking = parseBooking(line);
        if (costRowFor(booking.Kostenart) != kFuelRow)
            continue;
        const int energy = fillUpOf(booking).energyIndex;
        // The lists were sized to the vehicle's energies; a higher index is skipped so it never
        // lands in another energy's list.
        if (energy >= histories.size())
            continue;
        if (const std::optional<EnergyFillUp> fillUp = energyFillUpOf(booking, fileYear, mark))
            histories[energy].append(*fillUp);
    }
}

QList<QList<EnergyFillUp>> energyHistories(const QString& dataDir, const QString& vehicleNumber,
                                           int year, int energyCount)
{
    QList<QList<EnergyFillUp>> histories(energyCount);
    // Even when nothing is read, the result keeps energyCount empty lists, so callers can index it
    // per energy.
    if (!usableVehicleNumber(vehicleNumber))
        return histories;
    // The earlier year goes first, so the file order matches the date order of a span opened in
    // December and closed in January.
    for (const int fileYear : {year - 1, year}) {
        const QString path = existingBookingFile(dataDir, QString::number(fileYear), vehicleNumber);
        TextFile file;
        if (QFileInfo::exists(path) && readBookingLines(path, file))
            addEnergyFillUps(file.lines, fileYear, histories);
    }
    return histories;
}
