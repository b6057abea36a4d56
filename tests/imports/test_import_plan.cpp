#include "import_fixtures.h"
#include "imports/import_plan.h"
#include "imports/import_vehicle.h"
#include "imports/import_writer.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

// What an import writes: numbers after the year's highest in date order, the
// mileage before each booking, rows already there and rows that cost nothing.
class TestImportPlan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void appendsAfterTheHighestNumberInDateOrder();
    void mileageBefore_data();
    void mileageBefore();
    void alreadyThere_data();
    void alreadyThere();
    void costsNothing();
    void categoryChoiceAndLitres();
    void textTheFileCannotHold();
    void yearNamedByTheFile();
    void badBookingNumberStopsOnlyItsYear();
    void summary_data();
    void summary();
    void skippedAndMoneyReceived();
    void doubtful_data();
    void doubtful();
    void doubtfulTickedIn();
    void fillUpFields_data();
    void fillUpFields();
    void fuelRowInPreview_data();
    void fuelRowInPreview();
    void otherVehicle_data();
    void otherVehicle();
};

Q_DECLARE_METATYPE(ImportRow)
Q_DECLARE_METATYPE(std::optional<EnergyKind>)

namespace {

const QString kFuel = QStringLiteral("fuel");
const QString kCost = QStringLiteral("cost");

ImportRow row(const QDate& date, std::optional<int> km, const QString& key, double amount,
              std::optional<double> litres = std::nullopt, const QString& comment = "x")
{
    ImportRow r;
    r.date = date;
    r.km = km;
    r.categoryKey = key;
    r.amount = amount;
    r.litres = litres;
    r.comment = comment;
    return r;
}

ImportReading reading(QList<ImportRow> rows)
{
    ImportReading r;
    r.rows = std::move(rows);
    r.categories = {SourceCategory{kFuel, "Super", "Kraftstoff", 0, {}, false},
                    SourceCategory{kCost, "Wartung", "Wartung", 0, {}, false}};
    return r;
}

ImportPlan plan(const TestEnv& env, const ImportReading& reading,
                const CategoryTargets& targets = {}, const AcceptedRows& accepted = {},
                const QString& fuel = {})
{
    return planImport(reading, targets, loadStoredBookings(env.context.paths.dataDir, "1"),
                      "AB-CD 123", fuel, env.context.clock.today().year(), accepted);
}

// A fill-up of 40 units for 70 € as a reader gives it.
ImportRow fillUpRow(const QString& key, std::optional<EnergyKind> energy, bool secondTank,
                    const QString& marks, ChargingPlace place = ChargingPlace::Unknown)
{
    ImportRow r = row(QDate(2025, 3, 1), 1000, key, 70, 40);
    r.energy = energy;
    r.secondTank = secondTank;
    r.partial = marks.contains(u'T');
    r.previousMissing = marks.contains(u'F');
    r.place = place;
    return r;
}

AcceptedRows allRows(const ImportReading& reading)
{
    AcceptedRows rows;
    for (qsizetype i = 0; i < reading.rows.size(); ++i)
        rows.insert(i);
    return rows;
}

QStringList statuses(const ImportPlan& plan)
{
    QStringList texts;
    for (const PlannedRow& r : plan.rows)
        texts << r.statusText;
    return texts;
}

} // namespace

