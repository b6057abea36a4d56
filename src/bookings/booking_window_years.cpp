// The booking window's menu "Jahr": create a year, open another one, return
// to the current calendar year.

#include "bookings/booking_window.h"
#include "bookings/booking_years.h"
#include "bookings/year_chooser.h"
#include "common/conversions.h"
#include "common/safe_names.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

void BookingWindow::openYearFile(const QString& year)
{
    m_ledger.open(m_dataDir, year, vehicleNumber());
    m_yearPanel->setText(year);
    readLedger();
    if (m_mode == Mode::Edit)
        if (const auto last = m_ledger.lastBookingIndex())
            showBooking(*last);
}

void BookingWindow::createYear()
{
    guarded([this] { createYearSteps(); });
}

void BookingWindow::createYearSteps()
{
    QString year = proposedNewYear(m_ledger.year());
    if (!m_context.prompts.input(this, QStringLiteral("Neues Buchungsjahr"),
                                 QStringLiteral("Jahr eingeben"), year))
        return;
    // The year becomes part of a file name: only a plain four-digit year is taken.
    if (!isFourDigitYear(year)) {
        m_context.prompts.warning(
            this, QStringLiteral("Bitte geben Sie das Jahr vierstellig ein, zum Beispiel %1!")
                      .arg(m_context.clock.today().year()));
        return;
    }
    if (vehicleNumberUsable() &&
        QFileInfo::exists(existingBookingFile(m_dataDir, year, vehicleNumber()))) {
        plainMessage(QStringLiteral("Jahr bereits vorhanden. Bitte geben Sie ein neues Jahr ein "
                                    "oder wählen Sie den Menüpunkt LADEN!"));
        return;
    }
    if (isEarlierYear(year, m_ledger.year())) {
        m_mileage = 0;
        m_previousKm = 0;
    }
    m_ledger.open(m_dataDir, year, vehicleNumber());
    m_yearPanel->setText(year);
    startNewEntry();
}

void BookingWindow::loadYear()
{
    const QString chosen = m_years->chooseBookingYear(m_dataDir, vehicleNumber());
    if (chosen.isEmpty())
        return;
    m_date->setText(startDateOfLoadedYear(chosen, m_ledger.year()));
    guarded([this, &chosen] {
        openYearFile(chosen);
        startNewEntry();
    });
    // A reading must be typed before the next booking of that year is saved.
    m_km->clear();
}

void BookingWindow::currentYear()
{
    const QDate today = m_context.clock.today();
    guarded([this, &today] {
        openYearFile(QString::number(today.year()));
        m_date->setText(formatDate(today));
        startNewEntry();
    });
    m_km->clear();
}
