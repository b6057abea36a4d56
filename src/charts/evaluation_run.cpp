/*
 * Runs the evaluation's fleet pass with a tracker between it and the caller's observer; the
 * tracker notes each pass's booking file and passes every call on. On a ConversionError the
 * message is thrown again naming that file, the last one whose pass started. The observer is
 * cleared from the evaluation on both paths, since the tracker is a local that ends with the call.
 */
#include "charts/evaluation_run.h"

#include "common/conversions.h"

#include <QDir>

namespace {

// Remembers the file being read and hands everything on.
class FileTracker : public BookingObserver {
public:
    explicit FileTracker(BookingObserver* next) : m_next(next) {}

    void passStarted(const PassSource& source) override
    {
        m_file = source.bookingFile;
        if (m_next)
            m_next->passStarted(source);
    }
    void bookingCounted(const CountedBooking& booking) override
    {
        if (m_next)
            m_next->bookingCounted(booking);
    }
    const QString& file() const { return m_file; }

private:
    BookingObserver* m_next;
    QString m_file;
};

} // namespace

QString messageNamingFile(const QString& message, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The comparison uses native separators, as the message would show the path.
    if (path.isEmpty() || message.contains(shown))
        return message;
    return message + QStringLiteral("\nDatei: ") + shown;
}

void runEvaluation(AnnualEvaluation& evaluation, const QList<PassSource>& sources,
                   BookingObserver* observer)
{
    FileTracker tracker(observer);
    evaluation.setObserver(&tracker);
    try {
        evaluation.runFleet(sources);
    } catch (const ConversionError& error) {
        evaluation.setObserver(nullptr);
        throw ConversionError(messageNamingFile(error.message(), tracker.file()));
    }
    evaluation.setObserver(nullptr);
}
