#pragma once
// What a "Kraftstoff" booking says besides its amount and quantity: which of
// the vehicle's energies it is, whether the tank was filled only in part or a
// fill-up before it was not booked, and where a charge was charged. Kept in
// the fields after the tenth of a booking line:
//   Energie  empty: the vehicle's first energy; "2": its second (a plug-in
//            hybrid's electricity). Anything else reads as the first.
//   Merkmale "T" partial fill-up ("Teilbetankung"), "F" the fill-up before it
//            was not booked ("vorherige Betankung fehlt"); both may stand
//            ("TF"), other letters are ignored.
//   Ladeort  "Zuhause", "Arbeitgeber", "öffentlich AC" or "öffentlich DC";
//            empty or another text: not known.
// A line without these fields is a full fill-up of the first energy.

#include "bookings/booking_file.h"
#include "store/vehicle_energy.h"

#include <QList>
#include <QString>

struct FillUp {
    int energyIndex = 0; // index into vehicleEnergies() of the vehicle
    bool partial = false;
    bool previousMissing = false;
    ChargingPlace place = ChargingPlace::Unknown;

    bool operator==(const FillUp&) const = default;
};

// The places in the order the booking window offers them, without Unknown.
const QList<ChargingPlace>& chargingPlaces();
// The place as it is shown and stored; empty for Unknown.
QString chargingPlaceText(ChargingPlace place);

FillUp fillUpOf(const BookingRecord& booking);
// Sets Energie, Merkmale and Ladeort; a full fill-up of the first energy
// leaves all three empty, so its line is written as one of ten fields.
void setFillUp(BookingRecord& booking, const FillUp& fillUp);

// The booking window's caption of the quantity ("Liter", "kg", "kWh") and of
// the price per unit ("Literpreis", "Preis/kg", "Preis/kWh").
QString quantityCaption(EnergyUnit unit);
QString unitPriceCaption(EnergyUnit unit);

// Which of the booking window's fill-up controls apply, and the unit its
// quantity is typed in: all of it belongs to "Kraftstoff" bookings; the energy
// is chosen only where the vehicle has two; a fill-up of fuel or gas is marked
// partial or after a missing one, a charge of electricity carries its place.
// Every other category keeps its quantity in litres.
struct FillUpControls {
    bool energyChoice = false;
    bool marks = false;
    bool place = false;
    EnergyUnit unit = EnergyUnit::Litre;
};
FillUpControls fillUpControls(const QString& category, const QList<EnergyKind>& energies,
                              int energyIndex);
// The fill-up as the window's controls can say it: marks and place that do
// not apply are dropped, so that nothing hidden is stored.
FillUp shownFillUp(FillUp ticked, const FillUpControls& controls);
