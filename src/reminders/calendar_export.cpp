#include "reminders/calendar_export.h"

#include "common/number_format.h"

#include <QUrl>
#include <cstdlib>
#include <libical/ical.h>
#include <memory>

namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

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
    trigger.duration.is_neg = days > 0 ? 1 : 0;
    trigger.duration.days = unsigned(days);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    return alarm;
}

icalcomponent* eventOf(const DueItem& item, int warningDays, const icaltimetype& stamp)
{
    const QString summary = calendarSummary(item);
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(event, icalproperty_new_uid(utf8(calendarUid(item)).constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(dayOf(*item.date)));
    icalcomponent_add_property(event, icalproperty_new_dtend(dayOf(item.date->addDays(1))));
    icalcomponent_add_property(event, icalproperty_new_summary(utf8(summary).constData()));
    // A reminder, not a busy day.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_component(event, alarmBefore(warningDays, summary));
    return event;
}

} // namespace

QString calendarUid(const DueItem& item)
{
    // The vehicle number ties the vehicle's files together and stays when its
    // plate changes; the item is named by its own word.
    return QStringLiteral("kfz%1-%2@tarvolo")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(item.vehicleNumber)),
             QString::fromLatin1(QUrl::toPercentEncoding(item.what.toLower())));
}

QString calendarSummary(const DueItem& item)
{
    const QString head = item.what + u' ' + item.plate;
    switch (item.kind) {
    case DueKind::Inspection:
        return head;
    case DueKind::Service:
        return head + QStringLiteral(" (voraussichtlich)");
    case DueKind::Recurring:
        break;
    }
    return head + QStringLiteral(": ") + format2(item.amount) + QStringLiteral(" €");
}

bool hasCalendarDate(const DueItem& item)
{
    return item.computable() && item.date.has_value();
}

QByteArray calendarText(const QList<DueItem>& items, int warningDays, const QDateTime& stamp)
{
    Component calendar = newComponent(ICAL_VCALENDAR_COMPONENT);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Tarvolo//Faelligkeiten//DE"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    const icaltimetype exported = utcTimeOf(stamp);
    for (const DueItem& item : items)
        if (hasCalendarDate(item))
            icalcomponent_add_component(calendar.get(), eventOf(item, warningDays, exported));
    const std::unique_ptr<char, decltype(&free)> text(
        icalcomponent_as_ical_string_r(calendar.get()), &free);
    return QByteArray(text.get());
}
