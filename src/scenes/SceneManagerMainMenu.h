#pragma once

#include "core/RunSave.h"
#include "core/RunTape.h"
#include "scenes/SceneManager.h"

#include <functional>
#include <string>
#include <optional>
#include <vector>

// The first scene and the bottom of the scene stack for the whole run: a
// centred picture with its entries: start a dungeon run, the options, the
// records of ended runs, quit; and first, while a run is kept, continue it.
// While no run is kept, a note in Continue's place says why.
class NoteBox;

class SceneManagerMainMenu : public SceneManager {
public:
    // Throws InvalidArgumentException when "menu.png" or "menu-selected.png"
    // cannot be loaded.
    SceneManagerMainMenu(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerMainMenu();

    // The main menu is never popped.
    bool isFinished() override;
    bool waitsForKeys() override;

    // A new run: a new party of two with three pieces of equipment, a new
    // five-level dungeon with a new seed base, and its first level.
    virtual void startGame();
    // Makes a run's party, dungeon and first level from its seed base, and
    // begins its story: what a new run and a continued one have in common.
    static void buildRun(const Context& context, int seedBase);
    // buildRun for the tape, which continues runs with it.
    static RunTape::Build builder(const Context& context);
    // With a kept run, asks first whether to abandon it; else starts at once.
    virtual void chooseNewGame();
    // Brings the kept run back, if it can be read.
    virtual void continueGame();
    // Opens the options screen over the menu.
    virtual void openOptions();
    // Opens the records screen over the menu, with the context's records.
    virtual void openRecords();
    // Closes the game's window, which ends the frame loop after this frame
    // (GameController::quitGame). Nothing happens when the controller draws
    // into something else and no quit handler is set.
    virtual void quit();

    // The run kept to be continued, as the menu reaches it.
    struct SavedRuns {
        // Whether one waits (asked every frame, so cheap).
        std::function<bool()> exists;
        // The kept run, read anew; nothing when it cannot be continued.
        std::function<std::optional<RunSave>()> load;
        // Gives the kept run up for good.
        std::function<void()> abandon;
        // Why runs are not kept, as the line under the menu says it; empty
        // while they are (asked every frame, so cheap).
        std::function<std::string()> notice;
    };
    // Without them, no run is ever offered to continue.
    void setSavedRuns(SavedRuns runs);

protected:
    void onUpdate() override;

private:
    bool hasSavedRun() const;
    // The entries, with Continue first while a run is kept.
    void listEntries();
    void askToAbandon();
    // Shows the saved runs' notice in the note.
    void showNotice();

    SavedRuns savedRuns;
    bool continueListed = false;
    NoteBox* notice = nullptr;
    std::string shownNotice;
    // A new run waits for the question over the menu to close.
    bool startWanted = false;
};
