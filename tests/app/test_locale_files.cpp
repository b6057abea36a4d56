// Every kind of data file the program writes comes out byte for byte the same
// whatever locale the program runs in: the suite runs this test in C, C.UTF-8,
// de_DE, de_AT and en_US, and each run must reproduce the files of
// locale_files/. The program object is set up as the program sets itself up,
// so the C library follows the locale as it does for users.

#include "app/program_setup.h"
#include "bookings/booking_file.h"
#include "bookings/booking_values.h"
#include "calculators/calculator_files.h"
#include "evaluation/annual_evaluation.h"
#include "evaluation/evaluation_export.h"
#include "fixed_clock.h"
#include "store/backup.h"
#include "store/power_conversion.h"
#include "store/settings_file.h"
#include "store/shared_lock.h"
#include "store/vehicle_file.h"
#include "test_env.h"
#include "tyres/tyre_record.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

// Builds every kind of data file once in initTestCase into a temporary folder, then compares that
// folder with the golden folder in two ways: sameFilesAsGolden compares the file names, and
// fileMatchesGolden compares each file's bytes.
class TestLocaleFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Writes all files before any comparison runs, so both comparisons read the same finished set.
    void initTestCase();
    void sameFilesAsGolden();
    // Makes one row per golden file, named after it, so a failure names the file whose bytes
    // differ.
    void fileMatchesGolden_data();
    void fileMatchesGolden();

private:
    // Kept as a member so the written files outlive initTestCase and every data row can read them;
    // the folder is deleted with the test object.
    QTemporaryDir m_written;
};

