#include "imports/import_vehicle.h"

#include <QRegularExpression>

namespace {

// Plates are written with or without blanks and hyphens, in any case.
QString plateKey(const QString& plate)
{
    static const QRegularExpression separators(QStringLiteral("[\\s\\-]+"));
    return plate.toCaseFolded().remove(separators);
}

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression nonWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return text.toCaseFolded().split(nonWord, Qt::SkipEmptyParts);
}

// A name the user gave the vehicle in the other app ("Golf", "Mein Golf")
// fits when it is the plate or shares a word with maker or model.
bool nameFits(const QString& name, const ImportVehicle& vehicle)
{
    if (plateKey(name) == plateKey(vehicle.plate))
        return true;
    QStringList known;
    for (const QString& part : vehicle.names)
        known += wordsOf(part);
    for (const QString& word : wordsOf(name))
        if (known.contains(word))
            return true;
    return false;
}

} // namespace

QString otherVehicleWarning(const ImportReading& reading, const ImportPlan& plan,
                            const ImportVehicle& vehicle)
{
    QStringList lines;
    const QString& plate = reading.vehiclePlate;
    const QString& name = reading.vehicleName;
    const bool otherPlate = !plate.isEmpty() && plateKey(plate) != plateKey(vehicle.plate);
    const bool otherName = plate.isEmpty() && !name.isEmpty() && !nameFits(name, vehicle);
    if (otherPlate || otherName)
        lines << QStringLiteral("Die Datei gehört zu „%1“, gewählt ist „%2“.")
                     .arg(otherPlate ? plate : name, vehicle.plate);
    if (plan.bookedKmAbove)
        lines << QStringLiteral("Die Kilometerstände der Datei liegen weit unter denen, die für "
                                "„%1“ schon gebucht sind (bis %2 km).")
                     .arg(vehicle.plate)
                     .arg(*plan.bookedKmAbove);
    return lines.join(u'\n');
}
