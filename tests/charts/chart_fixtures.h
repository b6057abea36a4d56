#pragma once
// Booking lines for the chart tests, written in readable form.

#include <QByteArray>
#include <QString>
#include <QStringList>

// A booking line of vehicle `vehicleNumber` with the given date, category, amount,
// litres and odometer readings (after and before the booking).
QString booking(const QString& date, const QString& category, const QString& amount,
                const QString& litres, const QString& km, const QString& previousKm,
                const QString& vehicleNumber = QStringLiteral("3"));
// The lines as Windows-1252 bytes, each ended by CR LF.
QByteArray fileLines(const QStringList& lines);

// The hand-worked year of vehicle 3 ("AB-C 123") in 2024 that several tests share:
//   10.01. Kraftstoff  60,00 €  40,0 l  km 10600 (before 10000)
//   15.01. Wartung    120,50 €          km 10600
//   10.02. Kraftstoff  55,00 €  35,0 l  km 11100  ->  7,0 l/100 km, 1,5714 €/l
//   20.02. Versicherung 300,00 €        km 11100
//   01.03. Kraftstoff  48,00 €  30,0 l  km 11500  ->  7,5 l/100 km, 1,60 €/l
// 1500 km, 105 l: 7,0 l/100 km on average; 163,00 € of fuel: 1,55 €/l.
QByteArray handWorkedYear();

// "AB-C 123", vehicle 3, a "Plug-in-Hybrid Benzin".
QByteArray plugInHybridVehicleFile();
// Its March of `year`, petrol and electricity (each test works out its figures):
//   01.03. Kraftstoff 54,00 € 30,0 l   km 20000 (before 19900)
//   02.03. Strom       3,00 € 10,0 kWh km 20050  Zuhause
//   10.03. Strom       4,00 €  8,0 kWh km 20200  öffentlich AC
//   20.03. Kraftstoff 21,60 € 12,0 l   km 20400
//   25.03. Strom       3,00 € 10,0 kWh km 20450  Zuhause
QByteArray plugInHybridMarch(int year);

class TestEnv;
class QWidget;

// Ten vehicles 1 … 10 with plates as long as real ones, each with fill-ups,
// insurance and servicing in each of `years` years from `firstYear` on.
void writeFleetOfTen(const TestEnv& env, int firstYear, int years);

// The window at its size now fits a 1024×768 screen with its frame, title
// bar and a panel, and shows every visible button whole.
void checkFitsSmallScreen(QWidget& window);
// No text of a chart (axis labels, legend, title) is cut short with "...".
void checkNothingCut(const QStringList& chartTexts);

// The folder of sample data (three vehicles, three years) beside the tests.
QString sampleDataDir();