void TestImportPlan::appendsAfterTheHighestNumberInDateOrder()
{
    TestEnv env;
    // Numbers with a gap, lines not in date order: none of it is touched.
    const QByteArray existing =
        ansi("1;AB-CD 123;10.03.2025;Wartung;100,00;Öl;7;;12000;11900\r\n"
             "1;AB-CD 123;01.02.2025;Kraftstoff;60,00;K;3;40,0;11500;11000\r\n");
    env.writeData("Buch2025Kfz1.csv", existing);
    const ImportPlan p = plan(env, reading({row(QDate(2025, 4, 2), 12600, kFuel, 70, 41.2),
                                            row(QDate(2025, 1, 5), 10800, kCost, 50),
                                            row(QDate(2024, 12, 30), 10700, kFuel, 30, 20)}));
    QCOMPARE(statuses(p), (QStringList{"neu", "neu", "neu"}));
    QCOMPARE(newLinesByYear(p).keys(), (QStringList{"2024", "2025"}));
    QCOMPARE(newLinesByYear(p)["2024"],
             QStringList{"1;AB-CD 123;30.12.2024;Kraftstoff;30,00;x;1;20,0;10700;10700"});
    QCOMPARE(newLinesByYear(p)["2025"],
             (QStringList{"1;AB-CD 123;05.01.2025;Wartung;50,00;x;8;;10800;10700",
                          "1;AB-CD 123;02.04.2025;Kraftstoff;70,00;x;9;41,2;12600;12000"}));
    QCOMPARE(p.highestKm, 12600);

    const ImportWriteResult written =
        writeImport(p, loadStoredBookings(env.context.paths.dataDir, "1"));
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(written.written, 3);
    const QByteArray after = env.readData("Buch2025Kfz1.csv");
    QVERIFY(after.startsWith(existing));
    QCOMPARE(after.mid(existing.size()),
             QByteArray("1;AB-CD 123;05.01.2025;Wartung;50,00;x;8;;10800;10700\r\n"
                        "1;AB-CD 123;02.04.2025;Kraftstoff;70,00;x;9;41,2;12600;12000\r\n"));
}

void TestImportPlan::mileageBefore_data()
{
    QTest::addColumn<QList<int>>("days"); // day of January 2025 of each row
    QTest::addColumn<QList<int>>("kms");  // 0: the row has no reading
    QTest::addColumn<QStringList>("kmAltKm");
    QTest::newRow("first booking takes its own reading")
        << QList<int>{5} << QList<int>{1000} << QStringList{"1000;1000"};
    QTest::newRow("the highest reading before, not the last")
        << QList<int>{1, 2, 3} << QList<int>{1000, 1500, 1200}
        << QStringList{"1000;1000", "1500;1000", "1200;1500"};
    QTest::newRow("later in the file but earlier in time")
        << QList<int>{9, 2} << QList<int>{1900, 1200} << QStringList{"1900;1200", "1200;1200"};
    QTest::newRow("newest first: the same day in reverse file order")
        << QList<int>{20, 10, 10} << QList<int>{1500, 1100, 1000}
        << QStringList{"1500;1100", "1100;1000", "1000;1000"};
    QTest::newRow("no reading takes the one before")
        << QList<int>{1, 2} << QList<int>{1000, 0} << QStringList{"1000;1000", "1000;1000"};
    QTest::newRow("no reading and none before takes the next one")
        << QList<int>{1, 2} << QList<int>{0, 1300} << QStringList{"1300;1300", "1300;1300"};
    QTest::newRow("no reading at all") << QList<int>{1} << QList<int>{0} << QStringList{"0;0"};
}

void TestImportPlan::mileageBefore()
{
    QFETCH(QList<int>, days);
    QFETCH(QList<int>, kms);
    QFETCH(QStringList, kmAltKm);
    TestEnv env;
    QList<ImportRow> rows;
    for (qsizetype i = 0; i < days.size(); ++i)
        rows << row(QDate(2025, 1, days[i]), kms[i] ? std::optional<int>(kms[i]) : std::nullopt,
                    kCost, 10 + double(i));
    // A reading below the one before is doubtful; ticked in, it is booked as it stands.
    const ImportReading r = reading(rows);
    const ImportPlan p = plan(env, r, {}, allRows(r));
    QStringList found;
    for (qsizetype i = 0; i < p.rows.size(); ++i) {
        const BookingRecord r = plannedBooking(p, i);
        found << r.Km + u';' + r.AltKm;
    }
    QCOMPARE(found, kmAltKm);
}

void TestImportPlan::alreadyThere_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QList<int>>("kms"); // readings of the imported rows; 0 none
    QTest::addColumn<QStringList>("statuses");
    const QString line = QStringLiteral("1;AB-CD 123;18.02.2025;Wartung;289,90;x;1;;%1;11000\r\n");
    QTest::newRow("same reading") << line.arg(11500) << QList<int>{11500}
                                  << QStringList{"schon vorhanden"};
    QTest::newRow("another reading") << line.arg(11500) << QList<int>{11600} << QStringList{"neu"};
    QTest::newRow("the file has no reading")
        << line.arg(11500) << QList<int>{0} << QStringList{"schon vorhanden"};
    QTest::newRow("the booking has none")
        << line.arg(0) << QList<int>{11600} << QStringList{"schon vorhanden"};
    QTest::newRow("booked twice, there once")
        << line.arg(11500) << QList<int>{11500, 11500} << QStringList{"schon vorhanden", "neu"};
    QTest::newRow("the exact reading is matched first")
        << line.arg(0) + line.arg(11500) << QList<int>{11500, 11600}
        << QStringList{"schon vorhanden", "schon vorhanden"};
}

