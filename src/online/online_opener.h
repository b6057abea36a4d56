#pragma once
// The vehicle window's way online: the About box and the start screen
// (created in this order, the last windows of the program), the update check,
// the partner banner, and the menu items "Nach Updates suchen" and "Über...".

#include "common/app_context.h"

#include <QObject>

class AboutBox;
class StartScreen;
class QAction;
class QLabel;
class QWidget;
class UpdateCheck;

class OnlineOpener : public QObject {
    Q_OBJECT
public:
    // The windows become children of `parent` (the vehicle window); the two menu
    // entries are wired and the banner shows the partner's offer.
    OnlineOpener(AppContext& context, QWidget* parent, QAction* searchUpdates, QAction* about,
                 QLabel& banner);

    // Start-up: the start screen, shown modally until it closes by itself.
    void showStartScreen();
    // End of start-up: the check for a newer version, begun once the start-up
    // sequence has finished and answered in the background.
    void startUpdateCheck();
    // "Über...": the About box with the program version.
    void showAboutBox();
    // "Nach Updates suchen": the maker's home page in the browser.
    void searchForUpdates();

private:
    AppContext& m_context;
    AboutBox* m_about;
    StartScreen* m_startScreen;
    UpdateCheck* m_updateCheck;
};
