/*
 * Checks the fill-up fields a booking line carries after its tenth field (energy, marks and
 * charging place) through parsing, formatting and the ledger, without widgets. parseBooking reads
 * a line, fillUpOf and setFillUp take the fill-up out or put it in, and formatBooking writes the
 * line back. fillUpControls decides from category and fuel which controls apply and in which unit,
 * and shownFillUp drops what hidden controls hold. The last test runs BookingLedger on a year file
 * to show that unchanged lines keep their extra fields.
 */
#include "bookings/booking_ledger.h"
#include "bookings/fill_up.h"
#include "test_env.h"
#include "test_suites.h"

#include <QtTest>

// Registers both types with Qt's meta-type system so they can serve as data-table columns in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(FillUp)
Q_DECLARE_METATYPE(EnergyUnit)

class TestFillUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesReadAndWrittenBack_data();
    void linesReadAndWrittenBack();
    void fillUpWritesOnlyWhatIsNotDefault_data();
    void fillUpWritesOnlyWhatIsNotDefault();
    void captionsFollowTheUnit_data();
    void captionsFollowTheUnit();
    void controlsFollowCategoryAndEnergy_data();
    void controlsFollowCategoryAndEnergy();
    void rewriteKeepsOtherBookingsFields();
};

namespace {

// A booking with exactly ten fields. Its tenth field, 47650, is the old mileage that every row
// checks.
const QString kTen = QStringLiteral("3;AB-CD 123;08.12.2023;Kraftstoff;65,50;Tanken;17;45,3;"
                                    "48210;47650");

// An energyIndex of 0 is the vehicle's first energy, and 1 its second.
FillUp fillUp(int energyIndex, bool partial, bool previousMissing,
              ChargingPlace place = ChargingPlace::Unknown)
{
    return FillUp{energyIndex, partial, previousMissing, place};
}

// The first ten fields as a program that knew nothing after them took them:
// the line cut at every ";".
QStringList firstTenAsBefore(const QString& line)
{
    // split keeps empty parts. The list is padded to ten and cut at ten, so kTen + ";;T" gives
    // twelve parts whose first ten are kTen's fields.
    QStringList parts = line.split(u';');
    while (parts.size() < 10)
        parts << QString();
    return parts.mid(0, 10);
}

} // namespace

void TestFillUp::linesReadAndWrittenBack_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<FillUp>("expected");

    // An empty eleventh field reads as energy index 0, while 2 reads as index 1. T marks a partial
    // fill-up and F a missing previous one.
    QTest::newRow("ten fields: full fill-up of the first energy")
        << kTen << fillUp(0, false, false);
    QTest::newRow("partial") << kTen + ";;T" << fillUp(0, true, false);
    QTest::newRow("fill-up before missing") << kTen + ";;F" << fillUp(0, false, true);
    // FT is read in either order. Because the line is unchanged, it is written back as FT, not as
    // the TF that setFillUp produces.
    QTest::newRow("both marks, either order") << kTen + ";;FT" << fillUp(0, true, true);
    QTest::newRow("second energy charged at home")
        << kTen + ";2;;Zuhause" << fillUp(1, false, false, ChargingPlace::Home);
    QTest::newRow("public DC charge")
        << kTen + ";2;;öffentlich DC" << fillUp(1, false, false, ChargingPlace::PublicDc);
    // Values that are not recognised read as defaults, and the line is still written back
    // unchanged.
    QTest::newRow("unknown energy, marks and place read as nothing")
        << kTen + ";Diesel;X;Tankstelle" << fillUp(0, false, false);
    // Fields after the thirteenth are ignored by fillUpOf but kept by formatBooking.
    QTest::newRow("fields of a later version after the thirteenth")
        << kTen + ";2;T;öffentlich AC;Zukunft;noch mehr"
        << fillUp(1, true, false, ChargingPlace::PublicAc);
}

// Every line reads as its fill-up, is written back byte for byte, and keeps
// its first ten fields where a reader that stops at the tenth finds them.
void TestFillUp::linesReadAndWrittenBack()
{
    QFETCH(QString, line);
    QFETCH(FillUp, expected);
    const BookingRecord booking = parseBooking(line);
    QCOMPARE(fillUpOf(booking), expected);
    QCOMPARE(formatBooking(booking), line);
    // The field views must give the same first fields as a plain split on ;, whatever follows
    // them.
    const BookingFieldViews views = bookingFieldViews(line);
    const QStringList before = firstTenAsBefore(line);
    for (int i = 0; i < kBookingFieldCount; ++i)
        QCOMPARE(views[size_t(i)].toString(), before[i]);
    QCOMPARE(booking.AltKm, QStringLiteral("47650"));
}

