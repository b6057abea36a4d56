/*
 * Tests the per-vehicle logbook settings file: the path built from a vehicle id, the presets
 * returned when nothing is set, exact bytes on writing, and lenient reading of hand-edited files.
 * leasedHybrid and kLeasedHybridFile describe the same settings, so writing one must give the
 * other and reading the other must give back the first. Invalid values fall back to the presets
 * one by one, and writing keeps lines it does not own.
 */
#include "company_car_suites.h"
#include "logbook/logbook_settings.h"
#include "test_env.h"

#include <QtTest>

// Needed so LogbookSettings can be a QTest data column in read_data.
Q_DECLARE_METATYPE(LogbookSettings)

namespace {

// Sets every field away from its preset, so the round trip checks each key. 5 285 012 cents is
// written as "52850,12".
LogbookSettings leasedHybrid()
{
    LogbookSettings s;
    s.keepLogbook = true;
    s.listPriceCents = 5285012;
    s.acquired = QDate(2025, 3, 1);
    s.co2GramsPerKm = 28;
    s.electricRangeKm = 82;
    s.commuteKm = 25;
    s.commuteMethod = CommuteMethod::PerTripDay;
    s.user = CarUser::BusinessOwner;
    s.financing = Financing::Lease;
    s.purchasePriceCents = 0;
    s.usefulLifeYears = 8;
    s.leaseRateCents = 39900;
    s.leaseDownPaymentCents = 360000;
    s.leaseMonths = 48;
    s.costCategories = {QStringLiteral("Kraftstoff"), QStringLiteral("Pflege/Waschen"),
                        QStringLiteral("Sonstiges")};
    return s;
}

// The exact bytes writeLogbookSettings must produce, in this key order, with CRLF line ends and a
// decimal comma.
const QByteArray kLeasedHybridFile = "Fahrtenbuch f\xfchren=ja\r\n"
                                     "Bruttolistenpreis=52850,12\r\n"
                                     "Anschaffungsdatum=01.03.2025\r\n"
                                     "CO2 g/km=28\r\n"
                                     "Elektrische Reichweite km=82\r\n"
                                     "Entfernung Arbeitsweg km=25\r\n"
                                     "Arbeitsweg=Fahrtag\r\n"
                                     "Nutzer=Unternehmer\r\n"
                                     "Anschaffung=Leasing\r\n"
                                     "Kaufpreis=0,00\r\n"
                                     "Nutzungsdauer Jahre=8\r\n"
                                     "Leasingrate=399,00\r\n"
                                     "Leasing-Sonderzahlung=3600,00\r\n"
                                     "Leasinglaufzeit Monate=48\r\n"
                                     "Kostenarten=Kraftstoff,Pflege/Waschen,Sonstiges\r\n";

} // namespace

// The per-vehicle file "FahrtenbuchKfz<N>.ini": presets, what people type by
// hand, and writing it in the program's file format.
class TestLogbookSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathAndPresets();
    void writtenFileRoundTrips();
    void read_data();
    void read();
    void writeKeepsOtherLines();
};

void TestLogbookSettings::pathAndPresets()
{
    TestEnv env;
    const QString dir = env.context.paths.dataDir;
    QCOMPARE(logbookSettingsPath(dir, QStringLiteral("3")),
             env.dataFile(QStringLiteral("FahrtenbuchKfz3.ini")));
    // An id containing "../" yields an empty path instead of one outside the data directory.
    QVERIFY(logbookSettingsPath(dir, QStringLiteral("../1")).isEmpty());
    const LogbookSettings presets =
        readLogbookSettings(logbookSettingsPath(dir, QStringLiteral("3")));
    // Nothing was written for vehicle 3, so reading the missing file gives the default settings.
    QCOMPARE(presets, LogbookSettings{});
    QCOMPARE(presets.usefulLifeYears, 6);
    QVERIFY(!presets.keepLogbook);
    // Parking, tolls and fines ("Sonstiges") only when the user chooses them.
    QCOMPARE(presets.costCategories,
             (QStringList{QStringLiteral("Kraftstoff"), QStringLiteral("Betriebsstoffe"),
                          QStringLiteral("Pflege/Waschen"), QStringLiteral("Wartung"),
                          QStringLiteral("Reparatur"), QStringLiteral("Versicherung"),
                          QStringLiteral("Steuer"), QStringLiteral("Leasing"),
                          QStringLiteral("Finanzierung"), QStringLiteral("Reifen"),
                          QStringLiteral("Zubehör")}));
}

