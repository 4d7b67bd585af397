#include "app/Application.h"

#include "app/CaveCrawlGame.h"
#include "app/DataFolder.h"
#include "app/DisplayCheck.h"
#include "app/RunSummary.h"
#include "core/GameContext.h"
#include "core/GameController.h"
#include "core/GenericException.h"
#include "core/InvalidArgumentException.h"
#include "core/KeyCapture.h"
#include "core/LeakCheckPause.h"
#include "core/Localization.h"
#include "core/OffscreenDrawing.h"
#include "core/RecordingFile.h"
#include "core/ReplayReader.h"
#include "core/SafeFile.h"
#include "core/Scene.h"
#include "scenes/SceneManagerMainMenu.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Event.hpp>

#include <csignal>
#include <filesystem>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

// Ctrl+C, a terminate request or a hang-up (the terminal closed) ends the run
// like the window's close button, so that a recording is finished properly.
// A second request ends the process at once.
void requestStop(int signalNumber) {
    stopRequested = 1;
    std::signal(signalNumber, SIG_DFL);
}

void handleStopRequests() {
    stopRequested = 0;
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::signal(SIGHUP, requestStop);
}

// The window may show a stale or damaged picture after these.
bool needsRepaint(const sf::Event& event) {
    return event.type == sf::Event::Resized || event.type == sf::Event::GainedFocus ||
           event.type == sf::Event::LostFocus || event.type == sf::Event::MouseEntered;
}

bool isFullscreenToggle(const sf::Event& event) {
    return event.key.code == sf::Keyboard::F11 ||
           (event.key.code == sf::Keyboard::Enter && event.key.alt);
}

// The longest the game sleeps when nothing can happen before the window's
// next event (a key, the focus): while it is paused, or a menu waits for a
// key. The event wakes it at once.
const sf::Time quietFrame = sf::milliseconds(100);

// The game moves into its data folder before it plays, so a relative name
// must be settled against the folder the player started it in. Empty when
// that folder cannot be known.
std::filesystem::path fromStartingFolder(const std::string& name) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    return error ? std::filesystem::path() : path.lexically_normal();
}

// Each folder of the player's files is made at start; one that cannot be
// is named once, with all that is not kept for it, and its paths cleared.
void makeFolders(std::filesystem::path& savePath, std::filesystem::path& recordsPath) {
    for (std::filesystem::path* path : {&savePath, &recordsPath}) {
        if (path->empty()) {
            continue;
        }
        const std::string problem = SafeFile::makeFolder(path->parent_path());
        if (problem.empty()) {
            continue;
        }
        const bool both = !savePath.empty() && !recordsPath.empty() &&
                          savePath.parent_path() == recordsPath.parent_path();
        std::cerr << problem
                  << (both                ? "; no runs or records are kept"
                      : path == &savePath ? "; no run is kept"
                                          : "; no records are kept")
                  << std::endl;
        if (both) {
            savePath.clear();
            recordsPath.clear();
        }
        path->clear();
    }
}

std::unique_ptr<sf::RenderTexture> openOffscreenPicture(GameController& controller) {
    const LeakCheckPause graphicsStartup;
    auto texture = std::make_unique<sf::RenderTexture>();
    if (!texture->create(static_cast<unsigned>(controller.getWidth()),
                         static_cast<unsigned>(controller.getHeight()))) {
        throw InvalidArgumentException("Could not create the off-screen picture");
    }
    return texture;
}

// The command line to suggest when there is no display to draw on.
std::string commandLineFor(const Options& options) {
    std::string line = "cavecrawl";
    line += options.headless ? " --headless" : "";
    line += options.replayFile.empty() ? "" : " --replay " + options.replayFile;
    line += options.screenshotFolder.empty() ? "" : " --screenshots " + options.screenshotFolder;
    return line;
}

} // namespace

Application::Application() : Application(Options()) {}

Application::Application(Options options)
    : options(std::move(options)), seed(0), quitRequested(false), focused(true),
      pausesWithoutFocus(true), repaintNeeded(false) {}

Application::~Application() = default;

void Application::setFrameLimit(int framesPerSecond) {
    pacer.setFrameLimit(framesPerSecond);
}