void TestImportPlan::alreadyThere()
{
    QFETCH(QString, existing);
    QFETCH(QList<int>, kms);
    QFETCH(QStringList, statuses);
    TestEnv env;
    env.writeData("Buch2025Kfz1.csv", ansi(existing));
    QList<ImportRow> rows;
    for (int km : kms)
        rows << row(QDate(2025, 2, 18), km ? std::optional<int>(km) : std::nullopt, kCost, 289.9);
    QCOMPARE(::statuses(plan(env, reading(rows))), statuses);
    // Another amount on the same day is another booking; another category is
    // the same booking read with other choices.
    QCOMPARE(::statuses(plan(env, reading({row(QDate(2025, 2, 18), 11500, kCost, 289.91)}))),
             QStringList{"neu"});
    QCOMPARE(
        ::statuses(plan(env, reading({row(QDate(2025, 2, 18), kms.value(0), kFuel, 289.9, 200)}))),
        statuses.mid(0, 1));
    QCOMPARE(::statuses(plan(env, reading({row(QDate(2025, 2, 18), kms.value(0), kCost, 289.9)}),
                             {{kCost, "Reparatur"}})),
             statuses.mid(0, 1));
}

void TestImportPlan::costsNothing()
{
    TestEnv env;
    ImportRow income = row(QDate(2025, 3, 1), 100, kCost, 50);
    income.issue = RowIssue::NotACost;
    income.reason = "Einnahme, keine Kosten";
    // Numbers no 32-bit float can hold are refused before they are converted.
    const ImportPlan p = plan(env, reading({row(QDate(2025, 3, 1), 100, kCost, 0.004), income,
                                            row(QDate(2025, 3, 2), 100, kCost, 1e9),
                                            row(QDate(2025, 3, 2), 100, kFuel, 1, 1e300)}));
    QCOMPARE(statuses(p), (QStringList{"Betrag ist 0", "Einnahme, keine Kosten",
                                       "Betrag oder Menge zu groß", "Betrag oder Menge zu groß"}));
    QCOMPARE(previewText(p, 3, PreviewColumn::Menge), QString());
    QCOMPARE(p.notACostCount, 2);
    QCOMPARE(p.faultyCount, 2);
    QVERIFY(newLinesByYear(p).isEmpty());
}

void TestImportPlan::categoryChoiceAndLitres()
{
    TestEnv env;
    const ImportReading r = reading(
        {row(QDate(2025, 3, 1), 100, kFuel, 9.9, 10), row(QDate(2025, 3, 2), 110, kCost, 20, 5)});
    // Litres only where the category keeps them; a choice that is no category is "Sonstiges".
    ImportPlan p = plan(env, r, {{kFuel, "Betriebsstoffe"}, {kCost, "Ölwechsel"}});
    QCOMPARE(newLinesByYear(p)["2025"],
             (QStringList{"1;AB-CD 123;01.03.2025;Betriebsstoffe;9,90;x;1;10,0;100;100",
                          "1;AB-CD 123;02.03.2025;Sonstiges;20,00;x;2;;110;100"}));
    // A fuel booking without litres, ticked in, gets "0,0", as the booking window writes it.
    p = plan(env, reading({row(QDate(2025, 3, 1), 100, kFuel, 18.54, std::nullopt, "Laden")}), {},
             {0});
    QCOMPARE(newLinesByYear(p)["2025"],
             QStringList{"1;AB-CD 123;01.03.2025;Kraftstoff;18,54;Laden;1;0,0;100;100"});
}

