/*
 * Keeps the booking file's lines in memory. open() points at a path and empties the lines, and
 * read() loads them. append, replace and remove change the lines and mark them unsaved, and
 * write() stores them whole, clearing the mark only when it succeeds. Indexes out of range make
 * replace and remove return at once, leaving the lines and the mark as they were.
 */
#include "bookings/booking_ledger.h"

void BookingLedger::open(const QString& dataDir, const QString& year, const QString& vehicleNumber)
{
    m_year = year;
    m_path = existingBookingFile(dataDir, year, vehicleNumber);
    m_file = TextFile{};
    m_unsaved = false;
}

bool BookingLedger::read(QString* error)
{
    m_unsaved = false;
    return readBookingLines(m_path, m_file, error);
}

std::optional<int> BookingLedger::lastBookingIndex() const
{
    // Searches backwards past blank lines: for the lines blank, booking, blank it returns 1, and
    // for no lines or only blank ones it returns nullopt.
    for (int i = int(m_file.lines.size()) - 1; i >= 0; --i)
        if (!isBlankLine(m_file.lines[i]))
            return i;
    return std::nullopt;
}

std::optional<int> BookingLedger::firstBookingIndex() const
{
    for (int i = 0; i < m_file.lines.size(); ++i)
        if (!isBlankLine(m_file.lines[i]))
            return i;
    return std::nullopt;
}

int BookingLedger::append(const BookingRecord& booking)
{
    m_file.lines.append(formatBooking(booking));
    m_unsaved = true;
    return int(m_file.lines.size()) - 1;
}

void BookingLedger::replace(int index, const BookingRecord& booking)
{
    if (index < 0 || index >= m_file.lines.size())
        return;
    m_file.lines[index] = formatBooking(booking);
    m_unsaved = true;
}

void BookingLedger::remove(int index)
{
    if (index < 0 || index >= m_file.lines.size())
        return;
    m_file.lines.removeAt(index);
    m_unsaved = true;
}

bool BookingLedger::write(QString* error)
{
    if (!writeBookingLines(m_path, m_file, error))
        return false;
    m_unsaved = false;
    return true;
}
