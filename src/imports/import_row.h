#pragma once
// What a reader makes of a file: one row per booking it describes, and the
// file's own cost categories, which the user maps onto the program's twelve.

#include "imports/import_format.h"
#include "store/vehicle_energy.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

enum class RowIssue {
    None,
    Faulty,  // a cell cannot be read, the row is cut short or too long
    NotACost // income, a reminder: the file's own kind of row that costs nothing
};

struct ImportRow {
    int line = 0; // line of the file where the row begins
    // The source's own lasting id of the entry, where it has one (a Fuelio
    // row's section and UniqueId, a Spritmonitor fueling's vehicle, tank and
    // id): what following a source keeps to book each entry once.
    QString sourceId;
    QDate date;
    std::optional<int> km;
    QString categoryKey; // the SourceCategory it belongs to
    double amount = 0;   // euro
    // The quantity in the unit of the row's energy: litres of a liquid fuel,
    // kWh of electricity, kg of natural gas or hydrogen.
    std::optional<double> litres;
    // A quantity was given, but in a unit that is not its energy's (a volume
    // of gas): it stays in the comment.
    bool quantityNotLitres = false;
    // What the file says of a fill-up: the energy (nothing when the file does
    // not tell; the vehicle's first then), whether the file marks it as the
    // second tank's, filled only in part, after a fill-up that was not logged,
    // and where a charge was charged.
    std::optional<EnergyKind> energy;
    bool secondTank = false;
    bool partial = false;
    bool previousMissing = false;
    ChargingPlace place = ChargingPlace::Unknown;
    // Why the row should be looked at before it is taken ("keine Spalte für den
    // Kmstand gefunden"); the plan adds the doubts that depend on the category.
    QString doubt;
    QString comment;
    // The booking year the file names for the row (the program's own export);
    // otherwise the date's year.
    std::optional<int> year;
    RowIssue issue = RowIssue::None;
    QString reason; // why the row cannot be taken
};

// Beside the twelve cost categories, a category of the file can go nowhere.
inline const QString kSkipTarget = QStringLiteral("nicht importieren");

// Where a category of the file goes unless the user decides otherwise. Money
// received and a purchase price are no running costs: they are proposed as
// kSkipTarget with the reason the preview shows. Money received that the user
// maps onto a category after all is booked as a credit, a negative amount.
struct CategoryDefault {
    CategoryDefault(QString target, QString skipReason = {}, bool moneyReceived = false)
        : target(std::move(target)), skipReason(std::move(skipReason)), moneyReceived(moneyReceived)
    {
    }
    QString target; // one of the twelve cost categories, or kSkipTarget
    QString skipReason;
    bool moneyReceived = false;
};

struct SourceCategory {
    QString key;
    QString label;         // as the file names it
    QString defaultTarget; // one of the twelve cost categories, or kSkipTarget
    int rows = 0;
    QString skipReason;         // why it is proposed as kSkipTarget
    bool moneyReceived = false; // its amounts are money received
};

struct ImportReading {
    ImportFormat format = ImportFormat::Automatic; // the format read
    // "Dateiformat nicht erkannt." with its reason, or why the file cannot be
    // read at all; the rest is empty then.
    QString error;
    QList<ImportRow> rows;
    QList<SourceCategory> categories;
    // The vehicle the file names (Fuelio's vehicle section): its plate and its name.
    QString vehiclePlate;
    QString vehicleName;
    // The file ends inside a row: it was cut off ("Die Datei ist unvollständig: …").
    QString cutOff;
};

// Collects the categories of a file in the order of their first row.
class CategoryCollector {
public:
    // Counts a row of the category, adding it on first sight; returns its key.
    QString add(const QString& key, const QString& label, const CategoryDefault& proposal);
    QList<SourceCategory> take() { return std::move(m_categories); }

private:
    QList<SourceCategory> m_categories;
    QHash<QString, qsizetype> m_index;
};

// A row that cannot be taken, with its reason.
ImportRow faultyRow(int line, const QString& reason);
