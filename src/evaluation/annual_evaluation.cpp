#include "evaluation/annual_evaluation.h"

#include "bookings/booking_file.h"
#include "common/conversions.h"
#include "common/fixed_point.h"

#include <QFileInfo>

namespace {

// Km counters are 32-bit and wrap like the machine does instead of overflowing.
int wrapped32(qint64 value)
{
    return int(qint32(quint32(quint64(value))));
}

QString openErrorMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Datei \"%1\" kann nicht geöffnet werden. %2").arg(path, reason);
}

int intField(QStringView text)
{
    int value = 0;
    if (!tryStrToInt(text, value))
        throw ConversionError(integerErrorMessage(text.toString()));
    return value;
}

qint64 fixedField(QStringView text, int decimals, QChar mark)
{
    const std::optional<qint64> value = tryParseFixed(text, decimals, mark);
    if (!value)
        throw ConversionError(floatErrorMessage(text.toString()));
    return *value;
}

// The CO2 sum is shown in g, kg or t, whichever keeps it below a thousand units
// (from a million grams on, tonnes).
struct Co2Scale {
    QString unit;
    int milligramDigits; // the value's decimals when counted in that unit
};

Co2Scale co2Scale(qint64 milligrams)
{
    if (milligrams > 1'000'000'000)
        return {QStringLiteral("t"), 9};
    if (milligrams > 1'000'000)
        return {QStringLiteral("kg"), 6};
    return {QStringLiteral("g"), kMilligramDigits};
}

} // namespace

AnnualEvaluation::AnnualEvaluation(const Clock& clock) : m_clock(clock)
{
    reset();
}

QString AnnualEvaluation::zeroCellText()
{
    return formatCents(0);
}

QString AnnualEvaluation::cell(int column, int row) const
{
    if (column == 0)
        return row == 0 ? kCornerLabel : rowLabel(row);
    if (row == 0)
        return columnLabel(column);
    return formatCents(m_result.cellCents(column, row));
}

EvaluationFigures AnnualEvaluation::figures() const
{
    EvaluationFigures figures;
    if (m_result.hasKm)
        figures.km = QString::number(m_result.km);
    if (!m_result.hasFigures)
        return figures;
    figures.costPerKm = formatCents(m_result.costPerKmCents);
    figures.consumption = formatFixedPoint(m_result.consumptionTenths, 1, 1);
    figures.litrePrice = formatCents(m_result.litrePriceCents);
    figures.litres = formatLitres(m_result.fuelMillilitresTotal);
    if (m_result.co2Milligrams) {
        const qint64 milligrams = *m_result.co2Milligrams;
        figures.co2 = formatFixedPoint(milligrams, co2Scale(milligrams).milligramDigits, 1);
    }
    return figures;
}

void AnnualEvaluation::reset()
{
    m_amounts = {};
    m_millilitres = {};
    m_startKm = 0;
    m_highestKm = 0;
    m_totalKm = 0;
    m_co2Milligrams = 0;
    m_result = EvaluationResult{};
}

void AnnualEvaluation::runVehicle(const PassSource& source)
{
    reset();
    pass(source);
}

void AnnualEvaluation::runFleet(const QList<PassSource>& sources)
{
    reset();
    for (const PassSource& source : sources) {
        m_startKm = 0;
        m_highestKm = 0;
        pass(source);
    }
}

void AnnualEvaluation::pass(const PassSource& source)
{
    if (!QFileInfo::exists(source.bookingFile))
        return;
    if (m_observer)
        m_observer->passStarted(source);
    TextFile file;
    QString reason;
    // An unreadable file stops the run with the framework's message, the same
    // way a bad value in it does.
    if (!readBookingLines(source.bookingFile, file, &reason))
        throw ConversionError(openErrorMessage(source.bookingFile, reason));
    m_lastEncoding = file.encoding;
    // Asking the clock reads the time zone from disk; once per file is enough.
    const int currentYear = m_clock.today().year();
    const QChar mark = localeDecimalMark();
    for (const QString& line : std::as_const(file.lines))
        if (!isBlankLine(line))
            countBooking(line, currentYear, mark);
    for (int row = 0; row < kCostKinds; ++row)
        for (int month = 0; month < kMonths; ++month)
            m_result.costs[row][month] =
                roundedQuotient(m_amounts[row][month], kAmountUnitsPerCent);
    m_result.fuelMillilitres = m_millilitres;
    addPassKmAndCo2(source.co2);
    computeTotals();
    computeFigures();
}