void TestImportPlan::textTheFileCannotHold()
{
    TestEnv env;
    // Windows-1252 holds "Ö" and "€" but no check mark; a ";" would split the line.
    const ImportPlan p =
        plan(env, reading({row(QDate(2025, 3, 1), 100, kCost, 9, std::nullopt, "Öl ✓; 9 €\nbar")}));
    QCOMPARE(previewText(p, 0, PreviewColumn::Kommentar), "Öl ✓, 9 € bar");
    QVERIFY(writeImport(p, loadStoredBookings(env.context.paths.dataDir, "1")).ok);
    QCOMPARE(env.readData("Buch2025Kfz1.csv"),
             QByteArray("1;AB-CD 123;01.03.2025;Wartung;9,00;\xD6l ?, 9 \x80 bar;1;;100;100\r\n"));
}

void TestImportPlan::yearNamedByTheFile()
{
    TestEnv env;
    ImportRow late = row(QDate(2025, 1, 2), 100, kCost, 10);
    late.year = 2024;
    const ImportPlan p = plan(env, reading({late}));
    QCOMPARE(newLinesByYear(p).keys(), QStringList{"2024"});
}

void TestImportPlan::badBookingNumberStopsOnlyItsYear()
{
    TestEnv env;
    env.writeData("Buch2025Kfz1.csv", ansi("1;AB-CD 123;01.01.2025;Wartung;10,00;x;abc;;5;5\r\n"));
    const ImportPlan p = plan(env, reading({row(QDate(2025, 2, 1), 100, kCost, 10),
                                            row(QDate(2024, 2, 1), 90, kCost, 10)}));
    QCOMPARE(statuses(p),
             (QStringList{"''abc'' ist kein gültiger Integer-Wert (Buch2025Kfz1.csv)", "neu"}));
    QCOMPARE(newLinesByYear(p).keys(), QStringList{"2024"});
}

void TestImportPlan::summary_data()
{
    // new, present, not a cost, faulty, doubtful, skipped
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("text");
    QTest::newRow("as the window shows it")
        << QList<int>{23, 4, 0, 2, 0, 0} << 3
        << "23 neue Buchungen in 3 Jahren, 4 schon vorhanden, 2 fehlerhaft";
    QTest::newRow("one") << QList<int>{1, 0, 0, 0, 0, 0} << 1
                         << "1 neue Buchung in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft";
    QTest::newRow("nothing new, some without costs")
        << QList<int>{0, 6, 2, 0, 0, 0} << 0
        << "0 neue Buchungen, 6 schon vorhanden, 0 fehlerhaft, 2 ohne Kosten";
    QTest::newRow("to be checked and left out")
        << QList<int>{2, 0, 1, 0, 3, 4} << 1
        << "2 neue Buchungen in 1 Jahr, 0 schon vorhanden, 0 fehlerhaft, 3 zu prüfen, "
           "4 ausgelassen, 1 ohne Kosten";
}

void TestImportPlan::summary()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, years);
    QFETCH(QString, text);
    ImportPlan p;
    p.newCount = counts[0];
    p.presentCount = counts[1];
    p.notACostCount = counts[2];
    p.faultyCount = counts[3];
    p.doubtfulCount = counts[4];
    p.skippedCount = counts[5];
    for (int year = 0; year < years; ++year) {
        p.rows.append(PlannedRow{RowStatus::New, "neu", "Wartung", "1,00", false,
                                 QString::number(2020 + year), 1, 1, 1, FillUp{}});
        p.newRows.append(year);
    }
    QCOMPARE(importSummary(p), text);
}

