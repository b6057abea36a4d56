#pragma once
// "Liste drucken" of the booking list: the rows in the order shown and the
// columns at the widths they have on screen, titled "Buchungsliste".

#include "common/app_context.h"

class BookingListWindow;

bool printBookingList(AppContext& context, BookingListWindow& list);
