/*
 * Chooses the clock and the key source that drive the game's frames, and chains them when a run is
 * recorded. Live keys pass from keyboard and pads through the bindings; a replay has a clock and a
 * key snapshot of its own; a recording is laid over whichever of the two is in use. A replay to be
 * recorded must therefore be loaded before startRecording, and install comes after both.
 */
#include "app/FrameInput.h"

#include "core/GameController.h"
#include "core/ReplayReader.h"

#include <utility>
#include <vector>

namespace {

// The options screen binds any key, so a recording watches them all; the
// bound source answers with the game's keys only, except while it waits.
std::vector<sf::Keyboard::Key> everyKey() {
    std::vector<sf::Keyboard::Key> keys;
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key) {
        keys.push_back(static_cast<sf::Keyboard::Key>(key));
    }
    return keys;
}

} // namespace

FrameInput::FrameInput() = default;

FrameInput::~FrameInput() {
    finishRecording();
}

void FrameInput::loadReplay(const std::string& path) {
    replay = std::make_unique<Replay>(ReplayReader::readFile(path));
    replayClock = std::make_unique<ReplayFrameClock>(*replay, replayKeys);
}

bool FrameInput::isReplaying() const {
    return replay != nullptr;
}

std::uint32_t FrameInput::getReplaySeed() const {
    // A replay may have seed 0 as well; isReplaying tells the two cases apart.
    return replay ? replay->getSeed() : 0;
}

const Replay* FrameInput::getReplay() const {
    return replay.get();
}

void FrameInput::startRecording(const std::string& path, std::uint32_t seed, std::ostream& report) {
    recordFile = std::make_unique<RecordingFile>(path, report);
    writer = std::make_unique<ReplayWriter>(recordFile->stream(), seed);
    // The source is asked for once, here: a replay loaded later would not reach this recording.
    recordingClock = std::make_unique<RecordingFrameClock>(sourceClock(), sourceKeys(), everyKey(),
                                                           recordedKeys, *writer);
}

void FrameInput::install(GameController& controller) {
    // The recording is tested first because it already draws on the replay or the live input
    // beneath it; with the replay's clock installed instead, nothing would be recorded.
    if (recordingClock) {
        controller.setFrameClock(recordingClock.get());
        controller.setKeySource(&recordedKeys);
    } else if (replayClock) {
        controller.setFrameClock(replayClock.get());
        controller.setKeySource(&replayKeys);
    } else {
        controller.setFrameClock(&liveClock);
        controller.setKeySource(&liveKeys);
    }
}

void FrameInput::uninstall(GameController& controller) {
    // Takes back the plain pointers that install handed out. They point into this object and would
    // dangle once it is gone.
    controller.setFrameClock(nullptr);
    controller.setKeySource(nullptr);
}

void FrameInput::keyPressed(sf::Keyboard::Key key) {
    keyboard.press(key);
}

void FrameInput::keyReleased(sf::Keyboard::Key key) {
    keyboard.release(key);
}

void FrameInput::focusLost() {
    keyboard.releaseAll();
    pads.releaseAll();
}

void FrameInput::readPads() {
    pads.update();
}

void FrameInput::forgetPresses() {
    keyboard.forgetPresses();
}

bool FrameInput::waitsForWindowEvents() const {
    for (unsigned pad = 0; pad < JoystickState::padCount; ++pad) {
        if (joysticks.isConnected(pad)) {
            return false;
        }
    }
    return !isReplaying() && !keyboard.isAnyKeyDown();
}

void FrameInput::restartClock() {
    clock.restart();
}

void FrameInput::setBindings(const KeyBindings& bindings) {
    bound.setBindings(bindings);
}

void FrameInput::setRawKeysWanted(std::function<bool()> wanted) {
    bound.setRawKeysWanted(std::move(wanted));
}

bool FrameInput::hasFramesLeft() const {
    return !replayClock || replayClock->hasFramesLeft();
}

std::int64_t FrameInput::getFramesPlayed() const {
    return replayClock ? replayClock->getFramesPlayed() : 0;
}

void FrameInput::flush() {
    if (writer) {
        writer->flush();
    }
}

bool FrameInput::finishRecording() {
    if (!writer) {
        return true;
    }
    writer->finish();
    // finish comes before isGood, so a failure to write the end counts too, and commit runs only
    // for a good recording.
    return writer->isGood() && recordFile->commit();
}

FrameClock& FrameInput::sourceClock() {
    if (replayClock) {
        return *replayClock;
    }
    return clock;
}

// Tests replayClock just as sourceClock does, so that time and keys come from the same side. Live
// input gives bound rather than liveKeys, because the recording has its own snapshot,
// recordedKeys.
KeySource& FrameInput::sourceKeys() {
    if (replayClock) {
        return replayKeys;
    }
    return bound;
}
