#include "bookings/booking_years.h"

#include "common/conversions.h"

#include <QDir>

QString bookingYearMask(const QString& vehicleNumber)
{
    return QStringLiteral("buch*kfz") + vehicleNumber + QStringLiteral(".csv");
}

QStringList findBookingYears(const QString& dir, const QString& mask)
{
    // Name filters of QDir match without regard to case unless told otherwise,
    // as the file names of the program are matched on every platform.
    const QStringList names =
        QDir(dir).entryList({mask}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    QStringList years;
    years.reserve(names.size());
    for (const QString& name : names)
        years << name.mid(4, 4);
    return years;
}

QString proposedNewYear(const QString& openYear)
{
    return QString::number(qint64(strToInt(openYear)) + 1);
}

bool isEarlierYear(const QString& year, const QString& than)
{
    return year < than;
}

QString startDateOfLoadedYear(const QString& chosenYear, const QString& openYear)
{
    return (isEarlierYear(chosenYear, openYear) ? QStringLiteral("31.12.")
                                                : QStringLiteral("01.01.")) +
           chosenYear;
}
