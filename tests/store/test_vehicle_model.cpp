/*
 * Tests VehicleModel, which loads the vehicle file Kfz.csv of a data folder, keeps the vehicle
 * shown, and writes the file on save, create, delete and km raise. Use follows the order startRun,
 * then load, after which stepping and writing act on the lines read. The signals shownChanged,
 * vehiclesChanged and readOnlyChanged are counted with QSignalSpy to check how often each action
 * emits them. Each write returns a VehicleWrite whose status tells whether the line was written,
 * the model was full, was read-only or was refused. The last two tables run every write kind
 * through the read-only case and the failed-read case and check that the file bytes stay as they
 * were.
 */
#include "common/conversions.h"
#include "store/vehicle_model.h"
#include "test_env.h"
#include "vehicle_lines.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Status = VehicleWrite::Status;

// A vehicle as the program saved it, with the given fields changed.
QString saved(const QString& plate, int number, const VehicleFieldTexts& changes = {})
{
    return vehicleLine(plate, number, savedKm() + changes);
}

const QStringList kThree = {saved(QStringLiteral("A-1"), 1), saved(QStringLiteral("B-2"), 2),
                            saved(QStringLiteral("C-3"), 3)};

// The operations that write the vehicle file, for the tables of refusals.
enum class Write { Save, Create, RemoveShown, RaiseShown, RaiseOther };

// Calls one write kind on the model. After load the first vehicle, number "1", is shown, so
// raising "1" hits the shown vehicle and raising "2" another one.
VehicleWrite run(VehicleModel& model, Write write)
{
    switch (write) {
    case Write::Save:
        return model.save();
    case Write::Create:
        return model.create();
    case Write::RemoveShown:
        return model.removeShown();
    case Write::RaiseShown:
        return model.raiseMileage(QStringLiteral("1"), 5000);
    case Write::RaiseOther:
        return model.raiseMileage(QStringLiteral("2"), 5000);
    }
    // Reached only for a value outside the enum.
    return {};
}

// Fills the shared write column used by both refusal tables.
void addWriteRows()
{
    QTest::addColumn<Write>("write");
    QTest::newRow("save") << Write::Save;
    QTest::newRow("new vehicle") << Write::Create;
    QTest::newRow("delete") << Write::RemoveShown;
    QTest::newRow("raise the shown vehicle's km") << Write::RaiseShown;
    QTest::newRow("raise another vehicle's km") << Write::RaiseOther;
}

// The model of a data folder whose vehicle file holds `lines`, loaded as at start.
struct Fixture {
    // Writes the lines, starts a run and loads. A load error aborts the whole test run, because no
    // test can continue without a loaded model.
    explicit Fixture(const QStringList& lines)
    {
        env.writeData(QStringLiteral("Kfz.csv"), vehicleFile(lines));
        model.startRun();
        const QString error = model.load();
        if (!error.isEmpty())
            qFatal("fixture not loaded: %s", qPrintable(error));
    }
    QByteArray file() const { return env.readData(QStringLiteral("Kfz.csv")); }

    TestEnv env;
    // Declared after env, so env already exists when the model takes its data folder path;
    // swapping the two members would break this.
    VehicleModel model{env.context.paths.dataDir};
};

} // namespace

Q_DECLARE_METATYPE(Write)

class TestVehicleModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void steppingShowsTheLineReadAfresh_data();
    void steppingShowsTheLineReadAfresh();
    void withoutFileVehicleOneIsNew();
    void kmTextThatIsNoNumberThrowsOnceShown();
    void typingIsTakenAndCommandFieldsAreShown();
    void saveWritesTheShownRecordWithItsTyping();
    void saveRefusesKmTextThatIsNoNumber();
    void createNumbersAfterTheHighest_data();
    void createNumbersAfterTheHighest();
    void createStopsAtTenVehicles();
    void removeShownRetiresItsBookingsAndShowsTheFirst();
    void raiseMileage_data();
    void raiseMileage();
    void listAndShowByPlate();
    void readOnlyWritesNothing_data();
    void readOnlyWritesNothing();
    void failedReadRefusesEveryWrite_data();
    void failedReadRefusesEveryWrite();
};

