#include "app/command_line.h"
#include "app/guarded_application.h"
#include "app/program_setup.h"
#include "app/single_instance.h"
#include "app/tarvo_app.h"
#include "common/qt_prompts.h"

#include <QApplication>

namespace {

// Help, version and a refusal need no window: answered before the GUI starts,
// they work without a display too (over ssh, in a build script). Only an
// unknown option may be one of Qt's own (-platform, -style, …), which the GUI
// application takes out first.
bool answersWithoutWindow(const CommandLine& commandLine)
{
    return commandLine.action() != CommandLine::Action::Run && !commandLine.hasUnknownOptions();
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine early(argumentsOf(argc, argv));
    if (answersWithoutWindow(early)) {
        QCoreApplication core(argc, argv);
        installGermanQtTexts(core);
        return early.respond();
    }
    GuardedApplication app(argc, argv);
    setUpProgram(app);
    // Read again now that Qt has taken its own options (-style, -platform, …)
    // out of the arguments: only what is left may be refused.
    const CommandLine commandLine(QApplication::arguments());
    if (commandLine.action() != CommandLine::Action::Run)
        return commandLine.respond();
    Paths paths = Paths::standard();
    if (!commandLine.dataDir().isEmpty())
        paths = paths.withDataDir(commandLine.dataDir());

    // Before anything touches a file: a second start on this desktop only
    // raises the running instance's window.
    SingleInstance instance(desktopKey());
    if (!instance.claim())
        return 0;
    QtPrompts prompts;
    app.setPrompts(&prompts);
    SystemClock clock;
    AppContext context{prompts, clock, paths};
    TarvoApp tarvo(context);
    QObject::connect(&instance, &SingleInstance::activationRequested, &tarvo,
                     [&tarvo] { bringToFront(tarvo.mainWindow()); });
    tarvo.show();
    return app.exec();
}
