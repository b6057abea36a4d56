#pragma once
// One vehicle of "Kfz.csv": 19 text fields in a fixed order, joined by ";".

#include <QString>
#include <QStringList>
#include <array>

// 1-based positions of the fields in a vehicle line, each named like its
// column in the file.
enum VehicleField {
    Kennzeichen = 1,  // plate
    ErstzulMonat = 2, // month of first registration
    SchlNr21 = 3,     // key number 2.1 (maker code)
    Hersteller = 4,   // maker
    Abgasnorm = 5,    // emission class
    NaechsteHU = 6,   // next general inspection
    Plakette = 7,     // emission sticker
    AktuellerKm = 8,  // current odometer reading
    WartungKm = 9,    // km of the next service
    KfzNr = 10,       // vehicle number
    SchlNr22 = 11,    // key number 2.2 (type code)
    StartKm = 12,     // odometer reading at the start
    Typ = 13,         // model
    ErstzulJahr = 14, // year of first registration
    CO2Emission = 15, // CO2 emission in g/km
    LeistungKW = 16,  // power in kW
    LeistungPS = 17,  // power in PS (metric horsepower)
    Kraftstoff = 18,  // fuel
    Hubraum = 19,     // displacement in ccm
};

inline constexpr int kVehicleFieldCount = 19;
inline constexpr int kMaxVehicles = 10;

struct VehicleRecord {
    std::array<QString, kVehicleFieldCount> fields;

    QString& operator[](VehicleField pos) { return fields[size_t(pos) - 1]; }
    const QString& operator[](VehicleField pos) const { return fields[size_t(pos) - 1]; }
};

// Splits a vehicle line: up to 19 fields, later ones empty when the line is
// shorter, surplus fields dropped; an empty KfzNr becomes "1".
VehicleRecord parseVehicleLine(const QString& line);
// Joins the 19 fields, each trimmed, by ";".
QString formatVehicleLine(const VehicleRecord& record);

// Before a vehicle is saved: the start km keeps its digits-and-commas form, a
// blank current km becomes "0", and a start km of 0 or above the current km
// takes the current km. Throws ConversionError for a km text that is no number.
void applyStartKmRule(VehicleRecord& record);