// Each row gives the index shown first, the step to take, and the index expected afterwards; at
// either end previous and next stay where they are.
void TestVehicleModel::steppingShowsTheLineReadAfresh_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 2 << "first" << 0;
    QTest::newRow("previous") << 1 << "previous" << 0;
    QTest::newRow("previous at the first stays") << 0 << "previous" << 0;
    QTest::newRow("next") << 0 << "next" << 1;
    QTest::newRow("next at the last stays") << 2 << "next" << 2;
    QTest::newRow("last") << 0 << "last" << 2;
    QTest::newRow("a line by index") << 0 << "show 1" << 1;
}

void TestVehicleModel::steppingShowsTheLineReadAfresh()
{
    QFETCH(int, from);
    QFETCH(QString, step);
    QFETCH(int, index);
    Fixture f(kThree);
    // An empty string means success; the same convention holds for every step call below.
    QCOMPARE(f.model.show(from), QString());
    // Another program changed the file meanwhile: the step shows what it holds.
    QStringList changed = kThree;
    // Only the line at the target index changes, to plate NEU-<index> and number index+1. Index 2,
    // for example, gets NEU-2 and number 3.
    changed[index] = saved(QStringLiteral("NEU-%1").arg(index), index + 1);
    f.env.writeData(QStringLiteral("Kfz.csv"), vehicleFile(changed));
    // Created after show(from), so it counts only the step.
    QSignalSpy shown(&f.model, &VehicleModel::shownChanged);

    const std::map<QString, std::function<QString()>> steps = {
        {"first", [&f] { return f.model.first(); }},
        {"previous", [&f] { return f.model.previous(); }},
        {"next", [&f] { return f.model.next(); }},
        {"last", [&f] { return f.model.last(); }},
        {"show 1", [&f] { return f.model.show(1); }}};
    QCOMPARE(steps.at(step)(), QString());

    QCOMPARE(f.model.currentIndex(), index);
    // The new plate can only come from the changed file, which proves that each step reads the
    // line afresh.
    QCOMPARE(f.model.shown()[Kennzeichen], QStringLiteral("NEU-%1").arg(index));
    QCOMPARE(f.model.shown()[KfzNr], QString::number(index + 1));
    // Each step emits shownChanged exactly once.
    QCOMPARE(shown.count(), 1);
}

void TestVehicleModel::withoutFileVehicleOneIsNew()
{
    TestEnv env;
    VehicleModel model(env.context.paths.dataDir);
    model.startRun();
    QSignalSpy shown(&model, &VehicleModel::shownChanged);
    // A missing file is no error: the model shows a new, not yet written vehicle 1 and creates no
    // file.
    QCOMPARE(model.load(), QString());
    QCOMPARE(model.shown()[KfzNr], QStringLiteral("1"));
    QVERIFY(model.newPending());
    QCOMPARE(shown.count(), 1);
    QVERIFY(!QFile::exists(env.dataFile(QStringLiteral("Kfz.csv"))));

    // The first save writes a bare line with an empty plate, number 1 and both km fields set to 0,
    // and clears newPending.
    QVERIFY(model.save().written());
    QCOMPARE(
        env.readData(QStringLiteral("Kfz.csv")),
        vehicleFile({bareVehicleLine(
            QString(), 1, {{AktuellerKm, QStringLiteral("0")}, {StartKm, QStringLiteral("0")}})}));
    QVERIFY(!model.newPending());
}

void TestVehicleModel::kmTextThatIsNoNumberThrowsOnceShown()
{
    TestEnv env;
    env.writeData(
        QStringLiteral("Kfz.csv"),
        vehicleFile({saved(QStringLiteral("A-1"), 1, {{WartungKm, QStringLiteral("ca. 12,5")}})}));
    VehicleModel model(env.context.paths.dataDir);
    model.startRun();
    QSignalSpy shown(&model, &VehicleModel::shownChanged);
    try {
        model.load();
        QFAIL("no conversion error");
    } catch (const ConversionError& e) {
        // The message quotes only "12,5", without the text in front of it.
        QCOMPARE(e.message(), QStringLiteral("''12,5'' ist kein gültiger Integer-Wert"));
    }
    // The throw happens after the vehicle is shown: A-1 is visible and shownChanged was emitted
    // once.
    QCOMPARE(model.shown()[Kennzeichen], QStringLiteral("A-1"));
    QCOMPARE(shown.count(), 1);
}

