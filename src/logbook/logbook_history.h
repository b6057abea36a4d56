#pragma once
// What the window shows of one trip under its table: when it was entered,
// and for each correction when it was written and which values it changed,
// the old value struck through, so that a change is visible on screen as in
// print.

#include "logbook/logbook_trips.h"

// Rich text: "Fahrt Nr. 5, eingetragen am 28.01.2026 19:00: …" and a line per
// correction ("korrigiert am …: Km Ende <s>150</s> 160"), then the cancellation.
QString tripHistoryHtml(const LoggedTrip& trip);
