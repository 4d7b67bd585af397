#pragma once

#include "core/RecordingFile.h"
#include "core/RecordingFrameClock.h"
#include "core/Replay.h"
#include "core/ReplayFrameClock.h"
#include "core/ReplayWriter.h"
#include "core/SfmlFrameClock.h"
#include "core/SfmlKeySource.h"
#include "core/SnapshotKeySource.h"
#include "core/TappedKeySource.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

class GameController;

// Where each frame's held keys and frame time come from: the keyboard and
// the clock, or a replay played back; and, when asked, a recording of them.
class FrameInput {
public:
    FrameInput();
    // Finishes a recording that is still open.
    virtual ~FrameInput();

    FrameInput(const FrameInput&) = delete;
    FrameInput& operator=(const FrameInput&) = delete;

    // Reads the whole replay before anything is played. Throws
    // InvalidArgumentException whose message names the file and the line.
    void loadReplay(const std::string& path);
    bool isReplaying() const;
    std::uint32_t getReplaySeed() const;
    // Null unless a replay was loaded.
    const Replay* getReplay() const;
    // Writes into the path's partial file (see RecordingFile) until the
    // recording is finished; what became of an earlier one goes to report.
    // Throws InvalidArgumentException when the file cannot be written.
    void startRecording(const std::string& path, std::uint32_t seed, std::ostream& report);

    // Points the controller at this input's key source and clock: a replay's,
    // a recording's, or else the keyboard with its taps and SFML's clock.
    void install(GameController& controller);
    void uninstall(GameController& controller);

    // A key went down in the window: it counts as held in the next frame
    // even if it is up again by then. Without effect on a replay.
    void notePress(sf::Keyboard::Key key);
    // Once each frame has read its keys.
    void forgetPresses();

    // Always true unless a replay is played.
    bool hasFramesLeft() const;
    std::int64_t getFramesPlayed() const;
    // Puts every recorded frame into the file, as far as the system takes it.
    void flush();
    // Closes the recording with its end line and puts it in its place. False
    // when writing failed: then what was written stays in the partial file.
    bool finishRecording();

private:
    FrameClock& sourceClock();
    KeySource& sourceKeys();

    SfmlKeySource keyboard;
    TappedKeySource taps{keyboard};
    SfmlFrameClock clock;
    std::unique_ptr<Replay> replay;
    SnapshotKeySource replayKeys;
    std::unique_ptr<ReplayFrameClock> replayClock;
    std::unique_ptr<RecordingFile> recordFile;
    std::unique_ptr<ReplayWriter> writer;
    SnapshotKeySource recordedKeys;
    std::unique_ptr<RecordingFrameClock> recordingClock;
};
