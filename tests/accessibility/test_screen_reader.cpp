// The pick lists of real windows as a screen reader hears them: read over the
// accessibility bus (AT-SPI) by a separate process on the screen readers' own
// library, before and after another entry is chosen by keyboard. Runs on a
// desktop of its own (on_private_desktop.sh).

#include "calculators/residual_value_window.h"
#include "calculators/tax_calculator_window.h"
#include "imports/import_opener.h"
#include "imports/import_window.h"
#include "store/vehicle_record.h"
#include "test_env.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// read_pick_lists.py, run by the system's Python, where the screen readers'
// library is installed.
class ScreenReader {
public:
    ScreenReader()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(SYSTEM_PYTHON),
                        {QStringLiteral(PICK_LIST_READER),
                         QString::number(QCoreApplication::applicationPid())});
    }
    ~ScreenReader()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // What the reader hears of each pick list shown in the window of that
    // title: "caption, role, entry", the entry being the text of an editable
    // list and otherwise the entries selected in its list. A reader that
    // found no such window or gave no answer is heard saying so, which the
    // comparison then shows.
    QStringList heard(const QString& title)
    {
        m_lastAnswer = answer(title);
        if (m_lastAnswer.contains("error"))
            return {m_lastAnswer.value("error").toString()};
        QStringList heard;
        for (const QJsonValue value : m_lastAnswer.value("pickLists").toArray()) {
            const QJsonObject list = value.toObject();
            const QJsonValue text = list.value("text");
            const QString entry =
                text.isString() ? text.toString() : strings(list, "selected").join('/');
            heard << list.value("name").toString() + ", " + list.value("role").toString() + ", " +
                         entry;
        }
        return heard;
    }
    // A list the last answer gave of the pick list of that caption: its
    // "entries" or the roles of its "children".
    QStringList listed(const QString& caption, const char* key) const
    {
        for (const QJsonValue value : m_lastAnswer.value("pickLists").toArray())
            if (value.toObject().value("name") == caption)
                return strings(value.toObject(), key);
        return {};
    }

private:
    QJsonObject answer(const QString& title)
    {
        m_process.write(title.toUtf8() + '\n');
        // The program answers the reader's questions from its event loop,
        // which runs meanwhile. A real loop: QTest's waits poll with pauses
        // that every single question of the reader would wait out.
        QEventLoop loop;
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, [&] {
            if (m_process.canReadLine())
                loop.quit();
        });
        QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        if (!m_process.canReadLine())
            loop.exec();
        if (!m_process.canReadLine())
            return {{"error", "the reader did not answer"}};
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }
    static QStringList strings(const QJsonObject& object, const char* key)
    {
        QStringList strings;
        for (const QJsonValue value : object.value(key).toArray())
            strings << value.toString();
        return strings;
    }

    QProcess m_process;
    QJsonObject m_lastAnswer;
};

VehicleRecord car()
{
    VehicleRecord v;
    v[VehicleField::Kennzeichen] = "M AB 12";
    v[VehicleField::ErstzulMonat] = "3";
    v[VehicleField::ErstzulJahr] = "2021";
    v[VehicleField::Kraftstoff] = "Super E10";
    v[VehicleField::Abgasnorm] = "Euro 6";
    return v;
}

const QByteArray kVehicles =
    "AB-CD 123;05;0603;VW;Euro 6;05/2027;Gr\xFCn;12.000;20000;1;ABC;10000;Golf;2019;120;85;116;"
    "Diesel;1968\r\n"
    "HH-XY 42;07;0035;Opel;Euro 6;11/2026;Gr\xFCn;30000;45000;2;BHE;20000;Corsa;2017;115;51;70;"
    "Super E10;1199\r\n";

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void taxCalculatorPickLists();
    void residualValuePickListsThatCanBeTypedIn();
    void importWindowPickLists();
};

void TestScreenReader::taxCalculatorPickLists()
{
    TestEnv env;
    TaxCalculatorWindow window(env.context);
    window.takeVehicle(car(), env.context.paths.dataDir);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ScreenReader reader;
    QCOMPARE(reader.heard("Steuer/CO2 Rechner"),
             (QStringList{"Abgasnorm, combo box, Euro 6", "Kraftstoffart, combo box, Benzin"}));
    QCOMPARE(reader.listed("Kraftstoffart", "children"), QStringList{"list"});
    QCOMPARE(reader.listed("Kraftstoffart", "entries"),
             (QStringList{"Diesel", "Benzin", "Autogas", "Elektro"}));

    QTest::keyClick(combo(window, "ComboBox1"), Qt::Key_Up);
    QCOMPARE(reader.heard("Steuer/CO2 Rechner"),
             (QStringList{"Abgasnorm, combo box, Euro 6", "Kraftstoffart, combo box, Diesel"}));
    QVERIFY_PROMPTS(env.prompts);
}

void TestScreenReader::residualValuePickListsThatCanBeTypedIn()
{
    TestEnv env;
    ResidualValueWindow window(env.context);
    window.takeVehicle(car(), env.context.paths.dataDir);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ScreenReader reader;
    QCOMPARE(reader.heard("Restwert kalkulieren"),
             (QStringList{"Abgasnorm, combo box, Euro6", "Kraftstoffart, combo box, Super E10",
                          "Zustand Technik, combo box, ", "Zustand Optik, combo box, "}));
    QCOMPARE(reader.listed("Kraftstoffart", "children"), (QStringList{"list", "text"}));

    QTest::keyClick(combo(window, "ComboBox1"), Qt::Key_Down);
    QTest::keyClicks(combo(window, "ComboBoxTechnik"), "Gut");
    QCOMPARE(reader.heard("Restwert kalkulieren"),
             (QStringList{"Abgasnorm, combo box, Euro6", "Kraftstoffart, combo box, Benzin",
                          "Zustand Technik, combo box, Gut", "Zustand Optik, combo box, "}));
    QVERIFY_PROMPTS(env.prompts);
}

void TestScreenReader::importWindowPickLists()
{
    TestEnv env;
    env.writeData("Kfz.csv", kVehicles);
    VehicleModel vehicles(env.context.paths.dataDir);
    VehicleWindow vehicleWindow(env.context, vehicles);
    vehicles.startRun();
    vehicleWindow.loadVehicles();
    ImportWindow window(env.context, &vehicleWindow);
    env.prompts.expectModal("ImportWindow", [&](QDialog&) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScreenReader reader;
        QCOMPARE(reader.heard("Buchungen importieren"),
                 (QStringList{"Format, combo box, Automatisch erkennen",
                              "Fahrzeug, combo box, AB-CD 123"}));
        QCOMPARE(reader.listed("Fahrzeug", "entries"), (QStringList{"AB-CD 123", "HH-XY 42"}));

        QTest::keyClick(combo(window, "ComboVehicle"), Qt::Key_Down);
        QCOMPARE(reader.heard("Buchungen importieren"),
                 (QStringList{"Format, combo box, Automatisch erkennen",
                              "Fahrzeug, combo box, HH-XY 42"}));
        window.reject();
    });
    openImportWindow(env.context, window, vehicles, &vehicleWindow);
    QVERIFY_PROMPTS(env.prompts);
}

TARVO_TEST_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
