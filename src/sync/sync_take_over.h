#pragma once
// Taking over what changed at a source into the booking it became: a deleted
// entry's booking is removed, a changed entry's booking gets its new date, km,
// amount and quantity. The booking is found by the content it was booked with
// (date, km, amount); one edited by hand since is left alone.

#include "sync/sync_round.h"

// False with the message when the booking cannot be found or written; the
// state is changed only when the booking was.
bool takeOverChange(const QString& dataDir, const QString& vehicleNumber, const SyncChange& change,
                    SyncRecords& records, QString* error);
