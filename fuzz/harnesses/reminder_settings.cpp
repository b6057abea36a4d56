// The settings file of the window "Fälligkeiten" ("Faelligkeiten.ini"), and
// the month of the next inspection as people type it.

#include "reminders/reminder_settings.h"
#include "common/text_file.h"
#include "fuzz_support.h"
#include "reminders/inspection_month.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = inputAsFile(data, size);
    // Whatever the file holds, both warning values must come out within zero and their maximums.
    const ReminderSettings settings = readReminderSettings(path);
    fuzzCheck(settings.warningDays >= 0 &&
                  settings.warningDays <= ReminderSettings::kMaxWarningDays &&
                  settings.warningKm >= 0 && settings.warningKm <= ReminderSettings::kMaxWarningKm,
              "warning times lie within the window's ranges");
    // Writing the read settings back to the same file and reading them again must give equal
    // settings, so a read result is stable under a save.
    fuzzCheck(writeReminderSettings(path, settings),
              "an existing settings file can be written back");
    fuzzCheck(readReminderSettings(path) == settings, "written settings read back unchanged");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The raw bytes are also taken as a typed month; any date found must be the last of its month,
    // so the day after is a 1st, as 30 June is followed by 1 July.
    if (const auto due = inspectionDueDate(decodeText(bytes)))
        fuzzCheck(due->isValid() && due->addDays(1).day() == 1,
                  "an inspection falls due on the last day of a month");
    return 0;
}