int Application::run() {
    // Before anything else: SFML aborts the process when it finds no display.
    if (const std::optional<std::string> problem = DisplayCheck::findProblem()) {
        std::cerr << DisplayCheck::explain(*problem, commandLineFor(options)) << std::endl;
        return 1;
    }
    const int inputStatus = prepareInput();
    if (inputStatus != 0) {
        return inputStatus;
    }
    if (options.headless) {
        // Before the first graphics context: see OffscreenDrawing.
        OffscreenDrawing::keepOnCallingThread();
    }
    // Only now: the files named on the command line are the player's, taken
    // from where the game started.
    const DataFolder dataFolder = DataFolder::forThisProgram();
    const bool dataFound = dataFolder.enter();

    GameController* controller = nullptr;
    try {
        controller = &GameController::getInstance();
        Localization::getInstance();
        controller->seedRun(seed);
        controller->setRedrawAlways(options.redrawAlways);
        loadSettings();
        context = std::make_unique<GameContext>(*controller, settings.get(), records.get());
        openScreen(*controller);
        // Once the game can start, so that a failed start leaves no stub behind.
        if (!recordPath.empty()) {
            input.startRecording(recordPath.string(), seed, std::cerr);
        }
    } catch (const GenericException& error) {
        std::cerr << error.what();
        if (!dataFound) {
            std::cerr << " Looked in: " << dataFolder.describeCandidates()
                      << ". Start the game inside its assets folder or install it.";
        }
        std::cerr << std::endl;
        return 1;
    }

    // Printed so that a player can share the dungeon: --seed with it plays the same run.
    std::cout << "Seed: " << seed << std::endl;
    if (!recordPath.empty()) {
        // Where to look after a crash: the frames so far reach it every second.
        std::cout << "Recording into " << RecordingFile::partialPathFor(options.recordFile).string()
                  << "; it becomes " << options.recordFile << " when the game ends." << std::endl;
    }
    startSound();
    if (settings) {
        settings->setApplier([this](const Settings& chosen) { applySettings(chosen); });
    }
    input.setRawKeysWanted(
        [capture = &context->get().keyCapture] { return capture->isCapturing(); });
    input.install(*controller);
    saves->install(context->get());
    startScreenshots(*controller);
    handleStopRequests();
    const int status = window ? runFrameLoop(*window) : runOffscreen(*texture);
    controller->setFrameDrawnCallback(nullptr);
    controller->setQuitHandler(nullptr);
    // Closing the window in the middle of a run keeps it, as Quit does.
    if (std::optional<RunSave> kept = context->getTape().keep()) {
        saves->keep(std::move(*kept));
    }
    saves->uninstall(context->get());
    saves->waitForWrite();
    if (settings) {
        settings->setApplier(nullptr);
    }
    stopSound();
    input.uninstall(*controller);
    context.reset();
    const int finishStatus = finishRun(*controller);
    return status != 0 ? status : finishStatus;
}

int Application::runFrameLoop(GameWindow& screen) {
    GameController& controller = GameController::getInstance();
    sf::Clock frameClock;
    // A window that tells when it was uncovered needs no picture in case.
    controller.setHeartbeat(!screen.isWatched());
    try {
        while (screen.isOpen() && input.hasFramesLeft()) {
            handleEvents(screen);
            if (isPaused()) {
                waitWhilePaused(screen);
                frameClock.restart();
                continue;
            }
            input.readPads();
            controller.tick();
            if (context && context->getTape().wasContinued()) {
                // Playing the kept run again took time that is no frame's.
                input.restartClock();
            }
            updateSound(controller);
            input.forgetPresses();
            if (controller.wasFrameDrawn() || repaintNeeded) {
                screen.present();
                repaintNeeded = false;
                paceDrawnFrame(screen, frameClock.getElapsedTime());
            } else {
                waitOutSkippedFrame(screen, frameClock.getElapsedTime());
            }
            frameClock.restart();
        }
    } catch (const GenericException& error) {
        std::cout << error.what() << std::endl;
    }
    controller.setHeartbeat(true);
    return 0;
}

void Application::setPausesWithoutFocus(bool pauses) {
    pausesWithoutFocus = pauses;
}

bool Application::isPaused() const {
    return pausesWithoutFocus && !focused && !input.isReplaying();
}

void Application::waitWhilePaused(GameWindow& screen) {
    if (repaintNeeded) {
        screen.present();
        repaintNeeded = false;
    }
    screen.waitForEvent(quietFrame);
    // The paused time is no frame's: the cave goes on where it stopped.
    input.restartClock();
}

void Application::paceDrawnFrame(GameWindow& screen, sf::Time frameTime) {
    if (pacer.addFrame(frameTime)) {
        // Vertical sync is not honoured here; the two must not be mixed.
        screen.setVerticalSyncEnabled(false);
        screen.setFramerateLimit(static_cast<unsigned>(pacer.getFrameLimit()));
    }
}

void Application::waitOutSkippedFrame(GameWindow& screen, sf::Time frameTime) const {
    if (waitsForThePlayer(screen)) {
        screen.waitForEvent(quietFrame - frameTime);
        return;
    }
    // Nothing shown, so neither vertical sync nor the frame limit waits: the
    // loop keeps the pace of a drawn frame itself.
    const int framesPerSecond = pacer.isLimiting() && pacer.getFrameLimit() > 0
                                    ? pacer.getFrameLimit()
                                    : FramePacer::DefaultFrameLimit;
    sf::sleep(sf::seconds(1.f / static_cast<float>(framesPerSecond)) - frameTime);
}

