#pragma once
// One thing that falls due for one vehicle: its next general inspection, its
// next service, the next payment of a recurring cost, or the application for
// an electric car's greenhouse-gas quota of the year. It holds the facts;
// how urgent they are depends on the warning times (see due_rows.h).

#include <QDate>
#include <QString>
#include <optional>

enum class DueKind { Inspection, Service, Recurring, ThgQuota };

struct DueItem {
    int vehicleLine = -1; // 0-based line of the vehicle file, as the vehicle window counts
    QString vehicleNumber;
    QString plate; // "Kennzeichen"
    DueKind kind = DueKind::Inspection;
    QString what; // "HU", "Wartung", the cost category or "THG-Quote 2026 beantragen"
    // Inspection: the end of its month. Recurring: the expected payment.
    // ThgQuota: the last day of the year.
    // Service: the day the mileage is expected to be reached, when known.
    std::optional<QDate> date;
    int serviceKm = 0;   // service: "Nächste Wartung bei Km"
    int remainingKm = 0; // service: that minus "Aktueller Kmstand"; below 0 when overdue
    double amount = 0;   // recurring: the last amount booked
    // Why the item cannot be computed; empty when it can.
    QString problem;

    bool computable() const { return problem.isEmpty(); }
};