void TestVehicleModel::typingIsTakenAndCommandFieldsAreShown()
{
    Fixture f(kThree);
    QSignalSpy shown(&f.model, &VehicleModel::shownChanged);
    // takeShownField stores the typing but emits no signal and does not mark the record as edited;
    // markEdited does that separately.
    f.model.takeShownField(Hersteller, QStringLiteral("Opel"));
    QCOMPARE(f.model.shown()[Hersteller], QStringLiteral("Opel"));
    QCOMPARE(shown.count(), 0);
    QVERIFY(!f.model.edited());
    f.model.markEdited();
    QVERIFY(f.model.edited());

    // setShownField emits shownChanged. Neither call touches the file.
    f.model.setShownField(CO2Emission, QStringLiteral("111"));
    QCOMPARE(f.model.shown()[CO2Emission], QStringLiteral("111"));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(f.file(), vehicleFile(kThree));
}

void TestVehicleModel::saveWritesTheShownRecordWithItsTyping()
{
    Fixture f(kThree);
    QCOMPARE(f.model.show(1), QString());
    f.model.takeShownField(Hersteller, QStringLiteral("Opel"));
    // Km texts are stored as typed, "1.500" included, and only the vehicle at index 1 changes.
    f.model.takeShownField(AktuellerKm, QStringLiteral("1.500"));
    f.model.takeShownField(WartungKm, QStringLiteral(" "));
    f.model.markEdited();
    QSignalSpy listed(&f.model, &VehicleModel::vehiclesChanged);
    QSignalSpy shown(&f.model, &VehicleModel::shownChanged);

    QVERIFY(f.model.save().written());

    // The blank service km is stored blank and shown as 0 afterwards.
    QCOMPARE(f.file(), vehicleFile({kThree[0],
                                    saved(QStringLiteral("B-2"), 2,
                                          {{Hersteller, QStringLiteral("Opel")},
                                           {AktuellerKm, QStringLiteral("1.500")},
                                           {WartungKm, QString()}}),
                                    kThree[2]}));
    // The blank service km is written empty and shown as "0" afterwards.
    QCOMPARE(f.model.shown()[WartungKm], QStringLiteral("0"));
    // Saving clears edited and emits each of vehiclesChanged and shownChanged once.
    QVERIFY(!f.model.edited());
    QCOMPARE(listed.count(), 1);
    QCOMPARE(shown.count(), 1);
}

void TestVehicleModel::saveRefusesKmTextThatIsNoNumber()
{
    Fixture f(kThree);
    f.model.takeShownField(AktuellerKm, QStringLiteral("viel"));
    // A current km of "viel" makes save throw, and the file keeps its earlier bytes.
    QVERIFY_THROWS_EXCEPTION(ConversionError, f.model.save());
    QCOMPARE(f.file(), vehicleFile(kThree));
}

void TestVehicleModel::createNumbersAfterTheHighest_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("next");
    QTest::newRow("rising numbers") << QList<int>{1, 2, 5} << 6;
    // The new number is the highest one plus one, not the last one plus one: 1, 7, 3 gives 8.
    QTest::newRow("a smaller number last") << QList<int>{1, 7, 3} << 8;
}

void TestVehicleModel::createNumbersAfterTheHighest()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, next);
    QStringList lines;
    for (int number : numbers)
        lines << saved(QStringLiteral("K-%1").arg(number), number);
    Fixture f(lines);
    QSignalSpy listed(&f.model, &VehicleModel::vehiclesChanged);

    QVERIFY(f.model.create().written());

    // A new vehicle is written with plate N-EU 111 and both km fields set to 0, appended as the
    // last line.
    const QString fresh =
        bareVehicleLine(QStringLiteral("N-EU 111"), next,
                        {{AktuellerKm, QStringLiteral("0")}, {StartKm, QStringLiteral("0")}});
    QCOMPARE(f.file(), vehicleFile(lines + QStringList{fresh}));
    // The new vehicle is shown at the end, at the index equal to the old line count.
    QCOMPARE(f.model.currentIndex(), int(lines.size()));
    QCOMPARE(f.model.shown()[KfzNr], QString::number(next));
    QCOMPARE(f.model.shown()[Kennzeichen], QStringLiteral("N-EU 111"));
    QCOMPARE(listed.count(), 1);
}

