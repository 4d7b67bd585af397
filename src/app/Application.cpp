#include "app/Application.h"

#include "app/CaveCrawlGame.h"
#include "app/DataFolder.h"
#include "app/DisplayCheck.h"
#include "app/OffscreenMainMenu.h"
#include "app/RunSummary.h"
#include "core/GameController.h"
#include "core/GenericException.h"
#include "core/InvalidArgumentException.h"
#include "core/LeakCheckPause.h"
#include "core/Localization.h"
#include "core/OffscreenDrawing.h"
#include "scenes/SceneManagerMainMenu.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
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

// Ctrl+C or a terminate request ends the run like the window's close button,
// so that a recording is finished properly. A second request ends the
// process at once.
void requestStop(int signalNumber) {
    stopRequested = 1;
    std::signal(signalNumber, SIG_DFL);
}

void handleStopRequests() {
    stopRequested = 0;
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
}

// The window may show a stale or damaged picture after these.
bool needsRepaint(const sf::Event& event) {
    return event.type == sf::Event::Resized || event.type == sf::Event::GainedFocus ||
           event.type == sf::Event::LostFocus || event.type == sf::Event::MouseEntered;
}

std::unique_ptr<sf::RenderWindow> openWindow(GameController& controller) {
    const int width = controller.getWidth();
    const int height = controller.getHeight();
    const sf::String title(Localization::getInstance().get("main.window.title"));
    const LeakCheckPause graphicsStartup;
    auto window = std::make_unique<sf::RenderWindow>(
        sf::VideoMode(static_cast<unsigned>(width), static_cast<unsigned>(height), 32), title,
        sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close);
    window->setView(
        sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height))));
    window->setVerticalSyncEnabled(true);
    return window;
}

// The game moves into its data folder before it plays, so a relative name
// must be settled against the folder the player started it in. Empty when
// that folder cannot be known.
std::filesystem::path fromStartingFolder(const std::string& name) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    return error ? std::filesystem::path() : path.lexically_normal();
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
    : options(std::move(options)), seed(0), quitRequested(false) {}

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
        // Once the game can start, so that a failed start leaves no stub behind.
        if (!recordPath.empty()) {
            input.startRecording(recordPath.string(), seed);
        }
        openScreen(*controller);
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
    startSound(*controller);
    input.install(*controller);
    startScreenshots(*controller);
    handleStopRequests();
    const int status = window ? runFrameLoop(*window) : runOffscreen(*texture);
    controller->setFrameDrawnCallback(nullptr);
    stopSound(*controller);
    input.uninstall(*controller);
    const int finishStatus = finishRun(*controller);
    return status != 0 ? status : finishStatus;
}

int Application::runFrameLoop(sf::RenderWindow& window) {
    GameController& controller = GameController::getInstance();
    sf::Clock frameClock;
    try {
        while (window.isOpen() && input.hasFramesLeft()) {
            handleEvents(window);
            controller.tick();
            updateSound(controller);
            input.forgetPresses();
            if (controller.wasFrameDrawn()) {
                window.display();
                paceDrawnFrame(window, frameClock.getElapsedTime());
            } else {
                waitOutSkippedFrame(frameClock.getElapsedTime());
            }
            frameClock.restart();
        }
    } catch (const GenericException& error) {
        std::cout << error.what() << std::endl;
    }
    return 0;
}

void Application::paceDrawnFrame(sf::RenderWindow& window, sf::Time frameTime) {
    if (pacer.addFrame(frameTime)) {
        // Vertical sync is not honoured here; the two must not be mixed.
        window.setVerticalSyncEnabled(false);
        window.setFramerateLimit(static_cast<unsigned>(pacer.getFrameLimit()));
    }
}

void Application::waitOutSkippedFrame(sf::Time frameTime) const {
    // Nothing shown, so neither vertical sync nor the frame limit waits: the
    // loop keeps the pace of a drawn frame itself.
    const int framesPerSecond = pacer.isLimiting() && pacer.getFrameLimit() > 0
                                    ? pacer.getFrameLimit()
                                    : FramePacer::DefaultFrameLimit;
    sf::sleep(sf::seconds(1.f / static_cast<float>(framesPerSecond)) - frameTime);
}

void Application::handleEvents(sf::RenderWindow& window) {
    bool closeRequested = stopRequested != 0;
    sf::Event event;
    while (window.pollEvent(event)) {
        closeRequested = closeRequested || event.type == sf::Event::Closed;
        if (event.type == sf::Event::KeyPressed) {
            input.notePress(event.key.code);
        }
        if (needsRepaint(event)) {
            GameController::getInstance().requestRedraw();
        }
    }
    if (closeRequested) {
        window.close();
        // Whatever happens while the game shuts down, the run so far is kept.
        input.flush();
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

void Application::startSound(GameController& controller) {
    // Off-screen runs are for tests and pictures: they make no sound.
    if (options.headless) {
        return;
    }
    sound = std::make_unique<SoundLayer>("sound", options.volume, options.mute, std::cerr);
    controller.addSignalListener(sound.get());
    game->setBattleListener(sound.get());
}

void Application::updateSound(GameController& controller) {
    if (sound) {
        sound->update(controller.getFrameTime(), controller.getActiveScene(),
                      controller.isKeyPressed(sf::Keyboard::M));
    }
}

void Application::stopSound(GameController& controller) {
    if (sound) {
        controller.removeSignalListener(sound.get());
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
        window = openWindow(controller);
        controller.setRenderTarget(window.get());
    }
    auto caveCrawl = std::make_unique<CaveCrawlGame>();
    game = caveCrawl.get();
    controller.setGame(std::move(caveCrawl));
    if (options.headless) {
        controller.pushScene(std::make_unique<OffscreenMainMenu>(texture.get(), width, height,
                                                                 [this] { quitRequested = true; }));
    } else {
        controller.pushScene(std::make_unique<SceneManagerMainMenu>(window.get(), width, height));
    }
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
    }
    return 0;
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
        std::cerr << options.recordFile << ": could not write the whole recording" << std::endl;
        status = 1;
    }
    if (input.isReplaying()) {
        std::cout << RunSummary::describe(controller, input.getFramesPlayed()) << std::endl;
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
