#include "bookings/booking_opener.h"

#include "bookings/booking_window.h"
#include "common/conversions.h"
#include "common/guarded.h"
#include "ui/vehicle_window.h"

void openBookingWindow(AppContext& context, BookingWindow& window, VehicleWindow& vehicleWindow)
{
    const int mileage =
        window.bookFor(vehicleWindow.fieldText(VehicleField::KfzNr),
                       vehicleWindow.fieldText(VehicleField::Kennzeichen),
                       vehicleWindow.fieldText(VehicleField::AktuellerKm), context.paths.dataDir);
    // Bookings of every category count: the vehicle's mileage never stays below them.
    runGuarded(context.prompts, &vehicleWindow, [&] {
        if (kmValue(vehicleWindow.fieldText(VehicleField::AktuellerKm)) < mileage) {
            vehicleWindow.setFieldText(VehicleField::AktuellerKm, QString::number(mileage));
            vehicleWindow.saveVehicle();
        }
    });
}
