/*
 * Reads and writes a vehicle's logbook settings as name=value lines. readLogbookSettings starts
 * from the LogbookSettings presets and hands each line to readLine. readLine compares the name
 * with each key through sameName and lets a helper set the matching field. Most helpers change the
 * field only when the value is valid, so a bad value keeps the preset. writeLogbookSettings writes
 * every field under the same keys and choice words, with amounts in the file's decimal comma.
 */
#include "logbook/logbook_settings.h"

#include "bookings/booking_file.h"
#include "common/conversions.h"
#include "common/fixed_point.h"
#include "common/name_value_lines.h"
#include "common/text_file.h"

namespace {

const QString kKeepKey = QStringLiteral("Fahrtenbuch führen");
const QString kListPriceKey = QStringLiteral("Bruttolistenpreis");
const QString kAcquiredKey = QStringLiteral("Anschaffungsdatum");
const QString kCo2Key = QStringLiteral("CO2 g/km");
const QString kRangeKey = QStringLiteral("Elektrische Reichweite km");
const QString kCommuteKmKey = QStringLiteral("Entfernung Arbeitsweg km");
const QString kCommuteMethodKey = QStringLiteral("Arbeitsweg");
const QString kUserKey = QStringLiteral("Nutzer");
const QString kFinancingKey = QStringLiteral("Anschaffung");
const QString kPurchaseKey = QStringLiteral("Kaufpreis");
const QString kLifeKey = QStringLiteral("Nutzungsdauer Jahre");
const QString kLeaseRateKey = QStringLiteral("Leasingrate");
const QString kDownPaymentKey = QStringLiteral("Leasing-Sonderzahlung");
const QString kLeaseMonthsKey = QStringLiteral("Leasinglaufzeit Monate");
const QString kCategoriesKey = QStringLiteral("Kostenarten");

const QString kPerMonth = QStringLiteral("Monat");
const QString kPerTripDay = QStringLiteral("Fahrtag");
const QString kOwner = QStringLiteral("Unternehmer");
const QString kEmployee = QStringLiteral("Arbeitnehmer");
const QString kPurchase = QStringLiteral("Kauf");
const QString kLease = QStringLiteral("Leasing");

// The file is written with the program's decimal comma whatever the locale,
// so that it reads the same on every machine that shares the data folder.
const QChar kFileDecimalMark = u',';

// Parses with kCentDigits decimals and the file's comma. A negative or unreadable text leaves
// cents as it was, so the preset stays.
void readAmount(const QString& text, qint64& cents)
{
    const std::optional<qint64> value = tryParseFixed(text, kCentDigits, kFileDecimalMark);
    if (value && *value >= 0)
        cents = *value;
}

// An empty text clears the value, because it means nothing is given. "120" sets 120, while "-5" or
// a word leaves the value unchanged.
void readOptionalNumber(const QString& text, std::optional<int>& value)
{
    int number = 0;
    if (text.isEmpty())
        value.reset();
    else if (tryStrToInt(text, number) && number >= 0)
        value = number;
}

// A text matching neither word leaves value untouched, so an unknown word keeps the preset.
template <typename Choice>
void readChoice(const QString& text, const QString& first, Choice firstValue, const QString& second,
                Choice secondValue, Choice& value)
{
    if (sameName(text, first))
        value = firstValue;
    else if (sameName(text, second))
        value = secondValue;
}

// Any "." in formatFixedPoint's text becomes the file's comma, whatever the locale.
QString amountText(qint64 cents)
{
    return formatFixedPoint(cents, kCentDigits, 2).replace(u'.', kFileDecimalMark);
}

// The categories named in the file, in the program's order; names are matched
// without regard to case, and names that are no category are dropped.
QStringList readCategories(const QString& text)
{
    // SkipEmptyParts drops the empty pieces of ",," and of an empty value, so "Kostenarten=" gives
    // an empty list.
    const QStringList named = text.split(u',', Qt::SkipEmptyParts);
    QStringList chosen;
    // The contains check adds each category at most once, even when the file names it twice in
    // different case.
    for (const QString& category : costCategories()) {
        for (const QString& name : named)
            if (sameName(name.trimmed(), category) && !chosen.contains(category))
                chosen << category;
    }
    return chosen;
}

void readLine(const QString& line, LogbookSettings& s)
{
    const QString name = nameOf(line);
    const QString value = valueOf(line);
    // Names that match no key are ignored. A date that does not parse as dd.MM.yyyy becomes an
    // invalid QDate, which means not given. Unlike the other fields, the categories line always
    // replaces the list, so an empty value or only unknown names leave no category chosen.
    if (sameName(name, kKeepKey))
        readYesNo(value, s.keepLogbook);
    else if (sameName(name, kListPriceKey))
        readAmount(value, s.listPriceCents);
    else if (sameName(name, kAcquiredKey))
        s.acquired = QDate::fromString(value, QStringLiteral("dd.MM.yyyy"));
    else if (sameName(name, kCo2Key))
        readOptionalNumber(value, s.co2GramsPerKm);
    else if (sameName(name, kRangeKey))
        readOptionalNumber(value, s.electricRangeKm);
    else if (sameName(name, kCommuteKmKey))
        readBoundedNumber(value, 0, kMaxCommuteKm, s.commuteKm);
    else if (sameName(name, kCommuteMethodKey))
        readChoice(value, kPerMonth, CommuteMethod::PerMonth, kPerTripDay,
                   CommuteMethod::PerTripDay, s.commuteMethod);
    else if (sameName(name, kUserKey))
        readChoice(value, kOwner, CarUser::BusinessOwner, kEmployee, CarUser::Employee, s.user);
    else if (sameName(name, kFinancingKey))
        readChoice(value, kPurchase, Financing::Purchase, kLease, Financing::Lease, s.financing);
    else if (sameName(name, kPurchaseKey))
        readAmount(value, s.purchasePriceCents);
    else if (sameName(name, kLifeKey))
        readBoundedNumber(value, 1, kMaxUsefulLifeYears, s.usefulLifeYears);
    else if (sameName(name, kLeaseRateKey))
        readAmount(value, s.leaseRateCents);
    else if (sameName(name, kDownPaymentKey))
        readAmount(value, s.leaseDownPaymentCents);
    else if (sameName(name, kLeaseMonthsKey))
        readBoundedNumber(value, 1, kMaxLeaseMonths, s.leaseMonths);
    else if (sameName(name, kCategoriesKey))
        s.costCategories = readCategories(value);
}

} // namespace

