#pragma once
// The program's application object with a last guard at the event loop: a
// failure that escapes an event handler is shown as an error box, and the
// program keeps running. Handlers catch their failures themselves; this guard
// is there for the one that forgot.

#include <QApplication>

class Prompts;

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    // The messages go through the prompts seam once it exists; before that,
    // and after it is gone, to the warning output.
    void setPrompts(Prompts* prompts) { m_prompts = prompts; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& message);

    Prompts* m_prompts = nullptr;
};
