#pragma once

#include "core/RunRecord.h"
#include "scenes/SceneManager.h"

#include <functional>
#include <vector>

// The first scene and the bottom of the scene stack for the whole run: a
// centred picture with its entries: start a dungeon run, the options, the
// records of ended runs, quit.
class SceneManagerMainMenu : public SceneManager {
public:
    // Throws InvalidArgumentException when "menu.png" or "menu-selected.png"
    // cannot be loaded.
    SceneManagerMainMenu(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerMainMenu();

    // The main menu is never popped.
    bool isFinished() override;

    // A new run: a new party of two with three pieces of equipment, a new
    // five-level dungeon with a new seed base, and its first level.
    virtual void startGame();
    // Opens the options screen over the menu.
    virtual void openOptions();
    // Opens the records screen over the menu, with the runs the records
    // source gives (none without one).
    virtual void openRecords();
    // Closes the game's window, which ends the frame loop after this frame
    // (GameController::quitGame). Nothing happens when the controller draws
    // into something else and no quit handler is set.
    virtual void quit();

    // Where the records screen takes its runs from, asked each time it opens.
    using RecordsSource = std::function<std::vector<RunRecord>()>;
    void setRecordsSource(RecordsSource source);

protected:
    void onUpdate() override;

private:
    RecordsSource recordsSource;
};
