/*
 * Plays the game frame by frame and is the one place through which scenes, tools and observers
 * reach the installed game, the scene stack, the key latch and the random state. A tick runs one
 * step (measure the time, update the scenes, perhaps draw, end the frame) and then tells the
 * observers it is over. Calls about scenes are mostly handed to the stack, with signals added
 * where a listener should hear of them. The render target, context and observers are borrowed
 * pointers, so each must stay alive while it is installed.
 */
#include "core/GameController.h"

#include "core/Context.h"
#include "core/DungeonConfiguration.h"
#include "core/FrameObserver.h"
#include "core/Game.h"
#include "core/GameSignals.h"
#include "core/InvalidFunctionException.h"
#include "core/Random.h"
#include "core/Scene.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <algorithm>
#include <ctime>
#include <utility>

namespace {

// Seconds between frames drawn while nothing changes: a window the system
// asks to repaint (uncovered, say) shows the right picture soon after.
const float redrawHeartbeat = 0.5f;

} // namespace

GameController& GameController::getInstance() {
    // Allocated once and not deleted, so its destructor does not run among the other statics' at
    // exit.
    static GameController* instance = new GameController();
    return *instance;
}

// A redraw is requested from the start, so the first presented frame is drawn whether or not a
// scene reports a change.
GameController::GameController()
    : renderTarget(nullptr), width(640), height(480), clock(&sfmlClock),
      // seed() maps a state of 0 (mod 2147483647) to 1, as the generator needs.
      randomEngine(static_cast<std::uint32_t>(std::time(nullptr))), gamesSeeded(0),
      redrawAlways(false), redrawRequested(true), heartbeat(true), drewFrame(false),
      sinceDrawn(0.f) {}

GameController::~GameController() = default;

void GameController::setGame(std::unique_ptr<Game> newGame) {
    game = std::move(newGame);
    // The stack keeps a pointer of its own to the factory, so it must be renewed whenever the game
    // is replaced.
    scenes.setFactory(game.get());
}

Game& GameController::getGame() {
    if (!game) {
        throw InvalidFunctionException("No game is installed in the controller");
    }
    return *game;
}

SceneFactory& GameController::getSceneFactory() {
    return getGame();
}

// Having no game gives null here, while setParty throws in that case.
Party* GameController::getParty() {
    return game ? game->getParty() : nullptr;
}

void GameController::setParty(Party* newParty) {
    getGame().setParty(newParty);
}

// Takes ownership and deletes the configuration before it, so pointers got earlier from
// getDungeonConfiguration no longer hold.
void GameController::setDungeonConfiguration(DungeonConfiguration* configuration) {
    dungeonConfiguration.reset(configuration);
}

DungeonConfiguration* GameController::getDungeonConfiguration() {
    return dungeonConfiguration.get();
}

sf::RenderTarget* GameController::getRenderTarget() {
    return renderTarget;
}

void GameController::setRenderTarget(sf::RenderTarget* target) {
    renderTarget = target;
}

int GameController::getWidth() const {
    return width;
}

int GameController::getHeight() const {
    return height;
}

float GameController::getFrameTime() const {
    return frameTime.asSeconds();
}

std::minstd_rand0& GameController::getRandomEngine() {
    return randomEngine;
}

// Restarts both generators and the count of games together: if one were left out, the same seed
// would not replay the same run.
void GameController::seedRun(std::uint32_t seed) {
    Random::seed(seed);
    randomEngine.seed(seed);
    runSeed = seed;
    gamesSeeded = 0;
}

int GameController::nextSeedBase() {
    if (!runSeed) {
        return static_cast<int>(std::time(nullptr));
    }
    // With a run seed of 42 the games get the bases 42, 1042, 2042 and so on. A level's seed is
    // its number plus the base, so games next to each other share no level seeds while they have
    // at most 1000 levels.
    const std::uint32_t gameStride = 1000u;
    // Wraps like the 32-bit sum it is; the level seeds wrap the same way.
    return static_cast<int>(*runSeed + gameStride * gamesSeeded++);
}

Scene* GameController::getActiveScene() {
    return scenes.getActive();
}

int GameController::getSceneCount() const {
    return scenes.getSize();
}

int GameController::getDungeonLevel() const {
    return scenes.getDungeonLevel();
}

KeyLatch& GameController::getKeyLatch() {
    return keyLatch;
}

bool GameController::isActionTriggered(KeyAction action) {
    return keyLatch.isActionTriggered(action);
}

bool GameController::isKeyPressed(sf::Keyboard::Key key) const {
    return keyLatch.isKeyPressed(key);
}

void GameController::setKeySource(KeySource* source) {
    keyLatch.setKeySource(source);
}

void GameController::setFrameClock(FrameClock* frameClock) {
    // Null brings back the controller's own clock, so the pointer is never null and step can use
    // it unchecked.
    clock = frameClock != nullptr ? frameClock : &sfmlClock;
}

FrameClock* GameController::getFrameClock() const {
    return clock;
}

KeySource* GameController::getKeySource() const {
    return keyLatch.getKeySource();
}

void GameController::quitGame() {
    if (quitHandler) {
        quitHandler();
        return;
    }
    // Any other target, or none, makes the cast null, and without a handler the request then does
    // nothing.
    if (auto* window = dynamic_cast<sf::RenderWindow*>(renderTarget)) {
        window->close();
    }
}

void GameController::setQuitHandler(std::function<void()> handler) {
    quitHandler = std::move(handler);
}

void GameController::pushScene(std::unique_ptr<Scene> scene) {
    scenes.push(std::move(scene));
}

