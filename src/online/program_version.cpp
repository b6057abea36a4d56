/*
 * Turns a dotted version stamp into exactly four decimal parts, and gives this build's stamp in
 * that form. Any stamp that is not a version gives kNoVersionText.
 */
#include "online/program_version.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kVersionParts = 4;
constexpr uint kLargestPart = 0xFFFF; // a file version keeps 16 bits per part

bool isDigitsOnly(const QString& text)
{
    // Only ASCII digits pass. An empty part, as in "1..2", or one with a sign, a space or any
    // other character is refused before its number counts.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString versionTextFrom(const QString& stamp)
{
    const QStringList parts = stamp.split(u'.');
    // An empty stamp splits into one empty part, which the digit test then refuses.
    if (parts.size() > kVersionParts)
        return QString::fromLatin1(kNoVersionText);
    QStringList numbers;
    for (const QString& part : parts) {
        bool ok = false;
        // Leading zeros vanish here, because the part is rebuilt from its value: "007" becomes
        // "7".
        const uint value = part.toUInt(&ok);
        if (!isDigitsOnly(part) || !ok || value > kLargestPart)
            return QString::fromLatin1(kNoVersionText);
        numbers << QString::number(value);
    }
    while (numbers.size() < kVersionParts)
        numbers << QStringLiteral("0");
    return numbers.join(u'.');
}

QString programVersion()
{
#ifdef TARVO_VERSION
    return versionTextFrom(QStringLiteral(TARVO_VERSION));
#else
    return QString::fromLatin1(kNoVersionText);
#endif
}
