/*
 * Builds the input that the chart tests feed to the program and two checks on their output.
 * `booking` makes one semicolon-separated line, and `fileLines` turns lines into file bytes. The
 * hand-worked year, the plug-in March and the ten-vehicle fleet written through a TestEnv are
 * built from those two. `checkFitsSmallScreen` and `checkNothingCut` use QVERIFY2, so a failure
 * ends the helper at once and marks the running test failed.
 */
#include "chart_fixtures.h"

#include "test_env.h"
#include "vehicle_lines.h"

#include <QPushButton>
#include <QtTest>

QString booking(const QString& date, const QString& category, const QString& amount,
                const QString& litres, const QString& km, const QString& previousKm,
                const QString& vehicleNumber)
{
    // Ten fields in a fixed order: vehicle number, plate, date, category, amount, two constant
    // fields, litres, odometer after, odometer before. With the default vehicle,
    // booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "10600", "10000") gives "3;AB-C
    // 123;10.01.2024;Kraftstoff;60,00;test;1;40,0;10600;10000".
    return QStringList{vehicleNumber, "AB-C 123", date,   category, amount,
                       "test",        "1",        litres, km,       previousKm}
        .join(u';');
}

QByteArray fileLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ansi(line) + "\r\n";
    return bytes;
}

QByteArray handWorkedYear()
{
    // The Wartung and Versicherung bookings have no litres and equal odometer readings, so they
    // add costs but neither fuel nor distance.
    return fileLines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "10600", "10000"),
                      booking("15.01.2024", "Wartung", "120,50", "", "10600", "10600"),
                      booking("10.02.2024", "Kraftstoff", "55,00", "35,0", "11100", "10600"),
                      booking("20.02.2024", "Versicherung", "300,00", "", "11100", "11100"),
                      booking("01.03.2024", "Kraftstoff", "48,00", "30,0", "11500", "11100")});
}

QByteArray plugInHybridVehicleFile()
{
    return vehicleFile({bareVehicleLine("AB-C 123", 3, {{Kraftstoff, "Plug-in-Hybrid Benzin"}})});
}

QByteArray plugInHybridMarch(int year)
{
    // Pads the day to two digits: with 2024, day(1) gives "01.03.2024".
    const auto day = [year](int dayOfMonth) {
        return QStringLiteral("%1.03.%2").arg(dayOfMonth, 2, 10, QLatin1Char('0')).arg(year);
    };
    return fileLines(
        {booking(day(1), "Kraftstoff", "54,00", "30,0", "20000", "19900"),
         booking(day(2), "Kraftstoff", "3,00", "10,0", "20050", "20000") + ";2;;Zuhause",
         booking(day(10), "Kraftstoff", "4,00", "8,0", "20200", "20050") + ";2;;öffentlich AC",
         booking(day(20), "Kraftstoff", "21,60", "12,0", "20400", "20200"),
         booking(day(25), "Kraftstoff", "3,00", "10,0", "20450", "20400") + ";2;;Zuhause"});
}

QString sampleDataDir()
{
    // The path comes from the CHART_SAMPLE_DATA_DIR macro and so is fixed when the tests are
    // built.
    return QStringLiteral(CHART_SAMPLE_DATA_DIR);
}

void writeFleetOfTen(const TestEnv& env, int firstYear, int years)
{
    static const QStringList plates{"M-AB 1234", "HH-XY 42", "B-ÖK 77", "S-LK 900",  "K-RT 12",
                                    "F-GH 5",    "D-UW 88",  "HB-Q 3",  "L-EA 2024", "N-EU 111"};
    QStringList vehicles;
    for (int number = 1; number <= 10; ++number)
        vehicles << bareVehicleLine(plates[number - 1], number);
    // Vehicle n gets plates[n - 1]; the vehicle file is written before any booking file.
    env.writeData("Kfz.csv", vehicleFile(vehicles));
    for (int number = 1; number <= 10; ++number) {
        const QString kfzNr = QString::number(number);
        for (int year = firstYear; year < firstYear + years; ++year) {
            // 12 000 km a year, more for the higher numbers.
            int km = 10000 + (year - firstYear) * 15000 + number * 300;
            QStringList lines;
            // Four fill-ups, in January, April, July and October, each adding 3000 + 20 × number
            // km. So vehicle 1 drives 4 × 3020 = 12 080 km and vehicle 10 drives 12 800 km a year,
            // taking 180 + number litres each time.
            for (int month = 1; month <= 12; month += 3) {
                const QString date = QDate(year, month, 10).toString("dd.MM.yyyy");
                const int next = km + 3000 + number * 20;
                lines << booking(date, "Kraftstoff", "327,19", QString::number(180 + number),
                                 QString::number(next), QString::number(km), kfzNr);
                km = next;
            }
            // Other costs of every size, as a ring of many slices has them.
            const QList<std::pair<const char*, const char*>> others{
                {"Betriebsstoffe", "47,50"}, {"Pflege/Waschen", "124,48"}, {"Wartung", "324,30"},
                {"Reparatur", "218,79"},     {"Versicherung", "420,00"},   {"Steuer", "200,00"},
                {"Reifen", "110,72"},        {"Zubehör", "47,06"},         {"Sonstiges", "73,49"}};
            // The nine other costs fall on the first of February to October (month i + 2). They
            // carry the year-end reading as both readings, so they add no distance.
            for (int i = 0; i < others.size(); ++i)
                lines << booking(QDate(year, i + 2, 1).toString("dd.MM.yyyy"), others[i].first,
                                 others[i].second, "", QString::number(km), QString::number(km),
                                 kfzNr);
            // One file per vehicle and year, e.g. Buch2024Kfz3.csv for vehicle 3 in 2024.
            env.writeData(QStringLiteral("Buch%1Kfz%2.csv").arg(year).arg(number),
                          fileLines(lines));
        }
    }
}

void checkFitsSmallScreen(QWidget& window)
{
    // A 1024×768 screen less a window frame, a title bar and a panel.
    const QSize room(1024 - 2 * 8, 768 - 40 - 32);
    QVERIFY2(window.width() <= room.width() && window.height() <= room.height(),
             qPrintable(QStringLiteral("%1×%2").arg(window.width()).arg(window.height())));
    // Only buttons visible within the window are checked. Each must lie wholly inside the window's
    // rectangle and be at least as wide as its size hint, so its text is not squeezed.
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
        QVERIFY2(window.rect().contains(inWindow), qPrintable(button->text()));
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
}

void checkNothingCut(const QStringList& chartTexts)
{
    // Only the three-dot ending is caught; the first cut text fails the test and is named in the
    // message.
    for (const QString& text : chartTexts)
        QVERIFY2(!text.endsWith(QStringLiteral("...")), qPrintable(text));
}
