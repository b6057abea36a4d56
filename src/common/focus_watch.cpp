/*
 * Adds an event filter to a widget and runs the stored action on each focus-in caused by mouse,
 * Tab or Backtab. The filter is the widget's child, so it is freed with it.
 */
#include "common/focus_watch.h"

#include <QFocusEvent>
#include <QWidget>

namespace {

bool movedByUser(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
           reason == Qt::BacktabFocusReason;
}

} // namespace

FocusWatch::FocusWatch(QWidget* widget, std::function<void()> action)
    : QObject(widget), m_action(std::move(action))
{
    widget->installEventFilter(this);
}

void FocusWatch::onEnter(QWidget* widget, std::function<void()> action)
{
    new FocusWatch(widget, std::move(action));
}

bool FocusWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && movedByUser(static_cast<QFocusEvent*>(event)->reason()))
        m_action();
    // The base filter returns false, so the event still reaches the widget.
    return QObject::eventFilter(watched, event);
}
