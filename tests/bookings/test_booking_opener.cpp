/*
 * Tests opening the booking dialog from a vehicle window and what it gives back. Each test writes
 * a one-vehicle Kfz.csv, builds a VehicleModel on the data folder and a VehicleWindow over it,
 * starts the model run and loads the vehicles, so the window shows vehicle 3. openBookingWindow
 * then runs the "TFormBuchen" dialog through the BookingWindowDriver, whose handler fills and
 * saves the form or inspects it. Afterwards the tests check the vehicle window's shown mileage,
 * the rewritten vehicle file and the quantity label chosen by the vehicle's fuel.
 */
#include "booking_window_driver.h"
#include "bookings/booking_opener.h"
#include "store/vehicle_record.h"
#include "test_suites.h"
#include "vehicles/vehicle_window.h"

#include <QtTest>

// "Buchen" > "Neu" of the vehicle window and the mileage it takes back.
class TestBookingOpener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mileageRaisedAndSaved_data();
    void mileageRaisedAndSaved();
    void fuelOfShownVehicleNamesTheQuantity_data();
    void fuelOfShownVehicleNamesTheQuantity();
};

namespace {

// Vehicle 3 "AB-CD 123" at 47.650 km with its fuel in field 18.
QByteArray vehicleLine(const QString& fuel)
{
    // The field after "116" is the fuel; "47.650" is the current mileage written with a thousands
    // dot.
    return ansi(QStringLiteral("AB-CD 123;05;0603;VW;Euro 6;05/2025;Grün;47.650;60000;3;ABC;40000;"
                               "Golf;2019;120;85;116;%1;1968\r\n")
                    .arg(fuel));
}

} // namespace

void TestBookingOpener::mileageRaisedAndSaved_data()
{
    QTest::addColumn<QString>("booked");
    QTest::addColumn<QString>("vehicleKm");
    // Booking at 48210 is above 47650, so the window and the file take the new reading, written
    // without a dot.
    QTest::newRow("higher reading raises the mileage") << "48210"
                                                       << "48210";
    // 47000 is below 47650, so the field keeps its old text "47.650" unchanged.
    QTest::newRow("lower reading leaves it") << "47000"
                                             << "47.650";
}

void TestBookingOpener::mileageRaisedAndSaved()
{
    QFETCH(QString, booked);
    QFETCH(QString, vehicleKm);
    BookingWindowDriver d;
    d.env.writeData("Kfz.csv", vehicleLine(QStringLiteral("Diesel")));
    VehicleModel vehicles(d.env.context.paths.dataDir);
    VehicleWindow vehicleWindow(d.env.context, vehicles);
    vehicles.startRun();
    vehicleWindow.loadVehicles();
    // The dialog starts with the shown vehicle's number, plate and mileage, with the dot removed
    // from the mileage.
    d.env.prompts.expectModal("TFormBuchen", [&](QDialog&) {
        QCOMPARE(d.text("EditKfzNr"), QStringLiteral("3"));
        QCOMPARE(d.text("EditKennzeichen"), QStringLiteral("AB-CD 123"));
        QCOMPARE(d.text("EditKm"), QStringLiteral("47650"));
        // Fills category, reading and amount with the row's reading, then saves, which closes the
        // dialog and returns to openBookingWindow.
        d.fill("Wartung", booked, "10");
        d.trigger("ToolSave");
    });
    // The vehicle window is passed so the booking can read its fuel and write its mileage back.
    openBookingWindow(d.env.context, d.window, vehicles, &vehicleWindow);
    QCOMPARE(vehicleWindow.fieldText(VehicleField::AktuellerKm), vehicleKm);
    const VehicleRecord stored =
        parseVehicleLine(QString::fromLatin1(d.env.readData("Kfz.csv")).trimmed());
    QCOMPARE(stored[VehicleField::AktuellerKm], vehicleKm);
    // The plate checks that rewriting the line kept the vehicle's other fields.
    QCOMPARE(stored[VehicleField::Kennzeichen], QStringLiteral("AB-CD 123"));
    QVERIFY_PROMPTS(d.env.prompts);
}

void TestBookingOpener::fuelOfShownVehicleNamesTheQuantity_data()
{
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QString>("quantity");
    // The quantity label follows the fuel: Diesel gives Liter, Elektro gives kWh and Wasserstoff
    // gives kg.
    QTest::newRow("diesel") << "Diesel"
                            << "Liter";
    QTest::newRow("electric") << "Elektro"
                              << "kWh";
    QTest::newRow("hydrogen") << "Wasserstoff"
                              << "kg";
}

// The booking window learns the fuel of the vehicle shown when it is opened.
void TestBookingOpener::fuelOfShownVehicleNamesTheQuantity()
{
    QFETCH(QString, fuel);
    QFETCH(QString, quantity);
    BookingWindowDriver d;
    d.env.writeData("Kfz.csv", vehicleLine(fuel));
    VehicleModel vehicles(d.env.context.paths.dataDir);
    VehicleWindow vehicleWindow(d.env.context, vehicles);
    vehicles.startRun();
    vehicleWindow.loadVehicles();
    d.env.prompts.expectModal("TFormBuchen", [&](QDialog&) {
        // Choosing the fuel category is what makes the quantity label apply to this booking.
        d.choose("Kraftstoff");
        QCOMPARE(d.window.findChild<QLabel*>(QStringLiteral("LabelLiter"))->text(), quantity);
    });
    openBookingWindow(d.env.context, d.window, vehicles, &vehicleWindow);
    QVERIFY_PROMPTS(d.env.prompts);
}

int runBookingOpenerTests(int argc, char** argv)
{
    TestBookingOpener test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_booking_opener.moc"