bool Application::waitsForThePlayer(const GameWindow& screen) const {
    Scene* const top = GameController::getInstance().getActiveScene();
    return screen.isWatched() && top != nullptr && top->waitsForKeys() &&
           input.waitsForWindowEvents() && !(sound && sound->isFading());
}

void Application::handleEvents(GameWindow& screen) {
    bool closeRequested = stopRequested != 0;
    sf::Event event;
    while (screen.pollEvent(event)) {
        closeRequested = closeRequested || event.type == sf::Event::Closed;
        if (event.type == sf::Event::KeyPressed) {
            handleKeyPress(event);
        } else if (event.type == sf::Event::KeyReleased) {
            input.keyReleased(event.key.code);
        }
        handleFocus(event);
        if (needsRepaint(event)) {
            repaintNeeded = true;
        }
    }
    if (screen.takeUncovered()) {
        repaintNeeded = true;
    }
    if (closeRequested) {
        screen.close();
        // Whatever happens while the game shuts down, the run so far is kept.
        input.flush();
    }
}

void Application::handleKeyPress(const sf::Event& event) {
    if (!isFullscreenToggle(event)) {
        input.keyPressed(event.key.code);
        return;
    }
    if (settings) {
        Settings toggled = settings->getSettings();
        toggled.fullscreen = !toggled.fullscreen;
        settings->change(toggled);
    }
}

void Application::handleFocus(const sf::Event& event) {
    if (event.type == sf::Event::LostFocus) {
        focused = false;
        input.focusLost();
    } else if (event.type == sf::Event::GainedFocus) {
        focused = true;
    }
}

int Application::runOffscreen(sf::RenderTexture& texture) {
    GameController& controller = GameController::getInstance();
    try {
        while (!quitRequested && stopRequested == 0 && input.hasFramesLeft()) {
            controller.tick();
            if (controller.wasFrameDrawn()) {
                texture.display();
            }
        }
    } catch (const GenericException& error) {
        std::cout << error.what() << std::endl;
    }
    return 0;
}

void Application::startSound() {
    // Off-screen runs are for tests and pictures: they make no sound.
    if (options.headless) {
        return;
    }
    const Settings& chosen = context->get().settings.getSettings();
    sound = std::make_unique<SoundLayer>("sound", chosen.volume, !chosen.soundOn, std::cerr);
    context->getSignals().addListener(sound.get());
    game->setBattleListener(sound.get());
}

void Application::updateSound(GameController& controller) {
    if (!sound) {
        return;
    }
    sound->update(controller.getFrameTime(), controller.getActiveScene(),
                  controller.isKeyPressed(KeyBindings::gameKey(KeyBindings::Sound)));
    if (settings && sound->isMuted() == settings->getSettings().soundOn) {
        Settings chosen = settings->getSettings();
        chosen.soundOn = !sound->isMuted();
        settings->change(chosen);
    }
}

void Application::loadSettings() {
    if (options.headless) {
        return;
    }
    // A replay plays with the player's settings but keeps no change.
    const bool saving = options.replayFile.empty();
    settings = std::make_unique<SettingsKeeper>(SettingsFile(SettingsFile::defaultPath()), saving,
                                                std::cerr);
    if (options.volume) {
        settings->overrideVolume(*options.volume);
    }
    if (options.mute) {
        settings->overrideSoundOff();
    }
    if (options.fullscreen) {
        settings->overrideFullscreen();
    }
}

void Application::applySettings(const Settings& chosen) {
    input.setBindings(chosen.keys);
    if (sound) {
        sound->setVolume(chosen.volume);
        sound->setMuted(!chosen.soundOn);
    }
    if (window) {
        window->setScaling(chosen.scaling);
        if (window->isFullscreen() != chosen.fullscreen) {
            window->setFullscreen(chosen.fullscreen);
            repaintNeeded = true;
        }
    }
}

void Application::stopSound() {
    if (sound) {
        context->getSignals().removeListener(sound.get());
        game->setBattleListener(nullptr);
        sound.reset();
    }
}