void TestImportPlan::skippedAndMoneyReceived()
{
    TestEnv env;
    ImportReading r = reading({row(QDate(2025, 3, 1), 100, "refund", 15),
                               row(QDate(2025, 3, 2), 110, "purchase", 9000),
                               row(QDate(2025, 3, 3), 120, kCost, 20)});
    r.categories
        << SourceCategory{"refund", "Erstattung", kSkipTarget, 1, "Erstattung, keine Kosten", true}
        << SourceCategory{
               "purchase", "Kaufpreis", kSkipTarget, 1, "Kaufpreis, keine laufenden Kosten", false};
    ImportPlan p = plan(env, r);
    QCOMPARE(statuses(p),
             (QStringList{"Erstattung, keine Kosten", "Kaufpreis, keine laufenden Kosten", "neu"}));
    QCOMPARE(previewText(p, 0, PreviewColumn::Kostenart), "nicht importieren");
    QCOMPARE(previewText(p, 0, PreviewColumn::Betrag), "15,00");
    QCOMPARE(p.skippedCount, 2);
    QCOMPARE(newLinesByYear(p)["2025"].size(), 1);
    // Mapped after all: money received is a credit, a purchase price a cost;
    // a category the user sends nowhere says so.
    p = plan(env, r, {{"refund", "Reparatur"}, {"purchase", "Sonstiges"}, {kCost, kSkipTarget}});
    QCOMPARE(statuses(p), (QStringList{"neu", "neu", "nicht importieren"}));
    QCOMPARE(newLinesByYear(p)["2025"],
             (QStringList{"1;AB-CD 123;01.03.2025;Reparatur;-15,00;x;1;;100;100",
                          "1;AB-CD 123;02.03.2025;Sonstiges;9000,00;x;2;;110;100"}));
    // A credit already booked is found again.
    QVERIFY(writeImport(p, loadStoredBookings(env.context.paths.dataDir, "1")).ok);
    p = plan(env, r, {{"refund", "Sonstiges"}, {"purchase", "Sonstiges"}});
    QCOMPARE(statuses(p), (QStringList{"schon vorhanden", "schon vorhanden", "neu"}));
}

void TestImportPlan::doubtful_data()
{
    QTest::addColumn<QList<ImportRow>>("rows");
    QTest::addColumn<QStringList>("statuses");
    const QDate day(2025, 3, 1);
    QTest::newRow("fuel without litres")
        << QList<ImportRow>{row(day, 100, kFuel, 70), row(day, 100, kFuel, 70, 0.0)}
        << QStringList{"prüfen: Kraftstoff ohne Litermenge", "prüfen: Kraftstoff ohne Litermenge"};
    ImportRow kwh = row(day, 100, kFuel, 18.54);
    kwh.quantityNotLitres = true;
    QTest::newRow("electricity in kWh is no doubt") << QList<ImportRow>{kwh} << QStringList{"neu"};
    QTest::newRow("amount typed in cents")
        << QList<ImportRow>{row(day, 100, kFuel, 7000, 41.2)}
        << QStringList{"prüfen: Literpreis 169,90 € außerhalb 0,30–5,00 €"};
    QTest::newRow("litre price instead of the total")
        << QList<ImportRow>{row(day, 100, kFuel, 1.69, 41.2)}
        << QStringList{"prüfen: Literpreis 0,04 € außerhalb 0,30–5,00 €"};
    QTest::newRow("litre prices at the limits")
        << QList<ImportRow>{row(day, 100, kFuel, 12, 40), row(day, 100, kFuel, 200, 40)}
        << QStringList{"neu", "neu"};
    QTest::newRow("just beyond the limits")
        << QList<ImportRow>{row(day, 100, kFuel, 11.6, 40), row(day, 100, kFuel, 200.4, 40)}
        << QStringList{"prüfen: Literpreis 0,29 € außerhalb 0,30–5,00 €",
                       "prüfen: Literpreis 5,01 € außerhalb 0,30–5,00 €"};
    QTest::newRow("a litre price of another category is no doubt")
        << QList<ImportRow>{row(day, 100, kCost, 70, 1)} << QStringList{"neu"};
    ImportRow first = row(QDate(2025, 3, 2), 12410, kCost, 10);
    first.line = 7;
    QTest::newRow("mileage lower than the row before in time")
        << QList<ImportRow>{row(QDate(2025, 3, 3), 11000, kCost, 20), first,
                            row(QDate(2025, 3, 4), 12500, kCost, 30)}
        << QStringList{"prüfen: Kmstand 11000 kleiner als 12410 in Zeile 7", "neu", "neu"};
    ImportRow noColumn = row(day, std::nullopt, kCost, 10);
    noColumn.doubt = "keine Spalte für den Kmstand gefunden";
    QTest::newRow("no mileage column")
        << QList<ImportRow>{noColumn}
        << QStringList{"prüfen: keine Spalte für den Kmstand gefunden"};
}

