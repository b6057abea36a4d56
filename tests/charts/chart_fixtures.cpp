#include "chart_fixtures.h"

#include "test_env.h"

QString booking(const QString& date, const QString& category, const QString& amount,
                const QString& litres, const QString& km, const QString& previousKm,
                const QString& vehicleNumber)
{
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
    return fileLines({booking("10.01.2024", "Kraftstoff", "60,00", "40,0", "10600", "10000"),
                      booking("15.01.2024", "Wartung", "120,50", "", "10600", "10600"),
                      booking("10.02.2024", "Kraftstoff", "55,00", "35,0", "11100", "10600"),
                      booking("20.02.2024", "Versicherung", "300,00", "", "11100", "11100"),
                      booking("01.03.2024", "Kraftstoff", "48,00", "30,0", "11500", "11100")});
}

QString sampleDataDir()
{
    return QStringLiteral(CHART_SAMPLE_DATA_DIR);
}