void Application::openScreen(GameController& controller) {
    const int width = controller.getWidth();
    const int height = controller.getHeight();
    if (options.headless) {
        texture = openOffscreenPicture(controller);
        controller.setRenderTarget(texture.get());
    } else {
        window = std::make_unique<GameWindow>(
            static_cast<unsigned>(width), static_cast<unsigned>(height),
            sf::String(Localization::getInstance().get("main.window.title")),
            context->get().settings.getSettings().fullscreen);
        window->setScaling(context->get().settings.getSettings().scaling);
        controller.setRenderTarget(&window->getCanvas());
    }
    auto caveCrawl = std::make_unique<CaveCrawlGame>(context->get());
    game = caveCrawl.get();
    controller.setGame(std::move(caveCrawl));
    controller.setQuitHandler([this] {
        quitRequested = true;
        if (window) {
            window->close();
        }
    });
    auto mainMenu =
        std::make_unique<SceneManagerMainMenu>(controller.getRenderTarget(), width, height);
    mainMenu->setSavedRuns({[keeper = saves] { return keeper->exists(); },
                            [keeper = saves] { return keeper->load(); },
                            [keeper = saves] { keeper->abandon(); },
                            [keeper = saves] { return keeper->describeNotKeeping(); }});
    if (options.continueRun) {
        if (saves->exists()) {
            mainMenu->continueGame();
        } else {
            std::cerr << "No kept run to continue";
            std::cerr << (saves->getPath().empty() ? "" : " in " + saves->getPath().string())
                      << "; the main menu starts a new one" << std::endl;
        }
    }
    controller.pushScene(std::move(mainMenu));
}

int Application::prepareInput() {
    if (!options.replayFile.empty()) {
        try {
            input.loadReplay(options.replayFile);
        } catch (const GenericException& error) {
            std::cerr << error.what() << std::endl;
            return 2;
        }
    }
    seed = chooseSeed();
    openKeepers();
    if (!options.screenshotFolder.empty()) {
        try {
            screenshots = std::make_unique<ScreenshotTaker>(options.screenshotFolder);
        } catch (const GenericException& error) {
            std::cerr << error.what() << std::endl;
            return 1;
        }
    }
    if (!options.recordFile.empty()) {
        recordPath = fromStartingFolder(options.recordFile);
        if (recordPath.empty()) {
            std::cerr << options.recordFile << ": cannot write the recording" << std::endl;
            return 1;
        }
        // Now, before the window opens, rather than once the game is under way.
        if (const std::string refusal = RecordingFile::findRefusal(recordPath); !refusal.empty()) {
            std::cerr << refusal << std::endl;
            return 1;
        }
    }
    return 0;
}

void Application::openKeepers() {
    std::filesystem::path savePath = options.savePath();
    std::filesystem::path recordsPath = options.recordsPath();
    makeFolders(savePath, recordsPath);
    saves = std::make_shared<RunSaveKeeper>(savePath, RunSaveKeeper::thisVersion(), std::cerr);
    // The game that holds the save keeps the records too: one life, one record.
    records = std::make_shared<RecordsKeeper>(recordsPath, std::cerr, !saves->isHeldElsewhere());
}

std::uint32_t Application::chooseSeed() const {
    if (input.isReplaying()) {
        return input.getReplaySeed();
    }
    if (options.seed) {
        return *options.seed;
    }
    // Kept within what --seed takes, so that the printed seed can always be played again.
    return static_cast<std::uint32_t>(std::time(nullptr)) & Options::maxSeed;
}

int Application::finishRun(GameController& controller) {
    int status = 0;
    if (!input.finishRecording()) {
        std::cerr << options.recordFile << ": could not write the whole recording; what was "
                  << "written is in " << RecordingFile::partialPathFor(options.recordFile).string()
                  << std::endl;
        status = 1;
    }
    if (input.isReplaying()) {
        std::cout << RunSummary::describe(controller, input.getFramesPlayed()) << std::endl;
    }
    if (input.isReplaying() && input.getReplay()->isCut()) {
        std::cerr << ReplayReader::describeCut(options.replayFile, *input.getReplay(),
                                               input.getFramesPlayed())
                  << std::endl;
        status = 1;
    }
    const int screenshotStatus = reportScreenshots();
    return status != 0 ? status : screenshotStatus;
}

void Application::startScreenshots(GameController& controller) {
    if (screenshots) {
        controller.setFrameDrawnCallback(
            [this, &controller] { screenshots->look(controller.getActiveScene(), *texture); });
    }
}

int Application::reportScreenshots() const {
    if (!screenshots) {
        return 0;
    }
    for (const std::string& failure : screenshots->getWriteFailures()) {
        std::cerr << failure << std::endl;
    }
    const std::vector<std::string> notShown = screenshots->getScreensNotShown();
    if (!notShown.empty()) {
        std::string names;
        for (const std::string& name : notShown) {
            names += (names.empty() ? "" : ", ") + name;
        }
        std::cerr << "No screenshot of " << names << ": the replay never showed "
                  << (notShown.size() == 1 ? "it" : "them") << std::endl;
    }
    return notShown.empty() && screenshots->getWriteFailures().empty() ? 0 : 1;
}
