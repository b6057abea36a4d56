/*
 * Reads, writes and locates the booking files and the last-amount files. bookingFieldViews cuts a
 * line at its ";", and parseBooking copies those fields into a BookingRecord together with the
 * untouched text after the thirteenth ";". formatBooking joins a record back, cleaning each field
 * so that it is cut at the same places when read again. Booking-number lookups parse every
 * non-blank line. Paths are plain concatenations, so dataDir must already end with its separator.
 */
#include "bookings/booking_file.h"

#include "common/conversions.h"
#include "common/safe_names.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

QString withoutLineBreaks(const QString& field)
{
    QString text = field;
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// Line breaks become blanks before trimming, so "Öl; 5W30\r\n" ends as "Öl, 5W30".
QString cleanField(const QString& field)
{
    QString text = withoutLineBreaks(field);
    text.replace(u';', u',');
    return text.trimmed();
}

// Thirteen: the ten fields plus Energie, Merkmale and Ladeort.
constexpr int kKnownFieldCount = kBookingFieldCount + kBookingExtraFieldCount;

QString bookingNumberText(const QString& line)
{
    return parseBooking(line).BuchNr;
}

} // namespace

BookingFieldViews bookingFieldViews(QStringView line)
{
    BookingFieldViews fields;
    qsizetype start = 0;
    // The loop also stops once start passes the end. For "a;b" it gives "a" and "b", with start
    // then at 4, beyond size 3, and leaves the other eleven views empty. A trailing ";" still
    // yields an empty last field, because start equal to the size is allowed. The views point into
    // line and are valid only as long as its text.
    for (int i = 0; i < kKnownFieldCount && start <= line.size(); ++i) {
        qsizetype end = line.indexOf(u';', start);
        if (end < 0)
            end = line.size();
        fields[i] = line.sliced(start, end - start);
        start = end + 1;
    }
    return fields;
}

BookingRecord parseBooking(const QString& line)
{
    const BookingFieldViews f = bookingFieldViews(line);
    // What follows the thirteenth field's ";" is kept whole.
    qsizetype separator = -1;
    // Finds the thirteenth ";". With fewer, separator ends as -1 and Weitere stays empty, so a
    // line of exactly thirteen fields (twelve separators) has no rest.
    for (int i = 0; i < kKnownFieldCount; ++i) {
        separator = line.indexOf(u';', separator + 1);
        if (separator < 0)
            break;
    }
    const QString rest = separator >= 0 ? line.sliced(separator + 1) : QString();
    return BookingRecord{f[0].toString(),  f[1].toString(),
                         f[2].toString(),  f[3].toString(),
                         f[4].toString(),  f[5].toString(),
                         f[6].toString(),  f[7].toString(),
                         f[8].toString(),  f[9].toString(),
                         f[10].toString(), f[11].toString(),
                         f[12].toString(), rest};
}

QString formatBooking(const BookingRecord& r)
{
    const QStringList fields{r.KfzNr,     r.Kennzeichen, r.Datum,  r.Kostenart, r.Betrag,
                             r.Kommentar, r.BuchNr,      r.Liter,  r.Km,        r.AltKm,
                             r.Energie,   r.Merkmale,    r.Ladeort};
    QStringList cleaned;
    cleaned.reserve(fields.size() + 1);
    for (const QString& f : fields)
        cleaned << cleanField(f);
    // Its ";" are field separators of a later version, so only line breaks go.
    const QString rest = withoutLineBreaks(r.Weitere);
    // Trailing empty extra fields are dropped only when there is no rest. With a rest all thirteen
    // stay, so the rest remains after the thirteenth ";". Example: Merkmale "T" with Energie and
    // Ladeort empty gives twelve fields, because the empty Ladeort goes.
    if (!rest.isEmpty())
        cleaned << rest;
    else
        while (cleaned.size() > kBookingFieldCount && cleaned.last().isEmpty())
            cleaned.removeLast();
    return cleaned.join(u';');
}

bool isBlankLine(const QString& line)
{
    return line.trimmed().isEmpty();
}

bool usableVehicleNumber(const QString& vehicleNumber)
{
    return !vehicleNumber.trimmed().isEmpty() && isSafeFileNamePart(vehicleNumber);
}

