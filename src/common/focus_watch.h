#pragma once
// Runs an action when the user moves the input focus into a widget by mouse,
// Tab or Shift+Tab (or a window's Enter key that moves like Tab). Focus that
// only comes back because a window (a message box, a menu, a popup, another
// program) opens or closes does not count: it would repeat the action behind
// the user's back, and a message shown by the action would bring it back forever.

#include <QObject>
#include <functional>

class QWidget;

class FocusWatch : public QObject {
    Q_OBJECT
public:
    // The watcher lives as long as the widget.
    static void onEnter(QWidget* widget, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusWatch(QWidget* widget, std::function<void()> action);
    std::function<void()> m_action;
};