void GameController::tick() {
    // The step is complete, key latching included, before frameEnded goes out; this is what lets
    // an observer play further frames from there.
    step();
    // A copy: an observer may stop observing as it hears.
    for (FrameObserver* observer : std::vector<FrameObserver*>(frameObservers)) {
        observer->frameEnded();
    }
}

void GameController::step() {
    frameTime = clock->restart();
    for (FrameObserver* observer : std::vector<FrameObserver*>(frameObservers)) {
        observer->frameBegun(frameTime);
    }
    keyLatch.release();
    // Counted before the update, so that a change made by a scene, by the end of the frame or by
    // an observer is noticed below.
    const std::uint64_t changesBefore = scenes.getChangeCount();
    scenes.update();
    sinceDrawn += getFrameTime();
    // In steps of 0.1 seconds, an unchanged picture is drawn again after about five frames. Time
    // also adds up while nothing is presented, so after half a second hidden the heartbeat draws
    // the first frame shown.
    drewFrame =
        presenting && (redrawAlways || redrawRequested ||
                       (heartbeat && sinceDrawn >= redrawHeartbeat) || scenes.hasVisibleChanges());
    if (drewFrame) {
        drawFrame();
    }
    // Called for every presented frame, even one that drew nothing; wasFrameDrawn tells the two
    // apart.
    if (frameDrawn && presenting) {
        frameDrawn();
    }
    // The battle asks for the game over only as it is asked whether it
    // finished, inside endFrame: whether the picture came is known after it.
    if (const std::optional<GameSignal> shown = scenes.endFrame()) {
        announce(*shown);
    }
    // Comes before the check for changes, so that a screen opened by an observer has its held keys
    // latched too.
    for (FrameObserver* observer : std::vector<FrameObserver*>(frameObservers)) {
        observer->frameEnding();
    }
    if (scenes.getChangeCount() != changesBefore) {
        // A screen that just opened, or came back, acts on no key held from
        // before it: each must be let go and pressed anew.
        keyLatch.latchHeld();
    }
}

void GameController::setContext(const Context* installed) {
    // The context that leaves gets its signals back unmuted, since the muting belongs to this
    // controller's presenting state, which the new context then takes on. The old context must
    // therefore still be alive here.
    if (context != nullptr) {
        context->signals.setMuted(false);
    }
    context = installed;
    if (context != nullptr) {
        context->signals.setMuted(!presenting);
    }
    scenes.setContext(installed);
}

bool GameController::hasGame() const {
    return game != nullptr;
}

std::string GameController::describeScenes() const {
    return scenes.describeState();
}

void GameController::addFrameObserver(FrameObserver* observer) {
    // An observer added twice is kept once, so it hears each hook a single time and one removal is
    // enough.
    if (std::find(frameObservers.begin(), frameObservers.end(), observer) == frameObservers.end()) {
        frameObservers.push_back(observer);
    }
}

void GameController::removeFrameObserver(FrameObserver* observer) {
    frameObservers.erase(std::remove(frameObservers.begin(), frameObservers.end(), observer),
                         frameObservers.end());
}

void GameController::setPresenting(bool shown) {
    presenting = shown;
    if (context != nullptr) {
        // Sound follows the picture: signals are muted while frames are played without being
        // shown.
        context->signals.setMuted(!presenting);
    }
}

bool GameController::isPresenting() const {
    return presenting;
}

bool GameController::wasFrameDrawn() const {
    return drewFrame;
}

void GameController::drawFrame() {
    scenes.draw(renderTarget);
    // Cleared only by an actual drawing, so a request made while nothing is presented waits for
    // the first frame that is.
    redrawRequested = false;
    sinceDrawn = 0.f;
}

void GameController::setRedrawAlways(bool always) {
    redrawAlways = always;
}

void GameController::setHeartbeat(bool beating) {
    heartbeat = beating;
}

void GameController::requestRedraw() {
    redrawRequested = true;
}

void GameController::setFrameDrawnCallback(std::function<void()> callback) {
    frameDrawn = std::move(callback);
}

void GameController::announce(GameSignal signal) {
    // Without a context there is nobody to tell, and the signal is dropped.
    if (context != nullptr) {
        context->signals.announce(signal);
    }
}

void GameController::startBattle(const std::vector<Entity*>& enemies) {
    // Without a game this throws, so neither a scene nor a signal comes of it.
    pushScene(getSceneFactory().createBattle(enemies));
    announce(GameSignal::BattleBegan);
}

void GameController::checkPartyDefeated() {
    // Having no game counts as defeated, as having no party does within the game.
    scenes.setGameOver(!game || game->isPartyDefeated());
}

void GameController::requestMainMenu() {
    scenes.requestMainMenu();
}

void GameController::returnToMainMenu() {
    scenes.returnToMainMenu();
}

void GameController::showGameOver() {
    // The signal depends on the stack's answer, so a refused game over stays unheard; one that
    // comes as a frame ends is announced by step instead.
    if (scenes.showGameOver()) {
        announce(GameSignal::GameOver);
    }
}

void GameController::ascendLevel() {
    scenes.ascend();
}

void GameController::descendLevel() {
    // The stack gets a plain pointer, null when no dungeon has been configured; canTakeStairs
    // passes the same one.
    scenes.descend(dungeonConfiguration.get());
}

void GameController::leaveCaves() {
    scenes.requestVictory();
}

bool GameController::canTakeStairs(bool down) const {
    return down ? scenes.canDescend(dungeonConfiguration.get()) : scenes.canAscend();
}
