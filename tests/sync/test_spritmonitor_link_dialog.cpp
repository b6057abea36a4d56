// "Spritmonitor verknüpfen" worked through its controls against a fake
// Spritmonitor on 127.0.0.1.

#include "fake_spritmonitor_server.h"
#include "sync/spritmonitor_link_dialog.h"
#include "test_suites.h"
#include "widget_access.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Two vehicles as the body of vehicles.json. The combo is expected to list each as make, model and
// plate, and the second one carries the id "8" that fetchChooseAndAccept takes.
const QByteArray kVehicles =
    R"([{"id":"7","make":"VW","model":"Golf","plate":"B-AB 123"},{"id":"8","make":"Renault","model":"Zoe","plate":"HH-E 1"}])";

// A link dialog pointed at the fake server and already shown. `server` is declared before
// `dialog`, so it is destroyed after it and is still there while the dialog tears down.
struct DialogFixture {
    DialogFixture()
    {
        SpritmonitorSettings settings;
        settings.baseUrl = server.baseUrl();
        // The short timeout makes a request that gets no answer fail within a fraction of a second
        // instead of holding up a test.
        settings.timeout = std::chrono::milliseconds(200);
        dialog.emplace(settings);
        dialog->show();
    }
    // Looks a button up by its object name. findChild returns nullptr if no child has that name.
    QPushButton* button(const char* name) { return dialog->findChild<QPushButton*>(name); }
    QString status() { return dialog->findChild<QLabel*>("LabelStatus")->text(); }
    // Types a token and an application id, which is enough to enable "Fahrzeuge abrufen".
    // fetchChooseAndAccept then finds these two values in the request headers, the token as
    // "Bearer geheim-123".
    void enterAccess()
    {
        QTest::keyClicks(edit(*dialog, "EditToken"), QStringLiteral("geheim-123"));
        QTest::keyClicks(edit(*dialog, "EditApplicationId"), QStringLiteral("app-5"));
    }

    FakeSpritmonitorServer server;
    std::optional<SpritmonitorLinkDialog> dialog;
};

} // namespace

class TestSpritmonitorLinkDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsAndNoNetworkAtStart();
    void fetchChooseAndAccept();
    void refusedTokenIsShown();
    void changedAccessForgetsTheVehicles();
    void answerToEarlierAccessIsIgnored();
};

void TestSpritmonitorLinkDialog::controlsAndNoNetworkAtStart()
{
    DialogFixture f;
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Spritmonitor verknüpfen"));
    QCOMPARE(edit(*f.dialog, "EditToken")->echoMode(), QLineEdit::Password);
    QCOMPARE(f.button("ButtonFetchVehicles")->text(), QStringLiteral("Fahrzeuge abrufen"));
    // Every control must exist under its object name and have a non-empty spoken name. QVERIFY2
    // reports the name of the control that fails.
    for (const char* name : {"EditToken", "EditApplicationId", "ButtonFetchVehicles",
                             "ComboVehicle", "OkButton", "CancelButton"}) {
        auto* control = f.dialog->findChild<QWidget*>(name);
        QVERIFY2(control, name);
        QVERIFY2(!spokenName(control).isEmpty(), name);
    }
    // Nothing can be fetched or taken without access data and a vehicle.
    QVERIFY(!f.button("ButtonFetchVehicles")->isEnabled());
    QVERIFY(!f.button("OkButton")->isEnabled());
    // The short wait would let a request started by show() reach the server, so the empty request
    // list shows that nothing was asked at start.
    QTest::qWait(20);
    QVERIFY(f.server.requests.isEmpty());
}

