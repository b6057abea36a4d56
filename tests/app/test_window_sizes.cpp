#include "app/tarvo_app.h"
#include "common/help_window.h"
#include "test_env.h"
#include "vehicle_lines.h"
#include "vehicles/vehicle_window.h"
#include "widget_access.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QScreen>
#include <QtTest>

// Every window the program opens fits a 1024 × 768 screen at the size it opens
// with, and shows all its controls there: none reaches outside the window and
// the window is not smaller than its layout needs. The windows are opened as
// the user opens them, through the program's menus, on an offscreen screen of
// 1024 × 768 (screen_1024x768.json): Qt gives a window the size its contents
// ask for, but at most two thirds of the screen, so the screen decides too.

namespace {

constexpr QSize kScreen(1024, 768);
// Room for the frame a window manager puts around the client area: title bar
// and borders take up to 40 pixels of height (Windows 10 at 96 dpi 39, GNOME
// about 37, Openbox 27) and up to 16 of width (8 on each side on Windows 10).
constexpr QSize kFrame(16, 40);
constexpr QSize kClientRoom = kScreen - kFrame;

const QString kStartScreen = QStringLiteral("TFormFreeware");

// One window on the way to the window checked: the action that opens it, found
// in the window opened one step before (the vehicle window for the first step),
// and the objectName of the window it opens. The start screen has no action:
// the start-up opens it.
struct OpeningStep {
    QByteArray action;
    QString window;
};
using OpeningSteps = QList<OpeningStep>;

// A window as it showed at its opening size.
struct Opening {
    QString window; // objectName; empty while the window has not been seen
    QSize size;
    QSize layoutMinimum;
    QStringList outside; // controls not wholly inside the window
};

// The contents of a list or text box scroll beneath its viewport and may lie
// outside the window; the box itself is checked.
bool scrolledContents(const QWidget& control, const QWidget& window)
{
    for (const QWidget* inner = &control; inner != &window; inner = inner->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(inner->parentWidget());
        if (area && area->viewport() == inner && inner != &control)
            return true;
    }
    return false;
}

Opening measure(QWidget& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Opening opening{window.objectName(),
                    window.size(),
                    window.layout() ? window.layout()->minimumSize() : QSize(),
                    {}};
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisibleTo(&window) ||
            scrolledContents(*control, window))
            continue;
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!window.rect().contains(area))
            opening.outside << QStringLiteral("%1 %2 at %3,%4 %5×%6")
                                   .arg(QLatin1String(control->metaObject()->className()),
                                        control->objectName())
                                   .arg(area.x())
                                   .arg(area.y())
                                   .arg(area.width())
                                   .arg(area.height());
    }
    return opening;
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

bool within(const QSize& size, const QSize& room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

// The program shows help in its own window, beside the others and not modal;
// here the script takes it as one more window shown, as it takes the modal ones.
class PromptsShowingHelp : public ScriptedPrompts {
public:
    void showHelp(QWidget* parent, int topic) override
    {
        ScriptedPrompts::showHelp(parent, topic);
        HelpWindow::showTopic(parent, topic);
        if (auto* help = parent->window()->findChild<HelpWindow*>())
            execModal(*help);
    }
};

// A Golf with this year's fuel bookings, nothing due, so that the lists have
// rows and no reminder opens at the start.
void writeSampleData(const TestEnv& env)
{
    env.writeData("Kfz.csv", vehicleFile({vehicleLine(QStringLiteral("M-AB 1234"), 1)}));
    env.writeData("Buch2024Kfz1.csv",
                  "1;M-AB 1234;05.01.2024;Kraftstoff;61,50;Shell;1;38,20;400;100\r\n"
                  "1;M-AB 1234;02.02.2024;Kraftstoff;58,90;Aral;2;36,10;700;400\r\n"
                  "1;M-AB 1234;01.03.2024;Kraftstoff;63,20;Shell;3;39,00;1000;700\r\n");
    // The vehicle's logbook is switched on, so "Fahrtenbuch" opens without asking.
    env.writeData("FahrtenbuchKfz1.ini", "Fahrtenbuch f\xfchren=ja\r\n");
}

} // namespace

Q_DECLARE_METATYPE(OpeningSteps)

class TestWindowSizes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fitsTheScreen_data();
    void fitsTheScreen();

private:
    void expectSteps(const OpeningSteps& steps, Opening& opening);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<PromptsShowingHelp> m_prompts;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<TarvoApp> m_app;
};

void TestWindowSizes::initTestCase()
{
    QVERIFY2(QGuiApplication::primaryScreen()->geometry().size() == kScreen,
             "The windows are measured on a screen of 1024 × 768: run the test through "
             "ctest, which gives the offscreen platform screen_1024x768.json.");
}

void TestWindowSizes::init()
{
    m_env = std::make_unique<TestEnv>();
    writeSampleData(*m_env);
    m_prompts = std::make_unique<PromptsShowingHelp>();
    m_context =
        std::make_unique<AppContext>(AppContext{*m_prompts, m_env->clock, m_env->context.paths});
    m_app = std::make_unique<TarvoApp>(*m_context);
}

