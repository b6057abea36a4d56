/*
 * Maps the codes and names that other apps use for categories, fuels and units onto the program's
 * cost categories, and turns quantities into text or litres. Numeric codes go through fixed
 * switches and maps. Free text goes through wordsOf, then through anyWordContains (a word holds a
 * part) or anyWordIs (a word equals one), tried in a fixed order where the first hit wins. A plain
 * category name converts to CategoryDefault; the skipped ones carry kSkipTarget and a reason text.
 */
#include "imports/category_defaults.h"

#include "bookings/booking_file.h"
#include "common/number_format.h"

#include <QRegularExpression>
#include <map>

namespace {

const QString kFuel = QStringLiteral("Kraftstoff");
const QString kFluids = QStringLiteral("Betriebsstoffe");
const QString kCare = QStringLiteral("Pflege/Waschen");
const QString kService = QStringLiteral("Wartung");
const QString kRepair = QStringLiteral("Reparatur");
const QString kInsurance = QStringLiteral("Versicherung");
const QString kTax = QStringLiteral("Steuer");
const QString kFinancing = QStringLiteral("Finanzierung");
const QString kTyres = QStringLiteral("Reifen");
const QString kAccessories = QStringLiteral("Zubehör");

CategoryDefault purchasePrice()
{
    // Proposed to be skipped, with a reason text that tells the user why.
    return CategoryDefault(kSkipTarget, QStringLiteral("Kaufpreis, keine laufenden Kosten"));
}

QStringList wordsOf(const QString& name)
{
    // Case folding comes first, and any run of non-letters, digits included, separates words:
    // "Kfz-Steuer 2023" gives "kfz" and "steuer".
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    return name.toCaseFolded().split(nonLetters, Qt::SkipEmptyParts);
}

// Matches inside words, so "steuer" also finds "kfzsteuer".
bool anyWordContains(const QStringList& words, std::initializer_list<const char*> parts)
{
    for (const QString& word : words)
        for (const char* part : parts)
            if (word.contains(QString::fromUtf8(part)))
                return true;
    return false;
}

// Matches whole words only, so "tax" does not hit "taxi".
bool anyWordIs(const QStringList& words, std::initializer_list<const char*> wanted)
{
    for (const QString& word : words)
        for (const char* w : wanted)
            if (word == QString::fromUtf8(w))
                return true;
    return false;
}

} // namespace

QString spritmonitorCostTypeName(int code)
{
    static const std::map<int, const char*> names{
        {1, "Wartung"},         {2, "Reparatur"},  {3, "Reifenwechsel"}, {4, "Ölwechsel"},
        {5, "Versicherung"},    {6, "Steuer"},     {7, "TÜV/HU"},        {8, "Tuning"},
        {9, "Zubehör"},         {10, "Kaufpreis"}, {11, "Sonstiges"},    {12, "Pflege"},
        {13, "Rate/Zahlung"},   {14, "Zulassung"}, {15, "Finanzierung"}, {16, "Erstattung"},
        {17, "Bußgeld"},        {18, "Parken"},    {19, "Maut"},         {20, "Ersatzteile"},
        {21, "Ladegrundgebühr"}};
    const auto it = names.find(code);
    // An unknown code keeps its number visible: 22 becomes "Kostenart 22".
    return it != names.end() ? QString::fromUtf8(it->second)
                             : QStringLiteral("Kostenart %1").arg(code);
}

CategoryDefault refundCategory()
{
    return CategoryDefault(kSkipTarget, QStringLiteral("Erstattung, keine Kosten"), true);
}

CategoryDefault incomeCategory()
{
    return CategoryDefault(kSkipTarget, QStringLiteral("Einnahme, keine Kosten"), true);
}

CategoryDefault spritmonitorCostCategory(int code)
{
    // Codes 10 and 16 are proposed to be skipped. Unlisted codes such as 11, 14, 17, 18, 19 and
    // 21, and unknown codes, go to kOtherCategory.
    switch (code) {
    case 1:
    case 4:
    case 7:
        return kService;
    case 2:
    case 20:
        return kRepair;
    case 3:
        return kTyres;
    case 5:
        return kInsurance;
    case 6:
        return kTax;
    case 8:
    case 9:
        return kAccessories;
    case 12:
        return kCare;
    case 13:
    case 15:
        return kFinancing;
    case 10:
        return purchasePrice();
    case 16:
        return refundCategory();
    default:
        return kOtherCategory;
    }
}

QString spritmonitorFuelName(int code)
{
    static const std::map<int, const char*> names{{1, "Diesel"},
                                                  {2, "Biodiesel"},
                                                  {3, "Pflanzenöl"},
                                                  {4, "Premium Diesel"},
                                                  {6, "Normalbenzin"},
                                                  {7, "Super"},
                                                  {8, "SuperPlus"},
                                                  {9, "Premium Benzin 100"},
                                                  {12, "LPG"},
                                                  {13, "CNG H"},
                                                  {14, "CNG L"},
                                                  {15, "Bioethanol"},
                                                  {16, "Zweitakt-Gemisch"},
                                                  {18, "Premium Benzin 95"},
                                                  {19, "Strom"},
                                                  {20, "E10"},
                                                  {21, "AdBlue"},
                                                  {22, "Premium 100+"},
                                                  {23, "Wasserstoff"},
                                                  {24, "Ökostrom"},
                                                  {25, "GTL Diesel"},
                                                  {26, "HVO100"}};
    const auto it = names.find(code);
    // An unknown fuel code is named just "Kraftstoff".
    return it != names.end() ? QString::fromUtf8(it->second) : kFuel;
}

