#pragma once

#include "app/SfmlJoystickState.h"
#include "core/BoundKeySource.h"
#include "core/GamepadKeys.h"
#include "core/KeySnapshotClock.h"
#include "core/RecordingFile.h"
#include "core/RecordingFrameClock.h"
#include "core/Replay.h"
#include "core/ReplayFrameClock.h"
#include "core/ReplayWriter.h"
#include "core/SfmlFrameClock.h"
#include "core/SnapshotKeySource.h"
#include "core/WindowKeySource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

class GameController;

// Where each frame's held keys and frame time come from: the window's key
// events and the gamepads, turned into the game's keys by the player's
// bindings, with the clock; or a replay played back; and, when asked, a
// recording of them. Either way the keys are taken once at the start of each
// frame, and what a recording keeps are the game's keys, never the player's:
// a run replays the same whatever keys are bound.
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

    // Points the controller at this input's key source and clock.
    void install(GameController& controller);
    void uninstall(GameController& controller);

    // The window's key events. Without effect on a replay.
    void keyPressed(sf::Keyboard::Key key);
    void keyReleased(sf::Keyboard::Key key);
    // The window lost the focus: nothing is held until pressed anew.
    void focusLost();
    // Reads the gamepads; once a frame, after the window's events.
    void readPads();
    // Once each frame has read its keys.
    void forgetPresses();
    // Whether the next key can only come as one of the window's events: none
    // is down, no gamepad is plugged in (its buttons come as no window event)
    // and no replay plays.
    bool waitsForWindowEvents() const;
    // The time since now is the next frame's: for a game that was paused.
    void restartClock();

    void setBindings(const KeyBindings& bindings);
    // Asked at every key read: the keyboard's own keys are wanted (see
    // KeyCapture).
    void setRawKeysWanted(std::function<bool()> wanted);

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

    WindowKeySource keyboard;
    SfmlJoystickState joysticks;
    GamepadKeys pads{joysticks};
    BoundKeySource bound{keyboard, &pads};
    SfmlFrameClock clock;
    SnapshotKeySource liveKeys;
    KeySnapshotClock liveClock{clock, bound, liveKeys};
    std::unique_ptr<Replay> replay;
    SnapshotKeySource replayKeys;
    std::unique_ptr<ReplayFrameClock> replayClock;
    std::unique_ptr<RecordingFile> recordFile;
    std::unique_ptr<ReplayWriter> writer;
    SnapshotKeySource recordedKeys;
    std::unique_ptr<RecordingFrameClock> recordingClock;
};
