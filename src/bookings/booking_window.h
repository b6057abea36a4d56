#pragma once
// The booking window "Buchen": enters, changes and deletes the bookings of one
// vehicle in one booking year, one booking at a time, and keeps track of the
// vehicle's mileage so that the vehicle window can raise its own afterwards.

#include "bookings/booking_ledger.h"
#include "bookings/fill_up.h"
#include "common/app_context.h"

#include <QDialog>
#include <functional>

class BookingForm;
class BookingListWindow;
class QAction;
class QLabel;
class QMenuBar;
class QStatusBar;
class QToolBar;
class YearChooser;

class BookingWindow : public QDialog {
    Q_OBJECT
public:
    explicit BookingWindow(AppContext& context, QWidget* parent = nullptr);

    // What the vehicle window hands over before showing the window: vehicle
    // number, plate and current mileage (only its digits and commas are kept),
    // and the data directory.
    void setVehicle(const QString& vehicleNumber, const QString& plate, const QString& currentKm);
    void setDataDir(const QString& dataDir) { m_dataDir = dataDir; }
    // The vehicle's fuel ("Kraftstoffart"): the energies its fill-ups are of.
    void setFuel(const QString& fuelText);
    // The mileage as the window knows it: set on opening, raised by bookings.
    int mileage() const { return m_mileage; }

    // Hands over a vehicle, shows the window modally and returns the mileage
    // it ended with.
    int bookFor(const QString& vehicleNumber, const QString& plate, const QString& currentKm,
                const QString& dataDir);

    // Opens the tyre window for a vehicle number (trimmed), the data directory
    // and the mileage (0 when unknown). Until one is set, "Reifendaten" is
    // disabled and a tyre booking asks nothing.
    using TyreOpener =
        std::function<void(const QString& vehicleNumber, const QString& dataDir, int mileage)>;
    void setTyreOpener(TyreOpener opener);

    // The list the bookings are chosen from, for wiring its printer.
    BookingListWindow& bookingList() { return *m_list; }

    // The menu and toolbar commands.
    void newEntry();
    // "THG-Quote buchen": a new entry of the year's quota as income, the user
    // types the amount after the minus sign.
    void bookThgQuota();
    void saveBooking();
    void deleteBooking();
    void chooseBooking();
    void createYear();
    void loadYear();
    void currentYear();
    // "Beenden", and Esc: a typed booking is offered for saving first; when it
    // cannot be saved, the window stays open with it.
    void finish();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The title bar's close button closes without asking.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Mode { NewEntry, Edit };

    void buildMenus(QMenuBar* bar);
    void buildToolbar(QToolBar* bar);
    void buildStatusBar(QStatusBar* bar);
    QAction* makeAction(const char* objectName, const char* text, void (BookingWindow::*command)());

    // Steps that may stop with a conversion error; the commands run them guarded.
    void openWindow();
    void startNewEntry();
    // Saving; true when nothing typed is left waiting: the booking was written,
    // or the steps dropped it (a "No" to the distance question, no vehicle
    // number). False when it stays in the fields to be corrected or could not
    // be written.
    bool trySave();
    bool saveSteps();
    // Puts the booking into the line list and writes the file; false when it
    // could not be written.
    bool writeBooking(const BookingRecord& booking, bool remembersAmount);
    void deleteSteps();
    void chooseSteps();
    void createYearSteps();

    bool checkAmount();
    bool checkLitres();
    void computeLitrePrice();
    void checkOdometer();
    // The category's reaction: the last amount of a recurring cost, the
    // category as the comment.
    void applyCategory(const QString& category);
    void showCategoryHint();
    // Shows the fill-up controls that apply to the category and energy typed.
    void updateFillUpControls();
    FillUpControls fillUpControls() const;

    void setMode(Mode mode);
    // Opens the file of a year into the line list; in edit mode its last
    // booking is shown.
    void openYearFile(const QString& year);
    void readLedger();
    bool writeLedger();
    void showBooking(int index);
    bool vehicleNumberUsable() const;
    QString vehicleNumber() const;
    void openTyres();
    void plainMessage(const QString& text);
    // Runs steps of a command; a failed conversion ends them with an error box.
    void guarded(const std::function<void()>& steps);

    AppContext& m_context;
    BookingForm* m_form;
    BookingListWindow* m_list;
    YearChooser* m_years;
    BookingLedger m_ledger;
    TyreOpener m_tyreOpener;

    QString m_dataDir;
    int m_mileage = 0;
    int m_previousKm = 0;
    int m_currentLine = 0;
    // Before the first opening of a run the window is in edit mode; afterwards
    // it keeps the mode it was left in.
    Mode m_mode = Mode::Edit;
    bool m_changed = false;
    // The booking last shown from the file: an edited booking keeps its field 10.
    BookingRecord m_shown;
    QList<EnergyKind> m_energies{EnergyKind::LiquidFuel};
    // The energy last chosen for a vehicle with two; new entries start with it
    // as long as the program runs.
    int m_chosenEnergy = 0;

    QLabel* m_status = nullptr;
    QLabel* m_hint = nullptr;
    QAction* m_tyresAction = nullptr;
    QAction* m_thgQuotaAction = nullptr;
};