void TestLogbookSettings::writtenFileRoundTrips()
{
    TestEnv env;
    const QString path = env.dataFile(QStringLiteral("FahrtenbuchKfz2.ini"));
    QVERIFY(writeLogbookSettings(path, leasedHybrid()));
    QCOMPARE(env.readData(QStringLiteral("FahrtenbuchKfz2.ini")), kLeasedHybridFile);
    // The file must read back equal to the settings that wrote it.
    QCOMPARE(readLogbookSettings(path), leasedHybrid());
}

void TestLogbookSettings::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LogbookSettings>("settings");
    QTest::newRow("as written") << kLeasedHybridFile << leasedHybrid();

    LogbookSettings byHand;
    byHand.listPriceCents = 4567800;
    byHand.commuteKm = 12;
    byHand.usefulLifeYears = 8;
    byHand.costCategories = {QStringLiteral("Kraftstoff"), QStringLiteral("Zubehör")};
    // Keys match regardless of case and surrounding blanks, LF line ends work, and a price without
    // decimals is whole euros (45678 becomes 4 567 800 cents). Categories match regardless of
    // case, unknown ones such as Parken are dropped, and the result follows the preset order, not
    // the file's order.
    QTest::newRow("edited by hand: case, blanks, LF, unknown categories")
        << QByteArray("bruttolistenpreis = 45678\nENTFERNUNG ARBEITSWEG KM=12\n"
                      "nutzungsdauer jahre= 8 \nKostenarten= zubeh\xf6r , Parken,KRAFTSTOFF\n")
        << byHand;

    // Each unusable value falls back to its own preset: an answer other than ja/nein, a negative
    // price, 31 February, a non-numeric CO2, an unknown commute method or user, a useful life of
    // 0, a 241-month lease and a 1 001 km commute.
    QTest::newRow("values that are none give the presets")
        << QByteArray("Fahrtenbuch f\xfchren=vielleicht\r\nBruttolistenpreis=-5,00\r\n"
                      "Anschaffungsdatum=31.02.2025\r\nCO2 g/km=wenig\r\n"
                      "Arbeitsweg=Woche\r\nNutzer=Chef\r\nNutzungsdauer Jahre=0\r\n"
                      "Leasinglaufzeit Monate=241\r\nEntfernung Arbeitsweg km=1001\r\n")
        << LogbookSettings{};

    LogbookSettings noCategories;
    noCategories.costCategories = {};
    // An empty Kostenarten value means no category at all, not the presets that a missing key
    // gives.
    QTest::newRow("no category chosen") << QByteArray("Kostenarten=\r\n") << noCategories;
}

void TestLogbookSettings::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LogbookSettings, settings);
    TestEnv env;
    env.writeData(QStringLiteral("FahrtenbuchKfz1.ini"), bytes);
    QCOMPARE(readLogbookSettings(env.dataFile(QStringLiteral("FahrtenbuchKfz1.ini"))), settings);
}

// Writing keeps a comment line, replaces an existing key in its place with the key's own spelling,
// and appends the remaining keys after it. Only the start of the file is compared.
void TestLogbookSettings::writeKeepsOtherLines()
{
    TestEnv env;
    env.writeData(QStringLiteral("FahrtenbuchKfz1.ini"),
                  "; Notiz f\xfcr den Steuerberater\r\nbruttolistenpreis=1,00\r\n");
    LogbookSettings s;
    s.listPriceCents = 3000000;
    QVERIFY(writeLogbookSettings(env.dataFile(QStringLiteral("FahrtenbuchKfz1.ini")), s));
    const QByteArray written = env.readData(QStringLiteral("FahrtenbuchKfz1.ini"));
    QVERIFY2(written.startsWith("; Notiz f\xfcr den Steuerberater\r\nBruttolistenpreis=30000,00\r\n"
                                "Fahrtenbuch f\xfchren=nein\r\n"),
             written.constData());
}

// Entry point called by the suite runner for this class.
int runLogbookSettingsTests(int argc, char** argv)
{
    return runTestClass<TestLogbookSettings>(argc, argv);
}

#include "test_logbook_settings.moc"
