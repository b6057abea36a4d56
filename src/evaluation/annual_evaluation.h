#pragma once
// The annual evaluation: booking files of one year turned into a cost table of
// cost kinds by months with totals, and six key figures. A run is a reset
// followed by one pass per booking file; all passes of a run add into the same
// accumulators, so a fleet run sums over its vehicles. The numbers are whole
// numbers: amounts in millionths of a euro until each cell is rounded to cents,
// fuel in millilitres, CO2 in milligrams. Sums are exact wherever a 32-bit
// float keeps every cent (below 131 072 €); above, they are held as such a
// float, as the program has always shown them.
//
// A failed number or date conversion throws ConversionError and stops the run
// where it happened: what was added before stays in the accumulators, and the
// result keeps what the passes before had made of it.

#include "common/clock.h"
#include "common/text_file.h"
#include "evaluation/booking_observer.h"
#include "evaluation/cost_rows.h"
#include "evaluation/evaluation_result.h"

#include <QList>
#include <QString>
#include <array>

// One booking file of a run and the CO2 emission (g/km) of its vehicle, as
// stored in the vehicle data; empty when unknown. A fleet run also names the
// vehicle's number and fuel, for the consumption of its energies.
struct PassSource {
    QString bookingFile;
    QString co2;
    QString vehicleNumber{};
    QString fuel{};
};

// The figures as the window's boxes show them; all empty before a pass.
struct EvaluationFigures {
    QString km;
    QString costPerKm;
    QString consumption;
    QString litrePrice;
    QString litres;
    QString co2;
};

class AnnualEvaluation {
public:
    // Booking dates without a year lie in the clock's current year.
    explicit AnnualEvaluation(const Clock& clock);

    // The month of undated bookings starts at January when the window opens and
    // then carries over from line to line, file to file and run to run.
    void restartMonth() { m_currentMonth = 1; }

    // Clears the tables, the km and CO2 sums and the result.
    // The CO2 unit keeps the text of the last run.
    void reset();
    // Adds one booking file and refreshes the result. A file that does not
    // exist changes nothing.
    void pass(const PassSource& source);

    // Reset and one pass.
    void runVehicle(const PassSource& source);
    // Reset, then a pass per file; each file's km are measured from its own bookings.
    void runFleet(const QList<PassSource>& sources);

    const EvaluationResult& result() const { return m_result; }
    // Grid texts by column (0 labels, 1..12 months, 13 totals) and row (0 labels,
    // 1..12 cost kinds, 13 totals), amounts "0.00".
    QString cell(int column, int row) const;
    EvaluationFigures figures() const;
    // "g", "kg" or "t": the unit the CO2 figure is given in.
    const QString& co2Unit() const { return m_co2Unit; }
    // The highest odometer reading of the last pass; 0 before any booking.
    int highestKm() const { return m_highestKm; }
    // The encoding of the booking file read last; exports are written in it.
    TextEncoding lastReadEncoding() const { return m_lastEncoding; }

    // Tells `observer` (not owned; nullptr for none) of every pass and booking.
    void setObserver(BookingObserver* observer) { m_observer = observer; }

    // The text of an empty value cell.
    static QString zeroCellText();

private:
    // `mark` is the locale's decimal separator, asked once per file.
    void countBooking(QStringView line, int currentYear, QChar mark);
    void addPassKmAndCo2(const QString& co2);
    void computeTotals();
    void computeFigures();

    const Clock& m_clock;
    std::array<std::array<qint64, kMonths>, kCostKinds> m_amounts{}; // kAmountDigits
    std::array<qint64, kMonths> m_millilitres{};
    int m_startKm = 0;
    int m_highestKm = 0;
    int m_totalKm = 0;
    qint64 m_co2Milligrams = 0;
    int m_currentMonth = 1;

    EvaluationResult m_result;
    QString m_co2Unit = QStringLiteral("g");
    TextEncoding m_lastEncoding = TextEncoding::Windows1252;
    BookingObserver* m_observer = nullptr;
};