void TestImportPlan::doubtful()
{
    QFETCH(QList<ImportRow>, rows);
    QFETCH(QStringList, statuses);
    TestEnv env;
    const ImportPlan p = plan(env, reading(rows));
    QCOMPARE(::statuses(p), statuses);
    const auto doubtful = std::count_if(statuses.cbegin(), statuses.cend(),
                                        [](const QString& s) { return s.startsWith("prüfen: "); });
    QCOMPARE(p.doubtfulCount, int(doubtful));
    QCOMPARE(p.newCount + p.doubtfulCount, int(rows.size()));
}

void TestImportPlan::doubtfulTickedIn()
{
    TestEnv env;
    const ImportReading r = reading(
        {row(QDate(2025, 3, 1), 100, kFuel, 7000, 41.2), row(QDate(2025, 3, 2), 200, kCost, 20)});
    const ImportPlan p = plan(env, r, {}, {0});
    QCOMPARE(statuses(p),
             (QStringList{"neu, geprüft: Literpreis 169,90 € außerhalb 0,30–5,00 €", "neu"}));
    QVERIFY(p.rows[0].doubtful);
    QVERIFY(!p.rows[1].doubtful);
    QCOMPARE(newLinesByYear(p)["2025"].value(0),
             "1;AB-CD 123;01.03.2025;Kraftstoff;7000,00;x;1;41,2;100;100");
}

void TestImportPlan::fillUpFields_data()
{
    QTest::addColumn<QString>("fuel"); // the vehicle's "Kraftstoffart"
    QTest::addColumn<ImportRow>("read");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("status");
    // The fields after the tenth as the new line holds them (Energie;Merkmale;Ladeort,
    // cut after the last one that is not empty).
    QTest::addColumn<QString>("tail");
    const std::optional<EnergyKind> liquid = EnergyKind::LiquidFuel;
    const std::optional<EnergyKind> electricity = EnergyKind::Electricity;
    const std::optional<EnergyKind> gas = EnergyKind::NaturalGas;
    const std::optional<EnergyKind> none;
    const auto ac = ChargingPlace::PublicAc;
    const auto dc = ChargingPlace::PublicDc;
    QTest::newRow("full petrol: ten fields")
        << "Benzin" << fillUpRow(kFuel, liquid, false, "") << false << "neu"
        << "";
    QTest::newRow("partial petrol")
        << "Benzin" << fillUpRow(kFuel, liquid, false, "T") << false << "neu"
        << ";T";
    QTest::newRow("after a missing one")
        << "Diesel" << fillUpRow(kFuel, liquid, false, "F") << false << "neu"
        << ";F";
    QTest::newRow("partial, after a missing one")
        << "Diesel" << fillUpRow(kFuel, liquid, false, "TF") << false << "neu"
        << ";TF";
    QTest::newRow("energy not said, vehicle's fuel unknown")
        << "" << fillUpRow(kFuel, none, false, "F") << false << "neu"
        << ";F";
    QTest::newRow("natural gas of a CNG car")
        << "Erdgas (CNG)" << fillUpRow(kFuel, gas, false, "T") << false << "neu"
        << ";T";
    QTest::newRow("charge of an electric car: place, no marks")
        << "Elektro" << fillUpRow(kFuel, electricity, false, "T", dc) << false << "neu"
        << ";;öffentlich DC";
    QTest::newRow("plug-in hybrid's electricity is its second energy")
        << "Plug-in-Hybrid Benzin" << fillUpRow(kFuel, electricity, false, "", ac) << false << "neu"
        << "2;;öffentlich AC";
    QTest::newRow("plug-in hybrid's petrol is its first")
        << "Plug-in-Hybrid Benzin" << fillUpRow(kFuel, liquid, false, "F", ac) << false << "neu"
        << ";F";
    QTest::newRow("second tank without energy, vehicle of two")
        << "Plug-in-Hybrid Diesel" << fillUpRow(kFuel, none, true, "") << false << "neu"
        << "2";
    QTest::newRow("second tank without energy, vehicle of one")
        << "Erdgas (CNG)" << fillUpRow(kFuel, none, true, "T") << false << "neu"
        << ";T";
    QTest::newRow("marks only on fuel bookings")
        << "Benzin" << fillUpRow(kCost, liquid, false, "TF") << false << "neu"
        << "";
    QTest::newRow("kWh for a petrol car")
        << "Benzin" << fillUpRow(kFuel, electricity, false, "") << false
        << "prüfen: Strom, aber das Fahrzeug fährt mit Benzin"
        << "";
    QTest::newRow("petrol for an electric car")
        << "Elektro" << fillUpRow(kFuel, liquid, false, "") << false
        << "prüfen: Kraftstoff, aber das Fahrzeug fährt mit Elektro"
        << "";
    QTest::newRow("natural gas for a car of unknown fuel")
        << " " << fillUpRow(kFuel, gas, false, "") << false
        << "prüfen: Erdgas, aber das Fahrzeug fährt mit Kraftstoff"
        << "";
    QTest::newRow("hydrogen for a CNG car")
        << "Erdgas (CNG)" << fillUpRow(kFuel, EnergyKind::Hydrogen, false, "") << false
        << "prüfen: Wasserstoff, aber das Fahrzeug fährt mit Erdgas (CNG)"
        << "";
    QTest::newRow("bi-fuel car's LPG from the second tank")
        << "Benzin/Autogas" << fillUpRow(kFuel, liquid, true, "T") << false << "neu"
        << "2;T";
    QTest::newRow("bi-fuel car's petrol from the first tank")
        << "Benzin/Autogas" << fillUpRow(kFuel, liquid, false, "") << false << "neu"
        << "";
    QTest::newRow("bi-fuel car's natural gas")
        << "Benzin/Erdgas (CNG)" << fillUpRow(kFuel, gas, true, "F") << false << "neu"
        << "2;F";
    // Ticked in all the same: the vehicle's first energy, with what applies to it.
    QTest::newRow("kWh for a petrol car, ticked in")
        << "Benzin" << fillUpRow(kFuel, electricity, false, "T", ac) << true
        << "neu, geprüft: Strom, aber das Fahrzeug fährt mit Benzin"
        << ";T";
}