void TestVehicleModel::createStopsAtTenVehicles()
{
    QStringList ten;
    for (int number = 1; number <= kMaxVehicles; ++number)
        ten << saved(QStringLiteral("K-%1").arg(number), number);
    Fixture f(ten);
    const VehicleWrite outcome = f.model.create();
    // At kMaxVehicles, create reports Full, leaves the file alone and keeps showing the first
    // vehicle.
    QCOMPARE(outcome.status, Status::Full);
    QCOMPARE(f.file(), vehicleFile(ten));
    QCOMPARE(f.model.shown()[Kennzeichen], QStringLiteral("K-1"));
}

void TestVehicleModel::removeShownRetiresItsBookingsAndShowsTheFirst()
{
    Fixture f(kThree);
    // Two booking files of vehicle 2 in different letter case, and one of vehicle 12, whose number
    // only starts with 2.
    for (const char* name : {"Buch2024Kfz2.csv", "buch2023kfz2.csv", "Buch2024Kfz12.csv"})
        f.env.writeData(QLatin1String(name), "booking\r\n");
    QCOMPARE(f.model.show(1), QString());
    QSignalSpy listed(&f.model, &VehicleModel::vehiclesChanged);

    const VehicleWrite outcome = f.model.removeShown();

    QCOMPARE(outcome.status, Status::Written);
    QCOMPARE(outcome.error, QString());
    QCOMPARE(f.file(), vehicleFile({kThree[0], kThree[2]}));
    // Vehicle 2's bookings get the Old_ prefix whatever their case, while the file of vehicle 12
    // is left as it was, so the number must match whole.
    QCOMPARE(QDir(f.env.context.paths.dataDir).entryList({"*.csv"}, QDir::Files, QDir::Name),
             (QStringList{"Buch2024Kfz12.csv", "Kfz.csv", "Old_Buch2024Kfz2.csv",
                          "Old_buch2023kfz2.csv"}));
    // After the delete the first vehicle, A-1, is shown.
    QCOMPARE(f.model.currentIndex(), 0);
    QCOMPARE(f.model.shown()[Kennzeichen], QStringLiteral("A-1"));
    QCOMPARE(listed.count(), 1);
}

void TestVehicleModel::raiseMileage_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("km");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<QString>("shownKm");
    // The shown vehicle is saved with what was typed into it, as a save would.
    QTest::newRow("shown, higher")
        << "1" << 1500
        << saved(QStringLiteral("A-1"), 1,
                 {{Hersteller, QStringLiteral("Opel")}, {AktuellerKm, QStringLiteral("1500")}})
        << kThree[1] << "1500";
    QTest::newRow("shown, lower") << "1" << 900 << kThree[0] << kThree[1] << "1000";
    QTest::newRow("another, higher")
        << "2" << 1500 << kThree[0]
        << saved(QStringLiteral("B-2"), 2, {{AktuellerKm, QStringLiteral("1500")}}) << "1000";
    QTest::newRow("another, lower") << "2" << 900 << kThree[0] << kThree[1] << "1000";
}

