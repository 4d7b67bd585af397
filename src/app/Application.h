#pragma once

#include "app/FrameInput.h"
#include "app/FramePacer.h"
#include "app/GameWindow.h"
#include "app/Options.h"
#include "app/RecordsKeeper.h"
#include "app/RunSaveKeeper.h"
#include "app/ScreenshotTaker.h"
#include "app/SettingsKeeper.h"
#include "app/SoundLayer.h"

#include <cstdint>
#include <filesystem>
#include <memory>

class CaveCrawlGame;
class GameContext;
class GameController;

namespace sf {
class Event;
class RenderTexture;
class Time;
} // namespace sf

// The program: finds its data, opens the window (or, for a headless replay,
// an off-screen picture), pushes the first scene and runs the frame loop until
// the window closes, the main menu quits or a replay runs out of frames.
class Application {
public:
    Application();
    explicit Application(Options options);
    virtual ~Application();

    // The frame limit the loop falls back to where vertical sync is not
    // honoured; 60 unless set, 0 for none.
    void setFrameLimit(int framesPerSecond);

    // Whether the game holds still while its window has no focus (it does,
    // unless told otherwise: a test's window may lose the focus to another).
    void setPausesWithoutFocus(bool pauses);

    // The process exit status: 0 after the window was closed, after a replay
    // ended or after an error inside the frame loop (its message goes to
    // standard output); 1 when the game cannot start, its recording cannot
    // be written, or a replay was cut short (played up to the cut, which
    // standard error names with the file, the line and the frames played);
    // 2 for an unreadable replay (its message, naming the file and line,
    // goes to standard error).
    int run();

    // Polls the window's events, ticks the game controller and shows each
    // frame until the window closes or a replay has no frames left. An error
    // inside the loop ends it: its message goes to standard output, and the
    // status is still 0. While the window has no focus the game holds still
    // (a replay plays on).
    int runFrameLoop(GameWindow& window);
    // The same without a window: ends when the main menu quits or a replay
    // has no frames left.
    int runOffscreen(sf::RenderTexture& texture);

private:
    // Opens the window, or for a headless run the off-screen picture, and
    // pushes the main menu.
    void openScreen(GameController& controller);
    // Closes the window on its close button, Ctrl+C or a terminate request;
    // hands keys to the input, follows the focus, toggles fullscreen (F11,
    // Alt+Enter) and notes when the window needs repainting.
    void handleEvents(GameWindow& window);
    void handleKeyPress(const sf::Event& event);
    void handleFocus(const sf::Event& event);
    // No focus: the cave holds still. A replay plays on whatever the focus.
    bool isPaused() const;
    // A frame of the pause: the picture is shown again when the window needs it.
    void waitWhilePaused(GameWindow& window);
    // Falls back to the frame limit once vertical sync proves not honoured.
    void paceDrawnFrame(GameWindow& window, sf::Time frameTime);
    // Sleeps out the rest of a frame that was not drawn; while the game waits
    // for the player, until the window's next event or a quiet frame.
    void waitOutSkippedFrame(GameWindow& window, sf::Time frameTime) const;
    // Whether nothing can happen before the window's next event: a menu on
    // top, no key down, no gamepad, no replay, no music fading.
    bool waitsForThePlayer(const GameWindow& window) const;
    // Reads the replay, settles the run's seed, makes the screenshot folder
    // and settles the recording's path. The status to end with, 0 when the
    // input is ready.
    int prepareInput();
    // The keepers of the run save and the records, with their folders made.
    void openKeepers();
    // The replay's seed, the one asked for, or else the clock's.
    std::uint32_t chooseSeed() const;
    // The status to end with, 0 when the recording (if any) is complete.
    int finishRun(GameController& controller);
    // The sound of a game in a window, listening to the game's signals.
    void startSound();
    // The music for the screen on top, and the mute key (a player's choice
    // the settings keep).
    void updateSound(GameController& controller);
    // The player's settings file with the command line's choices on top; a
    // game off screen keeps settings in memory only.
    void loadSettings();
    void applySettings(const Settings& settings);
    void stopSound();
    // Lets the screenshot taker (if any) look at every frame the controller draws.
    void startScreenshots(GameController& controller);
    // The status to end with, 0 when every screenshot was written.
    int reportScreenshots() const;

    Options options;
    FrameInput input;
    // Only when pictures of the screens are asked for.
    std::unique_ptr<ScreenshotTaker> screenshots;
    // Only for a game in a window.
    std::unique_ptr<SoundLayer> sound;
    // The game the controller runs (and owns).
    CaveCrawlGame* game = nullptr;
    // What the scenes reach beyond the stack, installed into the controller
    // once it is there.
    std::unique_ptr<GameContext> context;
    // One of the two, once the game started.
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<sf::RenderTexture> texture;
    // Only for a game in a window.
    std::unique_ptr<SettingsKeeper> settings;
    // Where ended runs are kept, settled before the game moves into its data
    // folder; the scenes reach it through the context.
    std::shared_ptr<RecordsKeeper> records;
    // The run kept to continue; shared with the main menu, which offers it.
    std::shared_ptr<RunSaveKeeper> saves;
    // The recording's file, settled before the game moves into its data folder.
    std::filesystem::path recordPath;
    // Taken once, so that the seed printed, recorded and used are one.
    std::uint32_t seed;
    bool quitRequested;
    bool focused;
    bool pausesWithoutFocus;
    bool repaintNeeded;
    FramePacer pacer;
};
