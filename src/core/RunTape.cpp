/*
 * Records the run as it is played and brings a kept one back by ticking the controller through its
 * frames. begin opens the tape, frameBegun adds each frame, frameEnding hands the run over or
 * drops it, and frameEnded serves a continue asked for earlier. A continue goes through
 * startContinue, playKeptFrames and finishContinue in that order. While it lasts, `continuing`
 * owns the replay clock and keys that the controller uses and remembers the live ones.
 */
#include "core/RunTape.h"

#include "core/Game.h"
#include "core/GameController.h"
#include "core/GenericException.h"
#include "core/Random.h"
#include "core/RunStory.h"
#include "core/RecordingFrameClock.h"
#include "core/ReplayFrameClock.h"
#include "core/SnapshotKeySource.h"

#include <sstream>
#include <utility>
#include <vector>

// What a continue under way needs until it goes live again.
struct RunTape::Continuing {
    // Members are built in the order they are declared, so frames and keys have to stay above the
    // clock that is made from them.
    Continuing(Replay kept, std::string check, std::vector<bool> liveLatched)
        : frames(std::move(kept)), check(std::move(check)), liveLatched(std::move(liveLatched)),
          clock(frames, keys) {}

    const Replay frames;
    const std::string check;
    // The actions the live keys held latched as the continue began.
    const std::vector<bool> liveLatched;
    SnapshotKeySource keys;
    ReplayFrameClock clock;
    FrameClock* liveClock = nullptr;
    KeySource* liveKeys = nullptr;
};

RunTape::RunTape(GameController& controller, RunStory& story)
    : controller(controller), story(story) {}

RunTape::~RunTape() {
    // The controller may still point at the clock and keys inside Continuing, so the live ones go
    // back before those are destroyed.
    if (continuing) {
        goLive();
    }
}

int RunTape::begin() {
    // Taken before the random states are noted. A continue restores the states and builds from the
    // kept seed base without asking for a new one, so they have to be the states that stand after
    // this call.
    const int seedBase = controller.nextSeedBase();
    tape = std::make_unique<RunSave>();
    tape->randomState = Random::getState();
    std::ostringstream engine;
    engine << controller.getRandomEngine();
    tape->engineState = engine.str();
    tape->seedBase = seedBase;
    tape->frames = Replay(static_cast<std::uint32_t>(seedBase));
    levelSeen = controller.getDungeonLevel();
    return seedBase;
}

bool RunTape::isRunning() const {
    return tape != nullptr;
}

std::optional<RunSave> RunTape::keep() {
    if (!tape || continuing) {
        return std::nullopt;
    }
    RunSave save = *tape;
    save.check = describe();
    return save;
}

std::string RunTape::describe() {
    std::ostringstream text;
    // finishContinue compares this text as a whole, so a change to its words, order or number
    // format makes it refuse runs kept before the change.
    text << "random " << Random::getState() << " level " << controller.getDungeonLevel()
         << " scenes " << controller.getSceneCount() << " battles " << story.getBattlesWon()
         << " played " << story.getSecondsPlayed();
    if (controller.hasGame()) {
        text << ", " << controller.getGame().describeState(controller.getActiveScene());
    }
    text << ", " << controller.describeScenes();
    return text.str();
}

bool RunTape::leave() {
    if (continuing) {
        return true;
    }
    if (!tape || !kept) {
        return false;
    }
    leaveWanted = true;
    return true;
}

void RunTape::setKeptHandler(std::function<void(RunSave)> handler) {
    kept = std::move(handler);
}

void RunTape::setRefusedHandler(std::function<void(const std::string&)> handler) {
    refused = std::move(handler);
}

void RunTape::continueRun(RunSave save, Build build) {
    continueWanted = std::move(save);
    continueBuild = std::move(build);
}

bool RunTape::wasContinued() const {
    return continued;
}

void RunTape::frameBegun(sf::Time frameTime) {
    // wasContinued has to hold after the frame that continued a run, so the flag is cleared only
    // as the next frame begins.
    if (!continuing) {
        continued = false;
    }
    if (!tape) {
        return;
    }
    KeyLatch& latch = controller.getKeyLatch();
    // Noted before the first frame is added, as startContinue sets these latches before the first
    // kept frame is played.
    if (tape->frames.getFrameCount() == 0) {
        tape->latched = latch.getLatched();
    }
    KeySet held;
    for (const sf::Keyboard::Key key : RecordingFrameClock::keysTheGameReads()) {
        held.set(static_cast<std::size_t>(key), latch.isKeyPressed(key));
    }
    tape->frames.addFrames(frameTime, held);
}

