#pragma once

#include "core/FrameObserver.h"
#include "core/RunSave.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class GameController;
class RunStory;

// Keeps the run being played so that it can be continued later. A run
// begins on the tape, and from its next frame on every frame's time and keys
// go on it, until the run ends or the game is back at the main menu. Between
// frames the run can be kept: where the random sequences stood when it
// began, its seed base, its frames and a check line of how it stands. The
// tape hands the run over whenever the party arrives on another level and
// when the player leaves the run.
//
// Continuing a kept run restores the random sequences, has the run built
// again from its seed base as a new run is, plays every kept frame again
// without drawing or signals, and checks that the run stands as its check
// line says; a run that does not come back is refused. The run then goes on
// with the live keys and clock.
//
// The tape follows the controller's frames (GameController::addFrameObserver).
class RunTape : public FrameObserver {
public:
    // Makes a run's party, dungeon and first level from its seed base.
    using Build = std::function<void(int seedBase)>;

    // The controller and the story must outlive the tape.
    RunTape(GameController& controller, RunStory& story);
    ~RunTape() override;

    RunTape(const RunTape&) = delete;
    RunTape& operator=(const RunTape&) = delete;

    // A new run begins: notes where the random sequences stand before the
    // run draws from them, and takes the seed base of its dungeon, which it
    // returns.
    int begin();
    // Whether a run is on the tape.
    bool isRunning() const;
    // The run as it stands between frames, ready to keep; nothing while no
    // run is on, or while kept frames are played again.
    std::optional<RunSave> keep();
    // The run as it stands, in a line (random sequence, level, scenes, story
    // and the game's own state): a continued run must come back to it.
    std::string describe();
    // The player leaves the run to come back to it later: at the end of this
    // frame the run goes to the kept handler and the game back to the main
    // menu. False, and nothing happens, when no handler keeps runs or no run
    // is on. True, and nothing happens, while kept frames are played again:
    // leaving is not part of the run.
    bool leave();
    // Hears every run handed over; an empty function keeps no runs.
    void setKeptHandler(std::function<void(RunSave)> handler);
    // Hears why a kept run was refused; an empty function removes it.
    void setRefusedHandler(std::function<void(const std::string&)> handler);

    // Continues the kept run at the end of this frame, all at once.
    void continueRun(RunSave save, Build build);
    // Whether the frame that just ended continued a run: the time its frames
    // took to play again belongs to no frame.
    bool wasContinued() const;

    // Continuing in steps, for a caller that plays the kept frames a slice
    // at a time between frames of its own; no frame of the controller's may
    // run in between. Restores the random sequences and builds the run;
    // false when it was refused.
    bool startContinue(RunSave save, const Build& build);
    // Plays at most `count` kept frames again; true while frames are left
    // and the run still stands.
    bool playKeptFrames(std::int64_t count);
    std::int64_t getKeptFramesLeft() const;
    // Goes back to the live keys and clock and checks the run against its
    // check line; false when it was refused.
    bool finishContinue();
    // Gives the run up as one that cannot be continued: back to the main
    // menu, and the refused handler hears why. A continue under way ends.
    void refuse(const std::string& problem);

    void frameBegun(sf::Time frameTime) override;
    // Hands the run over on a new level or when the player leaves, and lets
    // it go once the game is back at the main menu.
    void frameEnding() override;
    // Continues the run asked for in this frame.
    void frameEnded() override;

private:
    struct Continuing;

    // Back to the live keys and clock, drawing and signals.
    void goLive();

    GameController& controller;
    RunStory& story;
    // The run being played, from its start, while one is.
    std::unique_ptr<RunSave> tape;
    std::function<void(RunSave)> kept;
    std::function<void(const std::string&)> refused;
    // Asked for during a frame, served at its end.
    std::optional<RunSave> continueWanted;
    Build continueBuild;
    bool leaveWanted = false;
    bool continued = false;
    // The level the run was on at the end of the last frame.
    int levelSeen = 0;
    // While kept frames are played again.
    std::unique_ptr<Continuing> continuing;
};