QString optionalText(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

// Qualified with "::" to reach the free function, because inside this member the plain name finds
// the costCategories field.
QStringList LogbookSettings::defaultCostCategories()
{
    QStringList categories = ::costCategories();
    categories.removeAll(kOtherCategory);
    return categories;
}

QString logbookSettingsPath(const QString& dataDir, const QString& vehicleNumber)
{
    // dataDir is joined without a separator, so it must already end in one. The empty result makes
    // readLogbookSettings return the presets.
    if (!usableVehicleNumber(vehicleNumber))
        return QString();
    return dataDir + QStringLiteral("FahrtenbuchKfz") + vehicleNumber + QStringLiteral(".ini");
}

LogbookSettings readLogbookSettings(const QString& path)
{
    LogbookSettings settings;
    TextFile file;
    // An empty path or an unreadable file returns the untouched presets.
    if (path.isEmpty() || !readTextFile(path, file))
        return settings;
    for (const QString& line : file.lines)
        readLine(line, settings);
    return settings;
}

bool writeLogbookSettings(const QString& path, const LogbookSettings& s, QString* error)
{
    const bool owner = s.user == CarUser::BusinessOwner;
    // Each two-way choice is written as its first or second word, the words readChoice accepts.
    // Absent optional numbers and an invalid acquisition date are written as empty values, which
    // read back as not given.
    return writeNameValues(
        path,
        {{kKeepKey, yesNoText(s.keepLogbook)},
         {kListPriceKey, amountText(s.listPriceCents)},
         {kAcquiredKey, s.acquired.isValid() ? formatDate(s.acquired) : QString()},
         {kCo2Key, optionalText(s.co2GramsPerKm)},
         {kRangeKey, optionalText(s.electricRangeKm)},
         {kCommuteKmKey, QString::number(s.commuteKm)},
         {kCommuteMethodKey, s.commuteMethod == CommuteMethod::PerMonth ? kPerMonth : kPerTripDay},
         {kUserKey, owner ? kOwner : kEmployee},
         {kFinancingKey, s.financing == Financing::Purchase ? kPurchase : kLease},
         {kPurchaseKey, amountText(s.purchasePriceCents)},
         {kLifeKey, QString::number(s.usefulLifeYears)},
         {kLeaseRateKey, amountText(s.leaseRateCents)},
         {kDownPaymentKey, amountText(s.leaseDownPaymentCents)},
         {kLeaseMonthsKey, QString::number(s.leaseMonths)},
         {kCategoriesKey, s.costCategories.join(u',')}},
        error);
}