QString bookingFilePath(const QString& dataDir, const QString& year, const QString& vehicleNumber)
{
    return dataDir + QStringLiteral("Buch") + year + QStringLiteral("Kfz") + vehicleNumber +
           QStringLiteral(".csv");
}

QString existingBookingFile(const QString& dataDir, const QString& year,
                            const QString& vehicleNumber)
{
    const QString path = bookingFilePath(dataDir, year, vehicleNumber);
    if (QFileInfo::exists(path))
        return path;
    // Falls back to a case-insensitive match among the directory's "buch*.csv" files, hidden ones
    // included, and returns the first one listed. Otherwise it returns the constructed path, where
    // a caller can create the file.
    const QString name = QFileInfo(path).fileName();
    const QStringList candidates =
        QDir(dataDir).entryList({QStringLiteral("buch*.csv")}, QDir::Files | QDir::Hidden);
    for (const QString& candidate : candidates)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return dataDir + candidate;
    return path;
}

const QStringList& costCategories()
{
    static const QStringList categories{
        QStringLiteral("Kraftstoff"),     QStringLiteral("Betriebsstoffe"),
        QStringLiteral("Pflege/Waschen"), QStringLiteral("Wartung"),
        QStringLiteral("Reparatur"),      QStringLiteral("Versicherung"),
        QStringLiteral("Steuer"),         QStringLiteral("Leasing"),
        QStringLiteral("Finanzierung"),   QStringLiteral("Reifen"),
        QStringLiteral("Zubehör"),        QStringLiteral("Sonstiges")};
    return categories;
}

bool keepsLitres(const QString& category)
{
    return category == kFuelCategory || category == QStringLiteral("Betriebsstoffe");
}

bool remembersLastAmount(QStringView category)
{
    static const QStringList recurring{QStringLiteral("Versicherung"), QStringLiteral("Steuer"),
                                       QStringLiteral("Leasing"), QStringLiteral("Finanzierung")};
    return recurring.contains(category);
}

// The match is exact and case-sensitive: "steuer" is stored as "Sonstiges".
QString storedCategory(const QString& text)
{
    return costCategories().contains(text) ? text : kOtherCategory;
}

bool readBookingLines(const QString& path, TextFile& file, QString* error)
{
    if (!QFileInfo::exists(path)) {
        // The TextFile is reset, so no lines of an earlier read remain in it.
        file = TextFile{};
        return true;
    }
    return readTextFile(path, file, error);
}

bool writeBookingLines(const QString& path, const TextFile& file, QString* error)
{
    return writeTextFile(path, file, error);
}

int findBookingLine(const QStringList& lines, int bookingNumber)
{
    // found is overwritten on each match, so with duplicate numbers the last line wins.
    // ConversionError from strToInt is not caught here.
    int found = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (isBlankLine(lines[i]))
            continue;
        if (strToInt(bookingNumberText(lines[i])) == bookingNumber)
            found = i;
    }
    return found;
}

int highestBookingNumber(const QStringList& lines)
{
    // Starting at 0 means a list with only blank lines gives 0, and numbers below 0 never win.
    int highest = 0;
    for (const QString& line : lines)
        if (!isBlankLine(line))
            highest = std::max(highest, strToInt(bookingNumberText(line)));
    return highest;
}

QString lastAmountPath(const QString& dataDir, const QString& category,
                       const QString& vehicleNumber)
{
    return dataDir + category + QStringLiteral("Kfz") + vehicleNumber + QStringLiteral(".dat");
}

std::optional<QString> loadLastAmount(const QString& dataDir, const QString& category,
                                      const QString& vehicleNumber)
{
    TextFile file;
    const QString path = lastAmountPath(dataDir, category, vehicleNumber);
    if (!QFileInfo::exists(path) || !readTextFile(path, file))
        return std::nullopt;
    // An existing but empty file yields an empty string rather than nothing, since value(0) falls
    // back to a default QString.
    return file.lines.value(0);
}

bool saveLastAmount(const QString& dataDir, const QString& category, const QString& vehicleNumber,
                    const QString& amount, QString* error)
{
    // Always written as one Windows-1252 line, whatever encoding the booking files keep.
    return writeTextLines(lastAmountPath(dataDir, category, vehicleNumber), {amount},
                          TextEncoding::Windows1252, error);
}