void TestFillUp::fillUpWritesOnlyWhatIsNotDefault_data()
{
    QTest::addColumn<FillUp>("fillUp");
    QTest::addColumn<QString>("tail");

    // The tail stops after the last field that differs from the default. A place alone, therefore,
    // still writes the empty energy and marks fields before it.
    QTest::newRow("full fill-up of the first energy") << fillUp(0, false, false) << "";
    QTest::newRow("partial") << fillUp(0, true, false) << ";;T";
    QTest::newRow("partial after a missing one") << fillUp(0, true, true) << ";;TF";
    QTest::newRow("second energy") << fillUp(1, false, false) << ";2";
    QTest::newRow("place of a charge")
        << fillUp(1, false, false, ChargingPlace::PublicAc) << ";2;;öffentlich AC";
    QTest::newRow("place with the first energy")
        << fillUp(0, false, false, ChargingPlace::Employer) << ";;;Arbeitgeber";
}

void TestFillUp::fillUpWritesOnlyWhatIsNotDefault()
{
    QFETCH(FillUp, fillUp);
    QFETCH(QString, tail);
    // A booking that had other marks is changed to this fill-up.
    BookingRecord booking = parseBooking(kTen + QStringLiteral(";2;TF;Zuhause"));
    // setFillUp replaces all of the old ;2;TF;Zuhause, so a default fill-up leaves kTen with
    // nothing after it.
    setFillUp(booking, fillUp);
    const QString line = formatBooking(booking);
    QCOMPARE(line, kTen + tail);
    // Reading the new line gives back the same fill-up.
    QCOMPARE(fillUpOf(parseBooking(line)), fillUp);
}

void TestFillUp::captionsFollowTheUnit_data()
{
    QTest::addColumn<EnergyUnit>("unit");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");

    QTest::newRow("litres") << EnergyUnit::Litre << "Liter"
                            << "Literpreis";
    QTest::newRow("kilograms") << EnergyUnit::Kilogram << "kg"
                               << "Preis/kg";
    QTest::newRow("kWh") << EnergyUnit::KilowattHour << "kWh"
                         << "Preis/kWh";
}

void TestFillUp::captionsFollowTheUnit()
{
    QFETCH(EnergyUnit, unit);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QCOMPARE(quantityCaption(unit), quantity);
    QCOMPARE(unitPriceCaption(unit), price);
}

void TestFillUp::controlsFollowCategoryAndEnergy_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<int>("energyIndex");
    QTest::addColumn<bool>("energyChoice");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<bool>("place");
    QTest::addColumn<EnergyUnit>("unit");

    QTest::newRow("petrol fill-up")
        << "Kraftstoff"
        << "Super E10" << 0 << false << true << false << EnergyUnit::Litre;
    QTest::newRow("natural gas fill-up")
        << "Kraftstoff"
        << "Erdgas (CNG)" << 0 << false << true << false << EnergyUnit::Kilogram;
    QTest::newRow("electric charge")
        << "Kraftstoff"
        << "Elektro" << 0 << false << false << true << EnergyUnit::KilowattHour;
    QTest::newRow("plug-in hybrid fuel")
        << "Kraftstoff"
        << "Plug-in-Hybrid Diesel" << 0 << true << true << false << EnergyUnit::Litre;
    QTest::newRow("plug-in hybrid charge")
        << "Kraftstoff"
        << "Plug-in-Hybrid Benzin" << 1 << true << false << true << EnergyUnit::KilowattHour;
    // Index 1 on a vehicle with a single energy still gives kWh and the place.
    QTest::newRow("second energy of a vehicle with one reads as its first")
        << "Kraftstoff"
        << "Elektro" << 1 << false << false << true << EnergyUnit::KilowattHour;
    QTest::newRow("consumables of an electric car stay in litres")
        << "Betriebsstoffe"
        << "Elektro" << 0 << false << false << false << EnergyUnit::Litre;
    QTest::newRow("repair of a plug-in hybrid")
        << "Reparatur"
        << "Plug-in-Hybrid Benzin" << 1 << false << false << false << EnergyUnit::Litre;
    // The category is compared exactly, so a trailing blank makes it a booking without fill-up
    // controls.
    QTest::newRow("category text not exactly Kraftstoff")
        << "Kraftstoff "
        << "Elektro" << 0 << false << false << false << EnergyUnit::Litre;
}

