#pragma once
// The charts evaluate through the annual evaluation, and a booking line it
// stops at stops them too, with its message and the file the line is in.

#include "evaluation/annual_evaluation.h"

// Runs the evaluation over the files as the fleet run does: every file's km
// are measured from its own bookings, costs, litres and km add up over the
// files. `observer` (may be nullptr) is told of every booking. Throws
// ConversionError with the evaluation's message followed by the file's name.
void runEvaluation(AnnualEvaluation& evaluation, const QList<PassSource>& sources,
                   BookingObserver* observer = nullptr);

// The evaluation's message, then "Datei: " and the file, unless it names it already.
QString messageNamingFile(const QString& message, const QString& path);
