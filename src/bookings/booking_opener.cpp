/*
 * Sets the booking window's fuel, lets the user book for the shown vehicle through bookFor, and
 * then raises the vehicle's mileage to the reading that bookFor returns. Any save error is shown
 * on `parent`.
 */
#include "bookings/booking_opener.h"

#include "bookings/booking_window.h"
#include "common/guarded.h"
#include "store/vehicle_model.h"

void openBookingWindow(AppContext& context, BookingWindow& window, VehicleModel& vehicles,
                       QWidget* parent)
{
    const VehicleRecord& shown = vehicles.shown();
    window.setFuel(shown[Kraftstoff]);
    const int mileage =
        window.bookFor(shown[KfzNr], shown[Kennzeichen], shown[AktuellerKm], context.paths.dataDir);
    // Bookings of every category count: the vehicle's mileage never stays below them.
    runGuarded(context.prompts, parent, [&] {
        const VehicleWrite outcome = vehicles.raiseMileage(vehicles.shown()[KfzNr], mileage);
        if (!outcome.error.isEmpty())
            context.prompts.error(parent, outcome.error);
    });
}
