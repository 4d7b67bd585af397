#include "app/FrameInput.h"

#include "core/GameController.h"
#include "core/ReplayReader.h"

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
    return replay ? replay->getSeed() : 0;
}

const Replay* FrameInput::getReplay() const {
    return replay.get();
}

void FrameInput::startRecording(const std::string& path, std::uint32_t seed, std::ostream& report) {
    recordFile = std::make_unique<RecordingFile>(path, report);
    writer = std::make_unique<ReplayWriter>(recordFile->stream(), seed);
    recordingClock = std::make_unique<RecordingFrameClock>(sourceClock(), sourceKeys(),
                                                           RecordingFrameClock::keysTheGameReads(),
                                                           recordedKeys, *writer);
}

void FrameInput::install(GameController& controller) {
    if (recordingClock) {
        controller.setFrameClock(recordingClock.get());
        controller.setKeySource(&recordedKeys);
    } else if (replayClock) {
        controller.setFrameClock(replayClock.get());
        controller.setKeySource(&replayKeys);
    } else {
        controller.setKeySource(&taps);
    }
}

void FrameInput::notePress(sf::Keyboard::Key key) {
    taps.notePress(key);
}

void FrameInput::forgetPresses() {
    taps.forgetPresses();
}

void FrameInput::uninstall(GameController& controller) {
    controller.setFrameClock(nullptr);
    controller.setKeySource(nullptr);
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
    return writer->isGood() && recordFile->commit();
}

FrameClock& FrameInput::sourceClock() {
    if (replayClock) {
        return *replayClock;
    }
    return clock;
}

KeySource& FrameInput::sourceKeys() {
    if (replayClock) {
        return replayKeys;
    }
    return taps;
}