void TestImportPlan::fillUpFields()
{
    QFETCH(QString, fuel);
    QFETCH(ImportRow, read);
    QFETCH(bool, accepted);
    QFETCH(QString, status);
    QFETCH(QString, tail);
    TestEnv env;
    const ImportPlan p =
        plan(env, reading({read}), {}, accepted ? AcceptedRows{0} : AcceptedRows{}, fuel);
    QCOMPARE(statuses(p), QStringList{status});
    const QStringList lines = newLinesByYear(p).value("2025");
    if (status.startsWith("prüfen: ")) {
        QVERIFY(lines.isEmpty());
        return;
    }
    QCOMPARE(lines.size(), 1);
    const QStringList fields = lines.front().split(u';');
    QCOMPARE(fields.first(10).join(u';'),
             QString("1;AB-CD 123;01.03.2025;%1;70,00;x;1;%2;1000;1000")
                 .arg(read.categoryKey == kFuel ? "Kraftstoff" : "Wartung",
                      read.categoryKey == kFuel ? "40,0" : ""));
    QCOMPARE(fields.mid(10).join(u';'), tail);
}

void TestImportPlan::fuelRowInPreview_data()
{
    QTest::addColumn<QString>("fuel"); // the vehicle's "Kraftstoffart"
    QTest::addColumn<ImportRow>("read");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("quantity");
    const std::optional<EnergyKind> none;
    ImportRow partialPetrol = fillUpRow(kFuel, EnergyKind::LiquidFuel, false, "T");
    partialPetrol.litres = 45.4;
    QTest::newRow("partial petrol") << "Benzin" << partialPetrol << "neu"
                                    << "45,40 l · Teilbetankung";
    QTest::newRow("both marks") << "Diesel" << fillUpRow(kFuel, EnergyKind::LiquidFuel, false, "TF")
                                << "neu"
                                << "40,00 l · Teilbetankung · vorherige Betankung fehlt";
    QTest::newRow("charge, its place is no mark")
        << "Elektro"
        << fillUpRow(kFuel, EnergyKind::Electricity, false, "", ChargingPlace::PublicDc) << "neu"
        << "40,00 kWh";
    QTest::newRow("natural gas after a missing fill-up")
        << "Erdgas (CNG)" << fillUpRow(kFuel, EnergyKind::NaturalGas, false, "F") << "neu"
        << "40,00 kg · vorherige Betankung fehlt";
    QTest::newRow("plug-in hybrid's second tank")
        << "Plug-in-Hybrid Benzin" << fillUpRow(kFuel, none, true, "") << "neu"
        << "40,00 kWh";
    QTest::newRow("kWh for a petrol car: the row's unit")
        << "Benzin" << fillUpRow(kFuel, EnergyKind::Electricity, false, "")
        << "prüfen: Strom, aber das Fahrzeug fährt mit Benzin"
        << "40,00 kWh";
    // A file that names no energy (LubeLogger): 60 units for 9 € is cheap
    // electricity, but no litre of fuel costs 0,15 €.
    const ImportRow cheap = row(QDate(2025, 3, 1), 1000, kFuel, 9, 60);
    QTest::newRow("no energy named, electric car: no litre price check")
        << "Elektro" << cheap << "neu"
        << "60,00 kWh";
    QTest::newRow("no energy named, natural gas car: no litre price check")
        << "Erdgas (CNG)" << cheap << "neu"
        << "60,00 kg";
    QTest::newRow("no energy named, petrol car: litre price checked")
        << "Benzin" << cheap << "prüfen: Literpreis 0,15 € außerhalb 0,30–5,00 €"
        << "60,00 l";
}

