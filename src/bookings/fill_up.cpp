/*
 * Converts between a booking's Energie, Merkmale and Ladeort fields and a FillUp, and decides
 * which fill-up controls the booking window shows for a category and energy. fillUpOf reads the
 * fields leniently, setFillUp writes them back in one fixed form, and shownFillUp drops whatever
 * the current controls cannot show before it is stored.
 */
#include "bookings/fill_up.h"

namespace {

constexpr QChar kPartialMark = u'T';
constexpr QChar kPreviousMissingMark = u'F';
const QString kSecondEnergy = QStringLiteral("2");

} // namespace

const QList<ChargingPlace>& chargingPlaces()
{
    static const QList<ChargingPlace> places{ChargingPlace::Home, ChargingPlace::Employer,
                                             ChargingPlace::PublicAc, ChargingPlace::PublicDc};
    return places;
}

QString chargingPlaceText(ChargingPlace place)
{
    switch (place) {
    case ChargingPlace::Unknown:
        return QString();
    case ChargingPlace::Home:
        return QStringLiteral("Zuhause");
    case ChargingPlace::Employer:
        return QStringLiteral("Arbeitgeber");
    case ChargingPlace::PublicAc:
        return QStringLiteral("öffentlich AC");
    case ChargingPlace::PublicDc:
        return QStringLiteral("öffentlich DC");
    }
    return QString(); // every place is handled above
}

FillUp fillUpOf(const BookingRecord& booking)
{
    FillUp fillUp;
    // The text is trimmed first, so " 2 " reads as the second energy; any other text, empty
    // included, gives index 0.
    fillUp.energyIndex = booking.Energie.trimmed() == kSecondEnergy ? 1 : 0;
    // Case is ignored, so "t", "tf" and "Tf" all mark a partial fill-up.
    fillUp.partial = booking.Merkmale.contains(kPartialMark, Qt::CaseInsensitive);
    fillUp.previousMissing = booking.Merkmale.contains(kPreviousMissingMark, Qt::CaseInsensitive);
    const QString place = booking.Ladeort.trimmed();
    // Each known text is compared without regard to case, so "zuhause" gives Home. The texts
    // differ, so at most one matches; an empty or other text leaves the place Unknown.
    for (ChargingPlace known : chargingPlaces())
        if (place.compare(chargingPlaceText(known), Qt::CaseInsensitive) == 0)
            fillUp.place = known;
    return fillUp;
}

void setFillUp(BookingRecord& booking, const FillUp& fillUp)
{
    // The marks are rebuilt in the fixed order T then F, so a field read as "ft" is written back
    // as "TF".
    booking.Energie = fillUp.energyIndex == 1 ? kSecondEnergy : QString();
    booking.Merkmale.clear();
    if (fillUp.partial)
        booking.Merkmale += kPartialMark;
    if (fillUp.previousMissing)
        booking.Merkmale += kPreviousMissingMark;
    booking.Ladeort = chargingPlaceText(fillUp.place);
}

QString quantityCaption(EnergyUnit unit)
{
    return unit == EnergyUnit::Litre ? QStringLiteral("Liter") : unitText(unit);
}

QString unitPriceCaption(EnergyUnit unit)
{
    return unit == EnergyUnit::Litre ? QStringLiteral("Literpreis")
                                     : QStringLiteral("Preis/") + unitText(unit);
}

FillUpControls fillUpControls(const QString& category, const QList<EnergyKind>& energies,
                              int energyIndex)
{
    FillUpControls controls;
    // Any category other than Kraftstoff, and a vehicle with no energies, gets the defaults: every
    // control off and the quantity in litres.
    if (category != kFuelCategory || energies.isEmpty())
        return controls;
    // An index outside the list falls back to the first energy; for example, index 1 on a vehicle
    // with one energy uses that energy.
    const EnergyKind energy = energies.value(energyIndex, energies.first());
    controls.energyChoice = energies.size() > 1;
    controls.marks = energy != EnergyKind::Electricity;
    controls.place = energy == EnergyKind::Electricity;
    controls.unit = unitOf(energy);
    return controls;
}

FillUp shownFillUp(FillUp ticked, const FillUpControls& controls)
{
    if (!controls.marks)
        ticked.partial = ticked.previousMissing = false;
    if (!controls.place)
        ticked.place = ChargingPlace::Unknown;
    return ticked;
}
