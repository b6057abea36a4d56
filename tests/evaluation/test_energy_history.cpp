/*
 * Checks how vehicle 3's fuel and charging bookings become per-energy fill-up histories, and that
 * a history read for 2024 feeds the full-to-full consumption of that year. The tests build booking
 * lines with `booking`, write them as year files through TestEnv or pass them directly to
 * `addEnergyFillUps`. They then compare each fill-up through a one-line text from `describe`, so a
 * failure shows every field at once. Further tests cover dropped bookings and a vehicle number
 * containing a path step.
 */
#include "evaluation/energy_history.h"
#include "test_env.h"

#include <QtTest>

namespace {

// A booking line of vehicle 3; `extra` holds the fields after the tenth
// (Energie;Merkmale;Ladeort), empty for a line written before them.
QString booking(const QString& date, const QString& category, const QString& amount,
                const QString& quantity, int km, const QString& extra = QString())
{
    // The vehicle number and plate are fixed, so every line belongs to vehicle 3; only the fields
    // passed in vary between calls.
    QString line = QStringList{"3",      "AB-C 123",          date, category, amount, "", "1",
                               quantity, QString::number(km), "0"}
                       .join(u';');
    // With no extra the line keeps exactly ten fields, which is the shape the older format has.
    if (!extra.isEmpty())
        line += u';' + extra;
    return line;
}

QByteArray fileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ansi(line) + "\r\n";
    return bytes;
}

QString describe(const EnergyFillUp& f)
{
    // Quantity and amount show as the integers stored: "30,0" becomes q 30000 and "50,00" becomes
    // ct 5000. T marks a partial fill-up, F a missed one before it, and '-' stands for either flag
    // when unset.
    return QStringLiteral("%1 km %2 q %3 ct %4 %5%6 place %7")
        .arg(f.date.toString(Qt::ISODate))
        .arg(f.km)
        .arg(f.quantity)
        .arg(f.cents)
        .arg(f.partial ? "T" : "-")
        .arg(f.missedBefore ? "F" : "-")
        .arg(int(f.place));
}

QStringList describeAll(const QList<EnergyFillUp>& history)
{
    QStringList texts;
    for (const EnergyFillUp& fillUp : history)
        texts << describe(fillUp);
    return texts;
}

} // namespace

class TestEnergyHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spanAcrossNewYearCountsInTheClosingYear();
    void eachBookingGoesToItsEnergy_data();
    void eachBookingGoesToItsEnergy();
    void unreadableAndOtherBookingsAreLeftOut();
    void unsafeVehicleNumberReadsNothing();
};

// Dec 2023 full at 10 000 km; Jan 2024 partial 20 l at 10 300, full 25 l at
// 10 700: the span closes in 2024 with 45 l over 700 km = 6,43 l/100 km.
// The file of 2022 is not read for 2024.
void TestEnergyHistory::spanAcrossNewYearCountsInTheClosingYear()
{
    TestEnv env;
    env.writeData("Buch2022Kfz3.csv",
                  fileBytes({booking("01.06.2022", "Kraftstoff", "10,00", "5,0", 5000)}));
    env.writeData("Buch2023Kfz3.csv",
                  fileBytes({booking("20.12.2023", "Kraftstoff", "70,00", "40,0", 10000)}));
    env.writeData("Buch2024Kfz3.csv",
                  fileBytes({booking("05.01.2024", "Kraftstoff", "36,00", "20,0", 10300, ";T;"),
                             booking("15.01.2024", "Kraftstoff", "45,50", "25,0", 10700)}));
    // The final 1 goes with the single history the test expects back.
    const QList<QList<EnergyFillUp>> histories =
        energyHistories(env.context.paths.dataDir, QStringLiteral("3"), 2024, 1);
    QCOMPARE(histories.size(), 1);
    // The December fill-up of 2023 opens the history; nothing from the 2022 file appears.
    QCOMPARE(describeAll(histories[0]),
             (QStringList{"2023-12-20 km 10000 q 40000 ct 7000 -- place 0",
                          "2024-01-05 km 10300 q 20000 ct 3600 T- place 0",
                          "2024-01-15 km 10700 q 25000 ct 4550 -- place 0"}));
    const PeriodConsumption year = periodConsumption(histories[0], ConsumptionMethod::FullToFull,
                                                     QDate(2024, 1, 1), QDate(2024, 12, 31));
    // 20000 + 25000: the opening full fill-up of December only starts the span and is not counted.
    // The distance is 10700 − 10000.
    QCOMPARE(year.countedQuantity, 45000);
    QCOMPARE(year.countedKm, 700);
    QCOMPARE(year.per100KmHundredths, std::optional<qint64>(643));
}

