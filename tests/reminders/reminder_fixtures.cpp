/*
 * Builds vehicle lines and booking files in the form the program writes, stores them in the
 * TestEnv data folder, and snapshots every file there so tests can show that nothing changed.
 */
#include "reminder_fixtures.h"

#include "vehicle_lines.h"

#include <QDir>
#include <QMap>

QString vehicleLine(const VehicleFields& v)
{
    // Every vehicle gets the same start mileage of 50000; the fuel field is added only when one is
    // given.
    VehicleFieldTexts fields{{NaechsteHU, v.hu},
                             {AktuellerKm, v.km},
                             {WartungKm, v.serviceKm},
                             {StartKm, QStringLiteral("50000")}};
    if (!v.fuel.isEmpty())
        fields.append({Kraftstoff, v.fuel});
    // The :: calls the global three-argument vehicleLine rather than this overload.
    return ::vehicleLine(v.plate, v.nr, fields);
}

void writeVehicles(const TestEnv& env, const QStringList& lines)
{
    env.writeData(QStringLiteral("Kfz.csv"), vehicleFile(lines));
}

QString bookingLine(int nr, const QString& plate, const QString& dateCategoryAmountKm,
                    int bookingNumber)
{
    // Missing parts come back from value() as empty strings, so "date;category;amount" leaves km
    // empty.
    const QStringList parts = dateCategoryAmountKm.split(u';');
    const QString km = parts.value(3);
    // E.g. (1, "M-AB 123", "03.02.2023;Kraftstoff;65,50;10200", 1) gives "1;M-AB
    // 123;03.02.2023;Kraftstoff;65,50;Kraftstoff;1;;10200;10200": the comment defaults to the
    // category and km fills both of the last two fields.
    return QStringList{QString::number(nr),
                       plate,
                       parts.value(0),
                       parts.value(1),
                       parts.value(2),
                       parts.size() > 4 ? parts.value(4) : parts.value(1),
                       QString::number(bookingNumber),
                       QString(),
                       km,
                       km}
        .join(u';');
}

void writeBookings(const TestEnv& env, int nr, int year, const QStringList& entries,
                   const QString& plate)
{
    QStringList lines;
    for (const QString& entry : entries)
        lines << bookingLine(nr, plate, entry, int(lines.size()) + 1);
    // The file name is Buch<year>Kfz<nr>.csv, e.g. Buch2024Kfz1.csv; every line, including the
    // last, ends in CRLF, and the text is stored with ansi().
    env.writeData(QStringLiteral("Buch%1Kfz%2.csv").arg(year).arg(nr),
                  ansi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

QMap<QString, QByteArray> dataFolderContents(const TestEnv& env)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(env.context.paths.dataDir);
    // Hidden files count too; subfolders are not listed.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        contents.insert(name, env.readData(name));
    return contents;
}