void RunTape::frameEnding() {
    const int level = controller.getDungeonLevel();
    // Going from level 1 to 2 is an arrival; going from 2 to 0, back to the menu, is not.
    const bool arrived = level != levelSeen && level > 0;
    levelSeen = level;
    const bool leaving = leaveWanted && !continuing;
    leaveWanted = false;
    if ((arrived || leaving) && !continuing && kept) {
        if (std::optional<RunSave> save = keep()) {
            kept(std::move(*save));
        }
    }
    // Comes after the hand-over, because keep describes the run from the controller's present
    // state, which the menu would change.
    if (leaving) {
        controller.returnToMainMenu();
    }
    if (controller.getDungeonLevel() == 0) {
        tape.reset();
    }
}

void RunTape::frameEnded() {
    if (!continueWanted || continuing) {
        return;
    }
    RunSave save = std::move(*continueWanted);
    const Build build = std::move(continueBuild);
    // Emptied before the continue starts, so that a request is served once even if the continue
    // throws.
    continueWanted.reset();
    continueBuild = nullptr;
    if (startContinue(std::move(save), build)) {
        while (playKeptFrames(getKeptFramesLeft())) {
        }
        // After a refusal `continuing` is already gone and this does nothing. If the run ended
        // with frames left, it refuses the run for want of a tape.
        finishContinue();
    }
    continued = true;
}

bool RunTape::startContinue(RunSave save, const Build& build) {
    controller.requestRedraw();
    continuing = std::make_unique<Continuing>(std::move(save.frames), save.check,
                                              controller.getKeyLatch().getLatched());
    Random::setState(save.randomState);
    std::istringstream(save.engineState) >> controller.getRandomEngine();
    // The frames were moved into Continuing. The tape starts with none and records them again as
    // they are played, so it is whole when the run goes live.
    save.frames = Replay(continuing->frames.getSeed());
    tape = std::make_unique<RunSave>(std::move(save));
    // Noted before build runs, since both catch paths lead to goLive, which puts them back.
    continuing->liveClock = controller.getFrameClock();
    continuing->liveKeys = controller.getKeySource();
    controller.setPresenting(false);
    try {
        build(tape->seedBase);
        controller.getKeyLatch().setLatched(tape->latched);
    } catch (const GenericException& error) {
        refuse(std::string("playing it again failed: ") + error.what());
        return false;
    } catch (...) {
        goLive();
        throw;
    }
    controller.setFrameClock(&continuing->clock);
    controller.setKeySource(&continuing->keys);
    return true;
}

bool RunTape::playKeptFrames(std::int64_t count) {
    if (!continuing) {
        return false;
    }
    try {
        // A run that ends while it is played again loses its tape, and the frames left over are
        // not played.
        for (std::int64_t i = 0; i < count && getKeptFramesLeft() > 0 && tape; ++i) {
            controller.tick();
        }
    } catch (const GenericException& error) {
        refuse(std::string("playing it again failed: ") + error.what());
        return false;
    } catch (...) {
        goLive();
        throw;
    }
    return getKeptFramesLeft() > 0 && tape;
}

std::int64_t RunTape::getKeptFramesLeft() const {
    if (!continuing) {
        return 0;
    }
    return continuing->frames.getFrameCount() - continuing->clock.getFramesPlayed();
}

bool RunTape::finishContinue() {
    if (!continuing) {
        return false;
    }
    // Copied out first, as goLive destroys Continuing and everything in it.
    const std::vector<bool> liveLatched = continuing->liveLatched;
    const std::string check = continuing->check;
    goLive();
    // Added to the latches that the played run left, not put in their place.
    controller.getKeyLatch().addLatched(liveLatched);
    const std::string state = describe();
    if (!tape || state != check) {
        refuse("it does not come back as it was kept (\"" + state + "\")");
        return false;
    }
    levelSeen = controller.getDungeonLevel();
    return true;
}

void RunTape::refuse(const std::string& problem) {
    // Goes live first, so that the menu and the handler get the live keys, clock and drawing.
    if (continuing) {
        goLive();
    }
    controller.returnToMainMenu();
    tape.reset();
    levelSeen = 0;
    if (refused) {
        refused(problem);
    }
}

// Needs `continuing` to be set. The controller lets go of the replay clock and keys before the
// reset destroys them.
void RunTape::goLive() {
    controller.setFrameClock(continuing->liveClock);
    controller.setKeySource(continuing->liveKeys);
    controller.setPresenting(true);
    continuing.reset();
}