void TestFillUp::controlsFollowCategoryAndEnergy()
{
    QFETCH(QString, category);
    QFETCH(QString, fuel);
    QFETCH(int, energyIndex);
    QFETCH(bool, energyChoice);
    QFETCH(bool, marks);
    QFETCH(bool, place);
    QFETCH(EnergyUnit, unit);
    const FillUpControls controls = fillUpControls(category, vehicleEnergies(fuel), energyIndex);
    QCOMPARE(controls.energyChoice, energyChoice);
    QCOMPARE(controls.marks, marks);
    QCOMPARE(controls.place, place);
    QCOMPARE(controls.unit, unit);
    // What a hidden control holds is not stored.
    const FillUp ticked = fillUp(energyIndex, true, true, ChargingPlace::Home);
    const FillUp kept = shownFillUp(ticked, controls);
    // The energy index is kept in every row, even where no energy choice is shown. The two marks
    // are kept or dropped together, and the place only when it is shown.
    QCOMPARE(kept.energyIndex, energyIndex);
    QCOMPARE(kept.partial && kept.previousMissing, marks);
    QCOMPARE(kept.place == ChargingPlace::Home, place);
}

// Changing or deleting one booking writes the year file anew: the other
// lines, with whatever follows their tenth field, stay byte for byte.
void TestFillUp::rewriteKeepsOtherBookingsFields()
{
    TestEnv env;
    // Three lines: one with ten fields, a charge with its place, and a line running to a fifteenth
    // field.
    const QString plain = QStringLiteral("3;K;02.01.2024;Wartung;90,00;x;1;;1000;900");
    const QString charge = QStringLiteral("3;K;03.01.2024;Kraftstoff;9,90;y;2;22,0;1100;1000;2;;"
                                          "öffentlich DC");
    const QString later = QStringLiteral("3;K;04.01.2024;Kraftstoff;50,00;z;3;30,0;1200;1100;;T;;"
                                         "neu;1");
    const QString path = env.dataFile(QStringLiteral("Buch2024Kfz3.csv"));
    writeFileBytes(path, ansi(plain + "\r\n" + charge + "\r\n" + later + "\r\n"));

    BookingLedger ledger;
    // The ledger is opened on the 2024 file of vehicle 3 and must read it before bookings can be
    // taken out.
    ledger.open(env.context.paths.dataDir, QStringLiteral("2024"), QStringLiteral("3"));
    QVERIFY(ledger.read());
    BookingRecord changed = ledger.bookingAt(0);
    changed.Betrag = QStringLiteral("95,00");
    ledger.replace(0, changed);
    BookingRecord added = parseBooking(QStringLiteral("3;K;05.01.2024;Kraftstoff;40,00;;4;25,0;"
                                                      "1300;1200"));
    // The appended booking gets a partial mark, so its line ends with ;;T.
    setFillUp(added, fillUp(0, true, false));
    ledger.append(added);
    QVERIFY(ledger.write());
    QCOMPARE(readFileBytes(path),
             ansi("3;K;02.01.2024;Wartung;95,00;x;1;;1000;900\r\n" + charge + "\r\n" + later +
                  "\r\n3;K;05.01.2024;Kraftstoff;40,00;;4;25,0;1300;1200;;T\r\n"));

    // Removing the first booking and writing again leaves the charge first; after a new read its
    // place still parses as public DC.
    ledger.remove(0);
    QVERIFY(ledger.write());
    QVERIFY(ledger.read());
    QCOMPARE(ledger.lines().mid(0, 2), (QStringList{charge, later}));
    QCOMPARE(fillUpOf(ledger.bookingAt(0)), fillUp(1, false, false, ChargingPlace::PublicDc));
}

// Runs this class's tests and returns QTest::qExec's result.
int runFillUpTests(int argc, char** argv)
{
    TestFillUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fill_up.moc"