void TestVehicleModel::raiseMileage()
{
    QFETCH(QString, number);
    QFETCH(int, km);
    QFETCH(QString, firstLine);
    QFETCH(QString, secondLine);
    QFETCH(QString, shownKm);
    Fixture f(kThree);
    // Unsaved typing on the shown vehicle, which must survive the raise and, for the shown
    // vehicle, be written with it.
    f.model.takeShownField(Hersteller, QStringLiteral("Opel"));
    f.model.markEdited();

    QCOMPARE(f.model.raiseMileage(number, km).status, Status::Written);

    QCOMPARE(f.file(), vehicleFile({firstLine, secondLine, kThree[2]}));
    QCOMPARE(f.model.shown()[AktuellerKm], shownKm);
    QCOMPARE(f.model.shown()[Hersteller], QStringLiteral("Opel"));
    // A later save of the vehicle shown keeps the other's raised km.
    QVERIFY(f.model.save().written());
    QCOMPARE(parseVehicleLine(f.model.file().lines().value(1))[AktuellerKm],
             parseVehicleLine(secondLine)[AktuellerKm]);
    // The model's copy of the file matches what is on disk.
    QCOMPARE(f.file(), vehicleFile(f.model.file().lines()));
}

void TestVehicleModel::listAndShowByPlate()
{
    Fixture f(kThree);
    QStringList plates;
    for (const VehicleRecord& vehicle : f.model.listVehicles())
        plates << vehicle[Kennzeichen];
    QCOMPARE(plates, (QStringList{"A-1", "B-2", "C-3"}));

    QSignalSpy shown(&f.model, &VehicleModel::shownChanged);
    // An unknown plate changes neither the index nor the shown vehicle and emits nothing.
    f.model.showPlate(QStringLiteral("nowhere"));
    QCOMPARE(f.model.currentIndex(), 0);
    QCOMPARE(shown.count(), 0);
    f.model.showPlate(QStringLiteral("C-3"));
    QCOMPARE(f.model.currentIndex(), 2);
    QCOMPARE(f.model.shown()[KfzNr], QStringLiteral("3"));
    QCOMPARE(shown.count(), 1);
}

void TestVehicleModel::readOnlyWritesNothing_data()
{
    addWriteRows();
}

void TestVehicleModel::readOnlyWritesNothing()
{
    QFETCH(Write, write);
    // A blank line, which the close would otherwise drop.
    const QStringList lines{kThree[0], QString(), kThree[1]};
    Fixture f(lines);
    QSignalSpy mode(&f.model, &VehicleModel::readOnlyChanged);
    f.model.setReadOnly(true);
    // Setting read-only a second time emits nothing: one signal, carrying true.
    f.model.setReadOnly(true);
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.first().first().toBool(), true);

    const VehicleWrite outcome = run(f.model, write);
    f.model.compact();

    // Each write kind is turned away with ReadOnly and no message, and the file keeps its exact
    // bytes.
    QCOMPARE(outcome.status, Status::ReadOnly);
    QCOMPARE(outcome.error, QString());
    QCOMPARE(f.file(), vehicleFile(lines));
}

void TestVehicleModel::failedReadRefusesEveryWrite_data()
{
    addWriteRows();
}

void TestVehicleModel::failedReadRefusesEveryWrite()
{
    QFETCH(Write, write);
    TestEnv env;
    const QString path = env.dataFile(QStringLiteral("Kfz.csv"));
    // A folder in place of Kfz.csv makes the first load fail; the message uses native separators
    // for the path.
    QVERIFY(QDir().mkpath(path));
    VehicleModel model(env.context.paths.dataDir);
    model.startRun();
    QVERIFY(model.load().startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ")
                                        .arg(QDir::toNativeSeparators(path))));
    // The file is readable again later in the run; it still is not written.
    QVERIFY(QDir(path).removeRecursively());
    const QStringList lines{kThree[0], QString(), kThree[1]};
    env.writeData(QStringLiteral("Kfz.csv"), vehicleFile(lines));
    // The second load succeeds, but the earlier failure in this run still decides the outcome of
    // the writes.
    QCOMPARE(model.load(), QString());

    const VehicleWrite outcome = run(model, write);
    model.compact();

    // Each write kind is refused with the save error for the file, and the bytes on disk, blank
    // line included, stay unchanged.
    QCOMPARE(outcome.status, Status::Refused);
    QCOMPARE(
        outcome.error,
        QStringLiteral("Fehler beim Speichern der Datei:%1!").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(env.readData(QStringLiteral("Kfz.csv")), vehicleFile(lines));
}

TARVO_TEST_GUILESS_MAIN(TestVehicleModel)
#include "test_vehicle_model.moc"