void TestSpritmonitorLinkDialog::fetchChooseAndAccept()
{
    DialogFixture f;
    f.server.answer("vehicles.json", kVehicles);
    f.enterAccess();
    click(*f.dialog, "ButtonFetchVehicles");
    QComboBox* vehicles = combo(*f.dialog, "ComboVehicle");
    // The fetch answers asynchronously, so QTRY polls until both vehicles are in the combo or 3000
    // ms have passed.
    QTRY_COMPARE_WITH_TIMEOUT(vehicles->count(), 2, 3000);
    QCOMPARE(vehicles->itemText(0), QStringLiteral("VW Golf B-AB 123"));
    QCOMPARE(f.status(), QStringLiteral("Bitte das Fahrzeug wählen, dem Tarvolo folgen soll."));
    QCOMPARE(f.server.requests.first().headers.value("authorization"),
             QByteArray("Bearer geheim-123"));
    QCOMPARE(f.server.requests.first().headers.value("application-id"), QByteArray("app-5"));

    // Index 1 is the second vehicle of kVehicles, so link() must give id "8" and the name built
    // from make, model and plate.
    vehicles->setCurrentIndex(1);
    QVERIFY(f.button("OkButton")->isEnabled());
    click(*f.dialog, "OkButton");
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    const SpritmonitorLink link = f.dialog->link();
    QCOMPARE(link.token, QStringLiteral("geheim-123"));
    QCOMPARE(link.applicationId, QStringLiteral("app-5"));
    QCOMPARE(link.vehicleId, QStringLiteral("8"));
    QCOMPARE(link.vehicleName, QStringLiteral("Renault Zoe HH-E 1"));
}

void TestSpritmonitorLinkDialog::refusedTokenIsShown()
{
    DialogFixture f;
    // A 401 on the vehicle list is shown with the same text as the token-refused fault of the
    // follower.
    f.server.answer("vehicles.json", 401, QByteArray());
    f.enterAccess();
    click(*f.dialog, "ButtonFetchVehicles");
    QTRY_COMPARE_WITH_TIMEOUT(f.status(),
                              QStringLiteral("Spritmonitor hat den Zugangsschlüssel abgelehnt. "
                                             "Bitte in „Verknüpfungen“ einen neuen eintragen."),
                              3000);
    QCOMPARE(combo(*f.dialog, "ComboVehicle")->count(), 0);
    QVERIFY(!f.button("OkButton")->isEnabled());
    // The fetch button stays enabled after the refusal, so another fetch can be tried with the
    // same or new access data.
    QVERIFY(f.button("ButtonFetchVehicles")->isEnabled());
    click(*f.dialog, "CancelButton");
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
}

void TestSpritmonitorLinkDialog::changedAccessForgetsTheVehicles()
{
    DialogFixture f;
    // A link set from outside fills the combo with its one vehicle, so OK is enabled without any
    // fetch.
    f.dialog->setLink({QStringLiteral("alt"), QStringLiteral("app-5"), QStringLiteral("7"),
                       QStringLiteral("VW Golf B-AB 123")});
    QVERIFY(f.button("OkButton")->isEnabled());
    QCOMPARE(f.dialog->link().vehicleId, QStringLiteral("7"));
    // Another token may be another account: its vehicles must be fetched anew.
    QTest::keyClicks(edit(*f.dialog, "EditToken"), QStringLiteral("neu"));
    QCOMPARE(combo(*f.dialog, "ComboVehicle")->count(), 0);
    QVERIFY(!f.button("OkButton")->isEnabled());
}

void TestSpritmonitorLinkDialog::answerToEarlierAccessIsIgnored()
{
    DialogFixture f;
    f.server.answer("vehicles.json", kVehicles);
    f.enterAccess();
    click(*f.dialog, "ButtonFetchVehicles");
    // The token is changed before the answer to the old one has come.
    QTest::keyClicks(edit(*f.dialog, "EditToken"), QStringLiteral("-anders"));
    // The old request still reaches the server exactly once. The 100 ms wait gives its answer time
    // to arrive, and the checks below show that it changed nothing.
    QTRY_COMPARE_WITH_TIMEOUT(f.server.requests.size(), 1, 3000);
    QTest::qWait(100);
    QCOMPARE(combo(*f.dialog, "ComboVehicle")->count(), 0);
    QCOMPARE(f.status(), QString());
    QVERIFY(!f.button("OkButton")->isEnabled());
}

// Runs the class with QTest::qExec directly.
int runSpritmonitorLinkDialogTests(int argc, char** argv)
{
    TestSpritmonitorLinkDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_spritmonitor_link_dialog.moc"
