/*
 * Writes due items as iCalendar text with libical. calendarText keeps the items belongsInCalendar
 * accepts and has eventOf turn each into an all-day event on calendarDay, titled by
 * calendarSummary and identified by calendarUid, with a display alarm from alarmBefore. All events
 * share one DTSTAMP taken from how.now, whose date serves as today throughout. Components added to
 * the calendar are freed with it.
 */
#include "reminders/calendar_export.h"

#include "common/conversions.h"
#include "common/number_format.h"
#include "reminders/due_rows.h"

#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <libical/ical.h>
#include <memory>

namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// Freeing the calendar through this pointer also frees every event and alarm added beneath it.
Component newComponent(icalcomponent_kind kind)
{
    return Component(icalcomponent_new(kind), &icalcomponent_free);
}

// A QString handed to libical, which copies it.
QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

icaltimetype dayOf(const QDate& date)
{
    // Starting from the null date marks the value as a date without time or zone, so the event
    // spans whole days.
    icaltimetype day = icaltime_null_date();
    day.year = date.year();
    day.month = date.month();
    day.day = date.day();
    return day;
}

icaltimetype utcTimeOf(const QDateTime& stamp)
{
    return icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

icalcomponent* alarmBefore(int days, const QString& text)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_description(utf8(text).constData()));
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    // A negative duration puts the alarm that many days before the event's start; at zero the
    // alarm fires at the start itself.
    trigger.duration.is_neg = days > 0 ? 1 : 0;
    trigger.duration.days = unsigned(days);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    return alarm;
}

QString percentEncoded(const QString& text)
{
    // Every character other than letters, digits and -._~ is encoded, so an '@' or a space inside
    // a part cannot reach the identifier; the result is plain ASCII.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

bool isOverdue(const DueItem& item, const QDate& today)
{
    // Whether an item is overdue does not depend on the warning times.
    return dueState(item, ReminderSettings{}, today) == DueState::Overdue;
}

icalcomponent* eventOf(const DueItem& item, const CalendarExport& how, const icaltimetype& stamp)
{
    const QDate today = how.now.date();
    const QDate day = calendarDay(item, today);
    const QString summary = calendarSummary(item, today);
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(
        event, icalproperty_new_uid(utf8(calendarUid(how.folderId, item)).constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(dayOf(day)));
    icalcomponent_add_property(event, icalproperty_new_dtend(dayOf(day.addDays(1))));
    icalcomponent_add_property(event, icalproperty_new_summary(utf8(summary).constData()));
    // A reminder, not a busy day.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    // Capped at the days left, so an item 5 days off with 14 warning days gets its alarm 5 days
    // before, which is today.
    const int daysBefore = int(std::min<qint64>(how.warningDays, today.daysTo(day)));
    icalcomponent_add_component(event, alarmBefore(daysBefore, summary));
    return event;
}

} // namespace

// For folder id "x y", vehicle "7" and item "HU" the identifier starts "x%20y-kfz7-hu@".
QString calendarUid(const QString& folderId, const DueItem& item)
{
    // The vehicle number ties the vehicle's files together and stays when its
    // plate changes; the item is named by its own word.
    return QStringLiteral("%1-kfz%2-%3@tarvolo")
        .arg(percentEncoded(folderId), percentEncoded(item.vehicleNumber),
             percentEncoded(item.what.toLower()));
}

bool belongsInCalendar(const DueItem& item, const QDate& today)
{
    // An item with a problem is left out; a service with no expected day joins only once its
    // mileage has been passed.
    return item.computable() && (item.date.has_value() || isOverdue(item, today));
}

QDate calendarDay(const DueItem& item, const QDate& today)
{
    return item.date && !isOverdue(item, today) ? *item.date : today;
}

QString calendarSummary(const DueItem& item, const QDate& today)
{
    QString text = item.what + u' ' + item.plate;
    if (item.kind == DueKind::Recurring)
        text += QStringLiteral(": ") + format2(item.amount) + QStringLiteral(" €");
    // An overdue service names the mileage it was due at, taken from serviceKm rather than the km
    // still left.
    if (isOverdue(item, today))
        text += QStringLiteral(" (fällig seit %1)")
                    .arg(item.kind == DueKind::Service ? kmText(item.serviceKm)
                                                       : formatDate(*item.date));
    else if (item.kind == DueKind::Service)
        text += QStringLiteral(" (voraussichtlich)");
    return text;
}

QByteArray calendarText(const QList<DueItem>& items, const CalendarExport& how)
{
    Component calendar = newComponent(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Tarvolo//Faelligkeiten//DE"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const icaltimetype exported = utcTimeOf(how.now);
    for (const DueItem& item : items)
        if (belongsInCalendar(item, how.now.date()))
            icalcomponent_add_component(calendar.get(), eventOf(item, how, exported));
    // The _r serialiser returns a buffer the caller must release with free, which this pointer
    // does once the bytes are copied into the QByteArray.
    const std::unique_ptr<char, decltype(&free)> text(
        icalcomponent_as_ical_string_r(calendar.get()), &free);
    return QByteArray(text.get());
}
