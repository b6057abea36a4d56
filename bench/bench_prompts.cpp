/*
 * Answers the program's prompts without a user: each message is printed to stderr and answered at
 * once, and each modal dialog except the start screen is opened, handed to the whenShown hook and
 * then rejected.
 */
#include "bench_prompts.h"

#include "online/start_screen.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

Answer BenchPrompts::message(QWidget*, MessageKind, const QString&, const QString& text,
                             MessageButtons buttons)
{
    // A message in a measured run is worth knowing about: it may cost time.
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
    // Only a message offering Ok alone is answered Ok; any other set of buttons is answered No.
    return buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
}

int BenchPrompts::execModal(QDialog& dialog)
{
    if (auto* startScreen = qobject_cast<StartScreen*>(&dialog)) {
        // The start screen runs its own loop for real, with both timings set to zero.
        startScreen->setTimings(0, 0);
        return dialog.exec();
    }
    // Queued, so it runs inside dialog.exec() once the dialog is up; done(Rejected) then ends that
    // exec.
    QTimer::singleShot(0, &dialog, [this, &dialog] {
        QCoreApplication::processEvents();
        if (whenShown)
            whenShown(dialog);
        dialog.done(QDialog::Rejected);
    });
    return dialog.exec();
}