void TestEnergyHistory::eachBookingGoesToItsEnergy_data()
{
    QTest::addColumn<int>("energyCount");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // The `2` in the Energie field sends the two charges to the second history. Zuhause is
    // expected as place 1 and öffentlich DC as place 4.
    const QString fuel = QStringLiteral("2024-03-01 km 1000 q 30000 ct 5000 -- place 0");
    const QString home = QStringLiteral("2024-03-02 km 1050 q 12500 ct 375 -- place 1");
    const QString dc = QStringLiteral("2024-03-03 km 1100 q 20000 ct 1180 -- place 4");
    QTest::newRow("plug-in hybrid") << 2 << QStringList{fuel} << QStringList{home, dc};
    // A charge booked for a petrol-only car is not counted as litres.
    QTest::newRow("petrol only") << 1 << QStringList{fuel} << QStringList{};
}

void TestEnergyHistory::eachBookingGoesToItsEnergy()
{
    QFETCH(int, energyCount);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    // The list is sized to energyCount, and `value(1)` on a one-entry list gives an empty list.
    // That is how the petrol-only row compares an empty second history.
    QList<QList<EnergyFillUp>> histories(energyCount);
    // The third quantity "20" has no decimal comma and still reads as 20000.
    addEnergyFillUps({booking("01.03.2024", "Kraftstoff", "50,00", "30,0", 1000),
                      booking("02.03.2024", "Kraftstoff", "3,75", "12,5", 1050, "2;;Zuhause"),
                      booking("03.03.2024", "Kraftstoff", "11,80", "20", 1100, "2;;öffentlich DC")},
                     2024, histories);
    QCOMPARE(describeAll(histories.value(0)), first);
    QCOMPARE(describeAll(histories.value(1)), second);
}

void TestEnergyHistory::unreadableAndOtherBookingsAreLeftOut()
{
    QList<QList<EnergyFillUp>> histories(1);
    // Expected outcomes: Wartung and Betriebsstoffe are dropped by category, as are the empty
    // date, the quantity "viel", the empty line and the km "abc". "05.03" takes its year from the
    // 2024 argument, and an empty amount gives 0 cents.
    addEnergyFillUps({booking("01.03.2024", "Wartung", "80,00", "", 1000),
                      booking("02.03.2024", "Betriebsstoffe", "9,00", "1,0", 1000),
                      booking("", "Kraftstoff", "50,00", "30,0", 1100),
                      booking("03.03.2024", "Kraftstoff", "50,00", "viel", 1200),
                      booking("04.03.2024", "Kraftstoff", "50,00", "30,0", 1300),
                      booking("05.03", "Kraftstoff", "", "31,5", 1400, ";TF;"), "",
                      "3;AB-C 123;06.03.2024;Kraftstoff;50,00;;1;30,0;abc;0"},
                     2024, histories);
    QCOMPARE(describeAll(histories[0]),
             (QStringList{"2024-03-04 km 1300 q 30000 ct 5000 -- place 0",
                          "2024-03-05 km 1400 q 31500 ct 0 TF place 0"}));
}

void TestEnergyHistory::unsafeVehicleNumberReadsNothing()
{
    TestEnv env;
    env.writeData("Buch2024Kfz3.csv",
                  fileBytes({booking("01.03.2024", "Kraftstoff", "50,00", "30,0", 1000)}));
    // Control case: the same file under vehicle "3" gives one fill-up. With "../3" a first history
    // still exists but holds nothing.
    QCOMPARE(energyHistories(env.context.paths.dataDir, QStringLiteral("3"), 2024, 1)[0].size(), 1);
    QVERIFY(
        energyHistories(env.context.paths.dataDir, QStringLiteral("../3"), 2024, 1)[0].isEmpty());
}

TARVO_TEST_GUILESS_MAIN(TestEnergyHistory)
#include "test_energy_history.moc"