// The preview names the unit of each fuel row's quantity and its marks, and
// checks the price per litre only of quantities booked in litres.
void TestImportPlan::fuelRowInPreview()
{
    QFETCH(QString, fuel);
    QFETCH(ImportRow, read);
    QFETCH(QString, status);
    QFETCH(QString, quantity);
    TestEnv env;
    const ImportPlan p = plan(env, reading({read}), {}, {}, fuel);
    QCOMPARE(previewText(p, 0, PreviewColumn::Status), status);
    QCOMPARE(previewText(p, 0, PreviewColumn::Menge), quantity);
}

void TestImportPlan::otherVehicle_data()
{
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("km"); // the file's readings begin here
    QTest::addColumn<QString>("warning");
    const QString booked = "Die Kilometerstände der Datei liegen weit unter denen, die für "
                           "„M-AB 1234“ schon gebucht sind (bis 48900 km).";
    QTest::newRow("the plate of the vehicle chosen, spelled otherwise")
        << "m-ab1234"
        << "Golf" << 49000 << QString();
    QTest::newRow("another plate")
        << "GÖ-TV 77"
        << "Golf" << 49000 << "Die Datei gehört zu „GÖ-TV 77“, gewählt ist „M-AB 1234“.";
    QTest::newRow("no plate, the model as name") << ""
                                                 << "Mein Golf" << 49000 << QString();
    QTest::newRow("no plate, another name")
        << ""
        << "Papas Passat" << 49000
        << "Die Datei gehört zu „Papas Passat“, gewählt ist „M-AB 1234“.";
    QTest::newRow("nothing named, readings as booked") << ""
                                                       << "" << 48500 << QString();
    QTest::newRow("readings far below those booked") << ""
                                                     << "" << 12000 << booked;
    QTest::newRow("both") << "GÖ-TV 77"
                          << "" << 12000
                          << "Die Datei gehört zu „GÖ-TV 77“, gewählt ist „M-AB 1234“.\n" + booked;
}

void TestImportPlan::otherVehicle()
{
    QFETCH(QString, plate);
    QFETCH(QString, name);
    QFETCH(int, km);
    QFETCH(QString, warning);
    TestEnv env;
    env.writeData("Buch2024Kfz1.csv",
                  ansi("1;M-AB 1234;01.03.2024;Kraftstoff;65,50;x;1;45,3;48210;48210\r\n"
                       "1;M-AB 1234;01.06.2024;Wartung;65,50;x;2;;48900;48210\r\n"));
    ImportReading r =
        reading({row(QDate(2024, 5, 1), km, kCost, 10), row(QDate(2024, 7, 1), km + 300, kCost, 10),
                 row(QDate(2024, 8, 1), km + 600, kCost, 10)});
    r.vehiclePlate = plate;
    r.vehicleName = name;
    const ImportPlan p = plan(env, r);
    QCOMPARE(otherVehicleWarning(r, p, ImportVehicle("1", "M-AB 1234", {"VW", "Golf"})), warning);
}

int runImportPlanTests(int argc, char** argv)
{
    TestImportPlan test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_import_plan.moc"
