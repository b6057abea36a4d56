#pragma once
// The true cost of owning a vehicle: its running costs over all its years plus
// the value it has lost, which the residual value calculator's file tells: its
// new price less the residual value computed today by the calculator's rules.

#include <QDate>
#include <QString>

struct OwnershipCost {
    // Why the figures below are missing; empty when they are there.
    QString note;
    QString depreciation;              // "Wertverlust"
    QString totalWithDepreciation;     // "Gesamtkosten mit Wertverlust"
    QString costPerKmWithDepreciation; // "Kosten/Km mit Wertverlust"
};

// The figures' captions in the window, its printout and its export.
inline const QString kDepreciationCaption = QStringLiteral("Wertverlust");
inline const QString kTotalWithDepreciationCaption = QStringLiteral("Gesamtkosten mit Wertverlust");
inline const QString kPerKmWithDepreciationCaption = QStringLiteral("Kosten/Km mit Wertverlust");

inline const QString kNoNewPriceNote =
    QStringLiteral("Für den Wertverlust bitte im Restwert-Rechner den Neupreis speichern.");

// Reads the vehicle's residual value file. Without one, or without a new price
// in it, the note asks for the new price; when the calculator refuses for
// another reason (a car older than 12 years, a year that is no number) its
// message is the note, and an unreadable file gives the file error. The cost
// per km is 0,00 when no km were driven.
OwnershipCost ownershipCost(const QString& dataDir, const QString& vehicleNumber, double totalCost,
                            int totalKm, const QDate& today);
