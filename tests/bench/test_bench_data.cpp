// The benchmarks' data generator, run on a small set of its heavy data: the
// program's own readers take every file it writes, its numbers are in the
// program's own format, the same seed gives the same bytes, and it never
// writes into a folder that already holds files.

#include "bookings/booking_file.h"
#include "common/conversions.h"
#include "common/number_format.h"
#include "common/text_file.h"
#include "store/vehicle_file.h"
#include "test_env.h"
#include "tyres/tyre_record.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {

const QDate kUntil(2024, 3, 31);
constexpr int kYears = 2;

struct Run {
    int exitCode = -1;
    QByteArray errors;
};

Run generate(const QString& folder, int seed = 2718)
{
    QProcess tool;
    tool.start(QStringLiteral(PYTHON3),
               {QStringLiteral(BENCH_DATA_TOOL), folder, QStringLiteral("--years"),
                QString::number(kYears), QStringLiteral("--bookings"), QStringLiteral("40"),
                QStringLiteral("--until"), kUntil.toString(Qt::ISODate), QStringLiteral("--seed"),
                QString::number(seed)});
    if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), tool.readAllStandardError()};
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList linesOf(const QString& path)
{
    TextFile file;
    if (!readTextFile(path, file))
        return {};
    return file.lines;
}

} // namespace

class BenchDataTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
    }
    void writesAFleetTheProgramReads();
    void sameSeedWritesSameBytes();
    void refusesAFolderWithFiles();

private:
    // Checks one booking file of a vehicle; returns the odometer reading its last line leaves.
    void checkBookingYear(const VehicleRecord& vehicle, int year, int& km);
    // A fresh folder for every test.
    std::optional<QTemporaryDir> m_dir;
};

void BenchDataTest::writesAFleetTheProgramReads()
{
    const QString folder = m_dir->filePath(QStringLiteral("tarvo"));
    QCOMPARE(generate(folder).exitCode, 0);
    const QString dataDir = folder + u'/';

    VehicleFile vehicles;
    vehicles.setPath(dataDir + QStringLiteral("Kfz.csv"));
    QString error;
    QVERIFY2(vehicles.read(&error), qPrintable(error));
    QCOMPARE(vehicles.count(), kMaxVehicles);
    const VehicleFile::ScanResult scan = vehicles.scan(QString());
    QCOMPARE(scan.lastNumber, kMaxVehicles);

    for (int index = 0; index < kMaxVehicles; ++index) {
        const VehicleRecord& vehicle = scan.rows[index];
        QCOMPARE(vehicle[KfzNr], QString::number(index + 1));
        int km = kmValue(vehicle[StartKm]);
        for (int year = kUntil.year() - kYears + 1; year <= kUntil.year(); ++year) {
            checkBookingYear(vehicle, year, km);
            if (QTest::currentTestFailed())
                return;
        }
        // The vehicle file carries on from the bookings.
        QCOMPARE(kmValue(vehicle[AktuellerKm]), km);

        // The remembered insurance is the amount of the last insurance booking.
        const QStringList lastYear =
            linesOf(bookingFilePath(dataDir, QString::number(kUntil.year()), vehicle[KfzNr]));
        QString insurance;
        for (const QString& line : lastYear)
            if (parseBooking(line).Kostenart == QLatin1String("Versicherung"))
                insurance = parseBooking(line).Betrag;
        QVERIFY(!insurance.isEmpty());
        QCOMPARE(loadLastAmount(dataDir, QStringLiteral("Versicherung"), vehicle[KfzNr]),
                 std::optional<QString>(insurance));

        const QStringList tyres = linesOf(dataDir + tyreFileName(vehicle[KfzNr]));
        QCOMPARE(tyres.size(), 8);
        // Read and written by the tyre window's rules, the file stays as it is.
        QCOMPARE(formatTyreLines(parseTyreLines(tyres)), tyres);
    }
}

void BenchDataTest::checkBookingYear(const VehicleRecord& vehicle, int year, int& km)
{
    const QString path = existingBookingFile(m_dir->filePath(QStringLiteral("tarvo/")),
                                             QString::number(year), vehicle[KfzNr]);
    TextFile file;
    QString error;
    QVERIFY2(readBookingLines(path, file, &error), qPrintable(error));
    QVERIFY(!file.lines.isEmpty());
    QDate previous(year, 1, 1);
    int number = 0;
    for (const QString& line : std::as_const(file.lines)) {
        const BookingRecord booking = parseBooking(line);
        // Every line as the booking window would have written it.
        QCOMPARE(formatBooking(booking), line);
        QCOMPARE(booking.KfzNr, vehicle[KfzNr]);
        QCOMPARE(booking.Kennzeichen, vehicle[Kennzeichen]);
        QVERIFY(costCategories().contains(booking.Kostenart));
        QCOMPARE(booking.BuchNr, QString::number(++number));

        const QDate date = strToDate(booking.Datum, year);
        QCOMPARE(date.year(), year);
        QVERIFY2(date >= previous && date <= kUntil, qPrintable(line));
        previous = date;

        // Amounts and litres in the program's own number format.
        QCOMPARE(format2(strToFloat(booking.Betrag)), booking.Betrag);
        QVERIFY2(strToFloat(booking.Betrag) > 0, qPrintable(line));
        QCOMPARE(booking.Liter.isEmpty(), !keepsLitres(booking.Kostenart));
        if (!booking.Liter.isEmpty())
            QCOMPARE(format1(strToFloat(booking.Liter)), booking.Liter);

        // The odometer runs on from one booking to the next, only fuel moves it.
        QCOMPARE(strToInt(booking.AltKm), km);
        const int reading = strToInt(booking.Km);
        QVERIFY2(booking.Kostenart == kFuelCategory || booking.Kommentar == QLatin1String("Laden")
                     ? reading > km
                     : reading == km,
                 qPrintable(line));
        km = reading;
    }
}

void BenchDataTest::sameSeedWritesSameBytes()
{
    const QString first = m_dir->filePath(QStringLiteral("first"));
    const QString second = m_dir->filePath(QStringLiteral("second"));
    const QString other = m_dir->filePath(QStringLiteral("other"));
    QCOMPARE(generate(first).exitCode, 0);
    QCOMPARE(generate(second).exitCode, 0);
    QCOMPARE(generate(other, 1).exitCode, 0);
    const QStringList names = QDir(first).entryList(QDir::Files, QDir::Name);
    QCOMPARE(QDir(second).entryList(QDir::Files, QDir::Name), names);
    for (const QString& name : names) {
        // The settings file names the folder it lies in.
        if (name == QLatin1String("kfzkosten.ini"))
            continue;
        QCOMPARE(bytesOf(second + u'/' + name), bytesOf(first + u'/' + name));
    }
    const QString bookings = QStringLiteral("/Buch2024Kfz1.csv");
    QVERIFY(bytesOf(other + bookings) != bytesOf(first + bookings));
}

void BenchDataTest::refusesAFolderWithFiles()
{
    const QString folder = m_dir->filePath(QStringLiteral("tarvo"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray userData = "AB-C 1;01;;;;;;1000;;1;;1000;;;;;;;\r\n";
    {
        QFile kfz(folder + QStringLiteral("/Kfz.csv"));
        QVERIFY(kfz.open(QIODevice::WriteOnly));
        kfz.write(userData);
    }
    const Run run = generate(folder);
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.errors.contains("is not empty"), run.errors.constData());
    QCOMPARE(bytesOf(folder + QStringLiteral("/Kfz.csv")), userData);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Kfz.csv")});
}

TARVO_TEST_GUILESS_MAIN(BenchDataTest)
#include "test_bench_data.moc"
