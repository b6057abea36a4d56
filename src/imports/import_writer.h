#pragma once
// Writing an import: every booking year file gets its new lines appended and
// is replaced atomically. All or nothing: when one file cannot be written, the
// files already replaced get their old bytes back and new ones are removed.

#include "imports/import_plan.h"

struct ImportWriteResult {
    bool ok = false;
    int written = 0; // bookings
    // Names the file and the system's reason when not ok.
    QString error;
};

ImportWriteResult writeImport(const ImportPlan& plan, const StoredBookings& bookings);
