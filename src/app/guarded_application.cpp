/*
 * Turns an exception that escapes event delivery into a message: a ConversionError shows its own
 * text, any other std::exception is marked as unexpected, and the event then counts as not
 * handled.
 */
#include "app/guarded_application.h"

#include "common/conversions.h"
#include "common/prompts.h"

#include <exception>

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ConversionError& error) {
        report(error.message());
    } catch (const std::exception& error) {
        report(QStringLiteral("Unerwarteter Fehler: ") + QString::fromLocal8Bit(error.what()));
    }
    return false;
}

void GuardedApplication::report(const QString& message)
{
    if (!m_prompts) {
        qWarning("%s", qUtf8Printable(message));
        return;
    }
    // An open modal dialog carries the error box first; only without one does the active window
    // carry it.
    QWidget* parent = activeModalWidget();
    m_prompts->error(parent ? parent : activeWindow(), message);
}