namespace {

// The folder of expected files, taken from the LOCALE_FILES_DIR macro at compile time.
const QString kGoldenDir = QStringLiteral(LOCALE_FILES_DIR);

// Returns the accepted text, or records a failure when the check refused the input.
QString checked(const std::optional<QString>& value)
{
    // On a refused value the test is failed, but an empty string is still returned so the record
    // can be built.
    if (!value)
        QTest::qFail("a typed value was refused", __FILE__, __LINE__);
    return value.value_or(QString());
}

// Two vehicles; the kW and PS are computed from each other as the vehicle
// window does when the power field is left.
QStringList saveVehicles(const QString& dir)
{
    // The fields are filled as typed, with German decimal commas such as "139,5"; only the kW is
    // computed, from the 100 PS.
    VehicleRecord golf;
    golf[Kennzeichen] = QStringLiteral("M-AB 123");
    golf[ErstzulMonat] = QStringLiteral("3");
    golf[SchlNr21] = QStringLiteral("0603");
    golf[Hersteller] = QStringLiteral("Volkswagen");
    golf[Abgasnorm] = QStringLiteral("Euro 6");
    golf[NaechsteHU] = QStringLiteral("03.2026");
    golf[Plakette] = QStringLiteral("Grün");
    golf[AktuellerKm] = QStringLiteral("13000");
    golf[WartungKm] = QStringLiteral("30000");
    golf[KfzNr] = QStringLiteral("1");
    golf[SchlNr22] = QStringLiteral("BQM");
    golf[StartKm] = QStringLiteral("12000");
    golf[Typ] = QStringLiteral("Golf");
    golf[ErstzulJahr] = QStringLiteral("2021");
    golf[CO2Emission] = QStringLiteral("139,5");
    golf[LeistungPS] = QStringLiteral("100");
    golf[LeistungKW] = convertedPower(golf[LeistungPS], kKwPerPs);
    golf[Kraftstoff] = QStringLiteral("Benzin");
    golf[Hubraum] = QStringLiteral("1498");

    // Copied from the golf, so the two records differ only in plate, number, type and power; here
    // the power goes the other way, PS from the typed kW.
    VehicleRecord polo = golf;
    polo[Kennzeichen] = QStringLiteral("M-CD 45");
    polo[KfzNr] = QStringLiteral("2");
    polo[Typ] = QStringLiteral("Polo");
    polo[LeistungKW] = QStringLiteral("55,5");
    polo[LeistungPS] = convertedPower(polo[LeistungKW], kPsPerKw);

    VehicleFile vehicles;
    vehicles.setPath(dir + QStringLiteral("Kfz.csv"));
    // Taken by value, so applyStartKmRule changes a copy and golf and polo stay as set above.
    for (VehicleRecord record : {golf, polo}) {
        applyStartKmRule(record);
        vehicles.setNewPending(true);
        vehicles.store(formatVehicleLine(record));
    }
    QString error;
    // A failed write fails the test with the writer's own error text.
    if (!vehicles.write(&error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    // Returned so that saveSharedUseFiles exports the same lines that went into Kfz.csv.
    return vehicles.lines();
}

// All bookings are for vehicle 1, "M-AB 123", at the same filling station; amount and litres go
// through checkedAmount and checkedLitres as typed text, so a refused value fails the test.
BookingRecord booking(const QString& bookingNumber, const QString& date, const QString& category,
                      const QString& typedAmount, const QString& typedLitres, const QString& km,
                      const QString& previousKm)
{
    return {QStringLiteral("1"),
            QStringLiteral("M-AB 123"),
            date,
            category,
            checked(checkedAmount(typedAmount)),
            QStringLiteral("Tankstelle Müller"),
            bookingNumber,
            checked(checkedLitres(category, typedLitres)),
            km,
            previousKm};
}

// Amounts and litres as typed into the booking window, stored as it stores
// them: the exact value of the 32-bit float rounded half away from zero.
QString saveBookings(const QString& dir)
{
    // The km values differ between bookings so that the evaluation has distances to work on.
    const BookingRecord bookings[] = {
        // 131072.01 is 131072.015625 as a float.
        booking("1", "05.01.2024", "Kraftstoff", "131072,01", "45,25", "12500", "12000"),
        // 0.125 is exact: a half, rounded up.
        booking("2", "20.02.2024", "Kraftstoff", "0,125", "0,05", "13000", "12500"),
        // 2.675 is 2.67499995… as a float, so it rounds down.
        booking("3", "01.03.2024", "Versicherung", "2,675", "", "12800", "12500"),
        // Never "-0,00".
        booking("4", "15.04.2024", "Reparatur", "-0,004", "", "13000", "13000"),
        booking("5", "30.06.2024", "Sonstiges", "-12,345", "", "13000", "13000"),
    };
    TextFile file;
    for (const BookingRecord& record : bookings)
        file.lines << formatBooking(record);
    // The booking file of year 2024 for vehicle 1.
    const QString path = bookingFilePath(dir, QStringLiteral("2024"), QStringLiteral("1"));
    QString error;
    // The second write runs only if the first succeeds, so error holds the message of whichever
    // failed; saveLastAmount stores booking 3's insurance amount for vehicle 1.
    if (!writeBookingLines(path, file, &error) ||
        !saveLastAmount(dir, QStringLiteral("Versicherung"), QStringLiteral("1"),
                        bookings[2].Betrag, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    // The path is handed on to exportEvaluation, which reads this file.
    return path;
}

// Evaluates the booking file just written and writes the yearly export for vehicle 1 in 2024.
void exportEvaluation(const QString& dir, const QString& bookingFile)
{
    // A fixed clock keeps the export's contents independent of the day the test runs.
    const FixedClock clock;
    AnnualEvaluation evaluation(clock);
    evaluation.restartMonth();
    // Uses the same CO2 value as the golf record.
    evaluation.runVehicle({bookingFile, QStringLiteral("139,5")});
    const EvaluationBoxes boxes{QStringLiteral("M-AB 123"), QStringLiteral("2024"),
                                evaluation.figures()};
    // The export is written in the encoding the evaluation last read with, so it follows the
    // booking file's encoding.
    writeTextLines(evaluationExportPath(dir, QStringLiteral("2024"), QStringLiteral("1")),
                   evaluationExportLines(evaluation, boxes), evaluation.lastReadEncoding());
}

// Fills all tyres of the first set alike and only the first tyre of the second set; the other
// tyres of that set keep their default values and are written as such.
void saveTyres(const QString& dir)
{
    TyreRecord tyres;
    for (Tyre& tyre : tyres.sets[0])
        tyre = {QStringLiteral("Michelin"),   QStringLiteral("Primacy 4"), QStringLiteral("205"),
                QStringLiteral("55"),         QStringLiteral("16"),        QStringLiteral("Alu"),
                QStringLiteral("01.04.2023"), QStringLiteral("9500")};
    tyres.sets[1][0] = {QStringLiteral("Continental"), QStringLiteral("WinterContact"),
                        QStringLiteral("195"),         QStringLiteral("65"),
                        QStringLiteral("15"),          QStringLiteral("Stahl"),
                        QStringLiteral("15.10.2022"),  QStringLiteral("4000")};
    // The tyre file of vehicle 1.
    writeTextLines(dir + tyreFileName(QStringLiteral("1")), formatTyreLines(tyres));
}

void saveCalculators(const QString& dir)
{
    const TaxCalculatorData tax{
        QStringLiteral("M-AB 123"),   QStringLiteral("3"),    QStringLiteral("2021"),
        QStringLiteral("Volkswagen"), QStringLiteral("Golf"), QStringLiteral("Benzin"),
        QStringLiteral("Euro 6"),     QStringLiteral("5,7"),  QStringLiteral("1450"),
        QStringLiteral("15000"),      QStringLiteral("1498")};
    // The file name is the plate with its space removed.
    writeTextLines(dir + QStringLiteral("M-AB123.txt"), taxCalculatorLines(tax));

    // The kW from the PS typed, and the PS field refilled from those kW.
    const QString kw = convertedPower(QStringLiteral("100"), kKwPerPs);
    // The power fields are filled as the residual-value window fills them: kW from the typed 100
    // PS, then PS again from those kW.
    const ResidualCalculatorData residual{QStringLiteral("M-AB 123"),
                                          QStringLiteral("3"),
                                          QStringLiteral("2021"),
                                          QStringLiteral("Volkswagen"),
                                          QStringLiteral("Golf"),
                                          QStringLiteral("45000"),
                                          kw,
                                          QStringLiteral("28500"),
                                          QStringLiteral("Benzin"),
                                          QStringLiteral("Euro6"),
                                          QStringLiteral("gut"),
                                          QStringLiteral("sehr gut"),
                                          convertedPower(kw, kPsPerKw)};
    writeTextLines(dir + QStringLiteral("RestWert1.txt"), residualCalculatorLines(residual));
}

void saveSharedUseFiles(const QString& dir, const QStringList& vehicleLines)
{
    // Only shared use and carriedA are set; every other setting keeps its default value.
    Settings settings;
    settings.multiUser = true;
    settings.carriedA = QStringLiteral("1");
    // The data folder is part of the file; a fixed one keeps the bytes comparable.
    writeBytesAtomically(
        dir + QLatin1String(kSettingsFileName),
        settingsBytes(QStringLiteral("/home/nutzer/.local/share/tarvo/"), settings));
    // A fixed time and user make the lock file's bytes the same on every run.
    takeLock(
        dir + QLatin1String(kLockFileName),
        {lockTimeText(QDateTime(QDate(2024, 3, 15), QTime(9, 5, 7))), QStringLiteral("nutzer")},
        nullptr);
    writeTextLines(dir + QStringLiteral("Kfz_export.csv"), vehicleExportLines(vehicleLines));
}

} // namespace

// Vehicles come first because the shared-use export needs their lines, and bookings before the
// evaluation because it reads the booking file.
void TestLocaleFiles::initTestCase()
{
    QVERIFY(m_written.isValid());
    const QString dir = m_written.path() + u'/';
    const QStringList vehicleLines = saveVehicles(dir);
    exportEvaluation(dir, saveBookings(dir));
    saveTyres(dir);
    saveCalculators(dir);
    saveSharedUseFiles(dir, vehicleLines);
}

// Catches written files that have no golden counterpart, which fileMatchesGolden cannot see
// because its rows come from the golden folder.
void TestLocaleFiles::sameFilesAsGolden()
{
    QCOMPARE(QDir(m_written.path()).entryList(QDir::Files, QDir::Name),
             QDir(kGoldenDir).entryList(QDir::Files, QDir::Name));
}

void TestLocaleFiles::fileMatchesGolden_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : QDir(kGoldenDir).entryList(QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << name;
}

// Compares the raw bytes, so line ends, encoding and number formats must all match exactly.
void TestLocaleFiles::fileMatchesGolden()
{
    QFETCH(QString, name);
    QCOMPARE(readFileBytes(m_written.filePath(name)), readFileBytes(kGoldenDir + u'/' + name));
}

// Uses its own main so that setUpProgram runs on the application object before the tests, making
// the locale settings apply as they do in the program.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareTestApplication();
    setUpProgram(app);
    TestLocaleFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_locale_files.moc"
