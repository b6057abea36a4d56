/*
 * Parses iCalendar text with libical into plain Qt structures that tests can compare. After
 * parsing, libical's RFC 5545 restriction check runs, the errors are counted and the X-LIC-ERROR
 * texts are gathered from the whole component tree. Then the calendar's VERSION and PRODID are
 * read, and for each VEVENT its UID, SUMMARY, DTSTAMP, start and end dates and its first VALARM.
 */
#include "calendar_reader.h"

#include <libical/ical.h>
#include <memory>

namespace {

// Keeps only the calendar date; any time of day is dropped.
QDate dateOf(const icaltimetype& time)
{
    return QDate(time.year, time.month, time.day);
}

void readAlarm(icalcomponent* event, CalendarEvent& result)
{
    // Only the first VALARM of an event is read.
    icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
    if (!alarm)
        return;
    if (icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY))
        result.alarmAction = QString::fromUtf8(icalproperty_get_value_as_string(action));
    if (icalproperty* text = icalcomponent_get_first_property(alarm, ICAL_DESCRIPTION_PROPERTY))
        result.alarmDescription = QString::fromUtf8(icalproperty_get_description(text));
    if (icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY)) {
        const icaldurationtype before = icalproperty_get_trigger(trigger).duration;
        const int seconds = icaldurationtype_as_int(before);
        // Only whole days are kept: a trigger of -P30D is −2592000 s, which gives 30; any other
        // trigger leaves alarmDaysBefore at −1.
        if (seconds % 86400 == 0)
            result.alarmDaysBefore = -seconds / 86400;
    }
}

// The texts of the X-LIC-ERROR properties libical adds where it finds a problem.
void collectProblems(icalcomponent* component, QStringList& problems)
{
    // Walks depth first: first this component's own error properties, then those of every child
    // component at any depth.
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY))
        problems << QString::fromUtf8(icalproperty_get_xlicerror(p));
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        collectProblems(c, problems);
}

} // namespace

ReadCalendar readCalendar(const QByteArray& text)
{
    ReadCalendar result;
    // The deleter frees the parsed tree on every return path.
    const std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
        icalparser_parse_string(text.constData()), &icalcomponent_free);
    // A parse failure, or a top-level component that is not a VCALENDAR, returns with parsed false
    // and everything else empty.
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        return result;
    result.parsed = true;
    // The check adds X-LIC-ERROR properties for broken rules, so it must run before the errors are
    // counted and collected.
    icalrestriction_check(calendar.get());
    result.errors = icalcomponent_count_errors(calendar.get());
    collectProblems(calendar.get(), result.problems);
    if (icalproperty* version =
            icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY))
        result.version = QString::fromUtf8(icalproperty_get_version(version));
    if (icalproperty* product =
            icalcomponent_get_first_property(calendar.get(), ICAL_PRODID_PROPERTY))
        result.productId = QString::fromUtf8(icalproperty_get_prodid(product));
    for (icalcomponent* event =
             icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        CalendarEvent e;
        e.uid = QString::fromUtf8(icalcomponent_get_uid(event));
        e.summary = QString::fromUtf8(icalcomponent_get_summary(event));
        const icaltimetype stamp = icalcomponent_get_dtstamp(event);
        // A null DTSTAMP leaves stamp invalid; a trailing Z makes it UTC, otherwise local time.
        if (!icaltime_is_null_time(stamp))
            e.stamp = QDateTime(dateOf(stamp), QTime(stamp.hour, stamp.minute, stamp.second),
                                icaltime_is_utc(stamp) ? Qt::UTC : Qt::LocalTime);
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const icaltimetype end = icalcomponent_get_dtend(event);
        e.start = dateOf(start);
        e.end = dateOf(end);
        // Only when both ends are DATE values is the event all-day; a date-time at either end
        // makes it false.
        e.allDay = start.is_date && end.is_date;
        readAlarm(event, e);
        result.events.append(e);
    }
    return result;
}