void AnnualEvaluation::countBooking(QStringView line, int currentYear, QChar mark)
{
    // Missing trailing fields read as empty, and an empty odometer reading is no
    // integer: a cut-off line stops the run with the integer message.
    const BookingFieldViews fields = bookingFieldViews(line);
    const QStringView datum = fields[2];
    const QStringView betrag = fields[4];
    const QStringView liter = fields[7];
    const int km = intField(fields[8]);
    const int previousKm = intField(fields[9]);
    // A year's start is the lowest reading seen. A reading before the booking of
    // 0 (a vehicle's first booking) lets the next line set the start again.
    if (m_startKm == 0)
        m_startKm = km;
    if (km > m_highestKm)
        m_highestKm = km;
    if (previousKm < m_startKm)
        m_startKm = previousKm;

    CountedBooking counted{{}, 1, costRowFor(fields[3]), {}, {}, km, previousKm};
    // The date's year is not checked; an undated booking falls into the month
    // of the booking before it.
    if (!datum.isEmpty()) {
        const std::optional<QDate> date = tryStrToDate(datum, currentYear);
        if (!date)
            throw ConversionError(dateErrorMessage(datum.toString()));
        counted.date = *date;
        m_currentMonth = counted.date.month();
    }
    counted.month = m_currentMonth;

    const int row = counted.row;
    if (!betrag.isEmpty()) {
        counted.amount = tryParseAmount(betrag, kAmountDigits, mark);
        if (!counted.amount)
            throw ConversionError(floatErrorMessage(betrag.toString()));
        qint64& sum = m_amounts[row - 1][m_currentMonth - 1];
        if (__builtin_add_overflow(sum, *counted.amount, &sum))
            throw ConversionError(floatErrorMessage(betrag.toString()));
        sum = heldSum(sum, kAmountDigits);
    }
    if (!liter.isEmpty() && (row == kFuelRow || row == kConsumablesRow)) {
        // Litres of consumables must still be numbers, but only fuel counts.
        counted.millilitres = fixedField(liter, kMillilitreDigits, mark);
        if (row == kFuelRow)
            m_millilitres[m_currentMonth - 1] += *counted.millilitres;
    }
    if (m_observer)
        m_observer->bookingCounted(counted);
}

void AnnualEvaluation::addPassKmAndCo2(const QString& co2)
{
    const int passKm = wrapped32(qint64(m_highestKm) - m_startKm);
    m_totalKm = wrapped32(qint64(m_totalKm) + passKm);
    m_result.km = m_totalKm;
    m_result.hasKm = true;
    if (co2.trimmed().isEmpty())
        return;
    const qint64 milligramsPerKm = parseFixed(co2, kMilligramDigits);
    qint64 passMilligrams = 0;
    // Beyond millions of tonnes the value cannot be an emission in g/km.
    if (__builtin_mul_overflow(qint64(passKm), milligramsPerKm, &passMilligrams) ||
        __builtin_add_overflow(m_co2Milligrams, passMilligrams, &m_co2Milligrams))
        throw ConversionError(floatErrorMessage(co2));
    m_result.co2Milligrams = m_co2Milligrams;
    m_co2Unit = co2Scale(m_co2Milligrams).unit;
}

void AnnualEvaluation::computeTotals()
{
    // Totals add the cells as shown, rounded to cents, so that the table adds
    // up; in the order the grid is read, as the sums are held like amounts.
    const auto held = [](qint64 cents) {
        return heldSum(cents * kAmountUnitsPerCent, kAmountDigits);
    };
    const auto cents = [](qint64 amount) { return roundedQuotient(amount, kAmountUnitsPerCent); };
    EvaluationResult& r = m_result;
    for (int month = 0; month < kMonths; ++month) {
        qint64 sum = 0;
        for (int row = 0; row < kCostKinds; ++row)
            sum = heldSum(sum + held(r.costs[row][month]), kAmountDigits);
        r.monthTotals[month] = cents(sum);
    }
    for (int row = 0; row < kCostKinds; ++row) {
        qint64 sum = 0;
        for (int month = 0; month < kMonths; ++month)
            sum = heldSum(sum + held(r.costs[row][month]), kAmountDigits);
        r.rowTotals[row] = cents(sum);
    }
    qint64 sum = 0;
    for (int month = 0; month < kMonths; ++month)
        sum = heldSum(sum + held(r.monthTotals[month]), kAmountDigits);
    r.total = cents(sum);
}

void AnnualEvaluation::computeFigures()
{
    EvaluationResult& r = m_result;
    r.hasFigures = true;
    r.fuelMillilitresTotal = 0;
    for (const qint64 millilitres : r.fuelMillilitres)
        r.fuelMillilitresTotal += millilitres;
    const qint64 km = r.km;
    const qint64 millilitres = r.fuelMillilitresTotal;
    // Cents per km; litres per 100 km in tenths are millilitres per km; cents
    // per litre are cents per 1000 millilitres.
    r.costPerKmCents = km > 0 ? roundedQuotient(r.total, km) : 0;
    r.consumptionTenths = km > 0 ? roundedQuotient(millilitres, km) : 0;
    r.litrePriceCents =
        millilitres > 0 ? roundedQuotient(r.rowTotals[kFuelRow - 1] * 1000, millilitres) : 0;
}