QString spritmonitorFuelCategory(int code)
{
    // Only code 21 goes to "Betriebsstoffe"; every other code, unknown ones included, is booked as
    // fuel.
    return code == 21 ? kFluids : kFuel;
}

QuantityUnit spritmonitorFuelUnit(int code)
{
    // The unit follows the code alone; unlisted and unknown codes count as litres.
    switch (code) {
    case 19:
    case 24:
        return QuantityUnit::KilowattHour;
    case 13:
    case 14:
    case 23:
        return QuantityUnit::Kilogram;
    default:
        return QuantityUnit::Litre;
    }
}

QString fuelioCostCategory(int id, const QString& name)
{
    // The fixed ids are checked first; any other id falls through to the words of its name.
    switch (id) {
    case 1:
    case 2:
        return kService;
    case 6:
        return kCare;
    case 31:
        return kInsurance;
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
        return kOtherCategory;
    default:
        break;
    }
    const QStringList words = wordsOf(name);
    // The word list here is smaller than in categoryForName: besides "steuer" it has only English
    // whole words, and no fuel, refund or purchase words.
    if (anyWordContains(words, {"steuer"}) || anyWordIs(words, {"tax", "taxes"}))
        return kTax;
    if (anyWordIs(words, {"service", "maintenance"}))
        return kService;
    if (anyWordIs(words, {"insurance"}))
        return kInsurance;
    if (anyWordIs(words, {"wash"}))
        return kCare;
    return kOtherCategory;
}

QString fuelioFuelName(int fuelType)
{
    // Integer division picks the group: 201 gives 2 and "Diesel"; codes below 100 or from 700 up
    // give "Kraftstoff".
    switch (fuelType / 100) {
    case 1:
        return QStringLiteral("Benzin");
    case 2:
        return QStringLiteral("Diesel");
    case 3:
        return QStringLiteral("Ethanol");
    case 4:
        return QStringLiteral("Autogas");
    case 5:
        return QStringLiteral("Erdgas");
    case 6:
        return QStringLiteral("Strom");
    default:
        return kFuel;
    }
}

QString lubeLoggerCategory(ImportFormat format)
{
    // Any other format goes to kOtherCategory.
    switch (format) {
    case ImportFormat::LubeLoggerFuel:
        return kFuel;
    case ImportFormat::LubeLoggerService:
        return kService;
    case ImportFormat::LubeLoggerRepair:
        return kRepair;
    case ImportFormat::LubeLoggerUpgrade:
        return kAccessories;
    case ImportFormat::LubeLoggerTax:
        return kTax;
    default:
        return kOtherCategory;
    }
}

CategoryDefault categoryForName(const QString& name)
{
    // An exact name wins before any word rule, ignoring case and surrounding spaces.
    for (const QString& category : costCategories())
        if (category.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return category;
    // The order of the rules decides mixed names: "Versicherungssteuer" contains "steuer" and
    // becomes Steuer, because the tax rule runs before the insurance rule.
    const QStringList words = wordsOf(name);
    if (anyWordContains(words, {"steuer"}) || anyWordIs(words, {"tax", "taxes"}))
        return kTax;
    if (anyWordContains(words, {"versicherung"}) || anyWordIs(words, {"insurance"}))
        return kInsurance;
    if (anyWordContains(words, {"wartung", "inspektion"}) ||
        anyWordIs(words, {"service", "maintenance"}))
        return kService;
    if (anyWordContains(words, {"wäsche", "waschen", "wasch"}) || anyWordIs(words, {"wash"}))
        return kCare;
    if (anyWordContains(words, {"tanken", "benzin", "diesel", "sprit"}) ||
        anyWordIs(words, {"fuel", "super", "e10"}))
        return kFuel;
    // Money received and purchases are checked after the cost words, so "Wartung Erstattung" stays
    // Wartung.
    if (anyWordContains(words, {"erstattung"}) || anyWordIs(words, {"refund", "refunds"}))
        return refundCategory();
    if (anyWordContains(words, {"einnahme"}) || anyWordIs(words, {"income"}))
        return incomeCategory();
    if (anyWordContains(words, {"kaufpreis"}) || anyWordIs(words, {"purchase"}))
        return purchasePrice();
    return kOtherCategory;
}

QString quantityText(double quantity, QuantityUnit unit)
{
    static const std::map<QuantityUnit, const char*> units{
        {QuantityUnit::Litre, "l"},
        {QuantityUnit::UsGallon, "US gal"},
        {QuantityUnit::ImperialGallon, "Imp gal"},
        {QuantityUnit::Kilogram, "kg"},
        {QuantityUnit::KilowattHour, "kWh"},
        {QuantityUnit::Unknown, ""}};
    // The map lists every enumerator, so at() finds each one; for Unknown the unit is empty, and
    // trimmed() drops the space left after the number.
    return (format2(quantity) + u' ' + QString::fromUtf8(units.at(unit))).trimmed();
}

std::optional<double> litresOf(double quantity, QuantityUnit unit)
{
    // The factors are the defined litres per US and per imperial gallon; kilograms, kWh and
    // Unknown have no litre value.
    switch (unit) {
    case QuantityUnit::Litre:
        return quantity;
    case QuantityUnit::UsGallon:
        return quantity * 3.785411784;
    case QuantityUnit::ImperialGallon:
        return quantity * 4.54609;
    default:
        return std::nullopt;
    }
}