void TestWindowSizes::cleanup()
{
    m_app.reset();
    m_context.reset();
    m_prompts.reset();
    m_env.reset();
}

// A row per window, named by its caption; more windows are one row each.
void TestWindowSizes::fitsTheScreen_data()
{
    QTest::addColumn<OpeningSteps>("steps");
    const auto opened = [](const char* action, const char* window) {
        return OpeningStep{action, QLatin1String(window)};
    };
    const OpeningStep booking = opened("ActionBuchenNeu", "TFormBuchen");

    QTest::newRow("Fahrzeugdaten") << OpeningSteps{};
    // The start screen.
    QTest::newRow("Freeware") << OpeningSteps{{QByteArray(), kStartScreen}};
    QTest::newRow("Liste") << OpeningSteps{opened("ActionDatenListe", "TFormKfzListe")};
    QTest::newRow("Pfadinfo") << OpeningSteps{opened("ActionEinstellungen", "TFormSettings")};
    QTest::newRow("Buchen") << OpeningSteps{booking};
    QTest::newRow("Buchungsliste")
        << OpeningSteps{booking, opened("ActionBuchungsliste", "TFormBuchListe")};
    QTest::newRow("Jahr") << OpeningSteps{booking, opened("ActionJahrLaden", "TFormJahre")};
    QTest::newRow("Auswertung") << OpeningSteps{
        opened("ActionAuswertungKosten", "TFormAuswertung")};
    QTest::newRow("Reifen") << OpeningSteps{opened("ActionAuswertungReifen", "TFormReifen")};
    QTest::newRow("Fahrtenbuch") << OpeningSteps{opened("ActionFahrtenbuch", "TFormFahrtenbuch")};
    QTest::newRow("Steuer/CO2 Rechner") << OpeningSteps{opened("ActionRechner", "TFormRechner")};
    QTest::newRow("Restwert kalkulieren")
        << OpeningSteps{opened("ActionRestwert", "TFormrestwert")};
    QTest::newRow("1 %-Regel oder Fahrtenbuch?")
        << OpeningSteps{opened("ActionCompanyCar", "CompanyCarWindow")};
    QTest::newRow("Fälligkeiten") << OpeningSteps{opened("ActionFaelligkeiten", "ReminderWindow")};
    QTest::newRow("Über...") << OpeningSteps{opened("ActionUeber", "TAboutBox")};
    QTest::newRow("Hilfe") << OpeningSteps{opened("ActionHilfeInhalt", "HelpWindow")};
    QTest::newRow("Diagramme") << OpeningSteps{opened("ActionDiagramme", "ChartsWindow")};
    QTest::newRow("Gesamtkosten") << OpeningSteps{opened("ActionGesamtkosten", "TotalCostWindow")};
    QTest::newRow("Buchungen importieren")
        << OpeningSteps{opened("ActionBuchenImportieren", "ImportWindow")};
}

// The script expects the start screen and then each window of the steps; each
// window opens the next one, and the last one is measured.
void TestWindowSizes::expectSteps(const OpeningSteps& steps, Opening& opening)
{
    const bool startScreenChecked = steps.size() == 1 && steps.first().action.isEmpty();
    m_prompts->expectModal(kStartScreen, [&opening, startScreenChecked](QDialog& window) {
        if (startScreenChecked)
            opening = measure(window);
    });
    if (startScreenChecked)
        return;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QByteArray next = i + 1 < steps.size() ? steps.at(i + 1).action : QByteArray();
        m_prompts->expectModal(steps.at(i).window, [&opening, next](QDialog& window) {
            if (next.isEmpty())
                opening = measure(window);
            else
                trigger(window, next.constData());
        });
    }
}

void TestWindowSizes::fitsTheScreen()
{
    QFETCH(OpeningSteps, steps);
    Opening opening;
    expectSteps(steps, opening);
    m_app->show();
    QTRY_VERIFY(m_prompts->log.contains(QStringLiteral("modal||") + kStartScreen));
    VehicleWindow& vehicleWindow = m_app->vehicleWindow();
    if (steps.isEmpty())
        opening = measure(vehicleWindow);
    else if (!steps.first().action.isEmpty())
        trigger(vehicleWindow, steps.first().action.constData());
    QVERIFY_PROMPTS(*m_prompts);

    QVERIFY2(!opening.window.isEmpty(), "the window did not open");
    QVERIFY2(within(opening.size, kClientRoom),
             qPrintable(QStringLiteral("%1 opens at %2, but a 1024 × 768 screen has room for %3")
                            .arg(opening.window, sizeText(opening.size), sizeText(kClientRoom))));
    QVERIFY2(within(opening.layoutMinimum, opening.size),
             qPrintable(QStringLiteral("%1 opens at %2, smaller than its controls need: %3")
                            .arg(opening.window, sizeText(opening.size),
                                 sizeText(opening.layoutMinimum))));
    QVERIFY2(opening.outside.isEmpty(), qPrintable(opening.window + QStringLiteral(" cuts off ") +
                                                   opening.outside.join(QStringLiteral("; "))));
}

TARVO_TEST_MAIN(TestWindowSizes)
#include "test_window_sizes.moc"
