#pragma once
// The booking list "Buchungsliste": all bookings of the open year as a table
// that sorts by any column; the user picks one booking for editing.

#include "bookings/booking_list_sort.h"
#include "common/app_context.h"

#include <QDialog>
#include <functional>

class QAction;
class QToolBar;
class QTreeWidget;

class BookingListWindow : public QDialog {
    Q_OBJECT
public:
    explicit BookingListWindow(AppContext& context, QWidget* parent = nullptr);

    // One row per non-blank booking line, in file order.
    void setBookings(const QStringList& lines);
    // The booking number of the chosen row; -1 when none was chosen.
    int chosenBookingNumber() const { return m_chosenBookingNumber; }

    // The table as the user sees it, rows in their order and columns at their
    // current widths, for printing the list.
    const QTreeWidget& table() const { return *m_list; }

    // "Liste drucken" stays disabled until a printer is handed in.
    void setPrintHandler(std::function<void(BookingListWindow&)> print);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildTable();
    void buildToolbar(QToolBar* bar);
    void sortByColumn(int column);
    void takeBooking();

    AppContext& m_context;
    QTreeWidget* m_list;
    QAction* m_print = nullptr;
    std::function<void(BookingListWindow&)> m_printHandler;
    BookingListSort m_sort;
    int m_chosenBookingNumber = -1;
};
