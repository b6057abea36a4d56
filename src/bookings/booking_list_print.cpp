/*
 * Hands the table of the booking list, as listTableOf reads it, to printListview as a booking
 * list.
 */
#include "bookings/booking_list_print.h"

#include "bookings/booking_list_window.h"
#include "printing/print_job.h"

bool printBookingList(AppContext& context, BookingListWindow& list)
{
    return printListview(context, &list, listTableOf(list.table()), ListKind::Bookings);
}
