#pragma once

#include "core/FrameClock.h"
#include "core/GameSignal.h"
#include "core/KeyAction.h"
#include "core/KeyLatch.h"
#include "core/KeySource.h"
#include "core/SceneStack.h"
#include "core/SfmlFrameClock.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Time.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

struct Context;
class DungeonConfiguration;
class Entity;
class FrameObserver;
class Game;
class Party;
class Scene;
class SceneFactory;

// The application's controller, the one object that every part of the game
// reaches: the frame time, the key latch, the scene stack with the dungeon
// levels, the run's dungeon configuration and, through the installed game,
// the party and the scenes that the controller starts on its own.
class GameController {
public:
    // Created on the first call (which also loads the configuration's font); never destroyed.
    static GameController& getInstance();

    virtual ~GameController();

    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // Installs the game; the controller owns it.
    void setGame(std::unique_ptr<Game> newGame);
    // Throws InvalidFunctionException while no game is installed.
    Game& getGame();
    SceneFactory& getSceneFactory();

    // Null while no game is installed or before the first run.
    Party* getParty();
    // Takes ownership, deleting the previous party.
    void setParty(Party* newParty);
    // Takes ownership, deleting the previous configuration.
    void setDungeonConfiguration(DungeonConfiguration* configuration);
    DungeonConfiguration* getDungeonConfiguration();
    sf::RenderTarget* getRenderTarget();
    void setRenderTarget(sf::RenderTarget* target);
    int getWidth() const;
    int getHeight() const;
    // The time between the starts of the previous and the current tick, in seconds.
    float getFrameTime() const;
    // The minimal-standard engine behind the attribute gains of a level-up.
    std::minstd_rand0& getRandomEngine();
    // Makes the rest of the run follow from the seed: re-seeds the
    // process-wide sequence (Random) and the level-up engine, and makes the
    // seed bases of the following new games derive from it.
    void seedRun(std::uint32_t seed);
    // The seed base of a new game's dungeon. Before a run seed is given, the
    // calendar time in seconds; after it, the run seed for the first game and
    // a thousand more for each later one, so that the levels of successive
    // games never share a seed.
    int nextSeedBase();
    // The top of the scene stack; null only while the stack is empty.
    Scene* getActiveScene();
    int getSceneCount() const;
    int getDungeonLevel() const;

    KeyLatch& getKeyLatch();
    // True once per key press (see KeyLatch).
    bool isActionTriggered(KeyAction action);
    // The held state of a key, from the key source.
    bool isKeyPressed(sf::Keyboard::Key key) const;
    // Null leaves no key held. The source is not owned.
    void setKeySource(KeySource* source);
    // Null restores SFML's clock. The clock is not owned.
    void setFrameClock(FrameClock* clock);
    FrameClock* getFrameClock() const;
    KeySource* getKeySource() const;

    // Ends the game after this frame: runs the quit handler if one is set,
    // else closes the render target when it is a window.
    void quitGame();
    // An empty function removes it.
    void setQuitHandler(std::function<void()> handler);

    // What the scenes reach beyond the stack: each scene pushed from now on
    // gets it, and the scenes on the stack get it at once. The controller
    // announces its own signals through it. Not owned; null for none.
    void setContext(const Context* context);

    // Whether a game is installed.
    bool hasGame() const;
    // What every scene on the stack and every kept level holds of the run,
    // from the bottom up (see Scene::describeState).
    std::string describeScenes() const;

    // Observers follow every frame, in the order they were added; they are
    // not owned, and one added twice follows each frame once.
    void addFrameObserver(FrameObserver* observer);
    void removeFrameObserver(FrameObserver* observer);
    // While not presenting (it is, unless told otherwise), frames are played
    // unseen and unheard: nothing is drawn, the frame-drawn callback is not
    // called and the context's signals are muted.
    void setPresenting(bool presenting);
    bool isPresenting() const;

    // Makes the scene the active one.
    void pushScene(std::unique_ptr<Scene> scene);
    // One frame: frame time, latch release, update, draw, pop, unwinding
    // requests; the frame observers follow it. The draw is left out while the picture would not
    // change, except for a heartbeat (see setRedrawAlways).
    void tick();
    // Whether the last tick drew a frame; only then is there one to show.
    bool wasFrameDrawn() const;
    // Draws the scenes as they stand, as a tick does when it draws.
    void drawFrame();
    // Drawing every frame (true) or only frames that changed (false, the
    // default), and then at least one every heartbeat, in case the window
    // needs repainting.
    void setRedrawAlways(bool always);
    // Whether the heartbeat draws (the default): not needed where the window
    // tells when its picture must be shown again.
    void setHeartbeat(bool beating);
    // The next tick draws, whatever changed: for window events such as a
    // resize or a regained focus.
    void requestRedraw();
    // Called in every tick once the frame is drawn (or, when nothing changed,
    // left as the target holds it), before a finished scene leaves: the
    // active scene it sees is the one the frame shows on top.
    // An empty function removes it.
    void setFrameDrawnCallback(std::function<void()> callback);

    // Pushes a battle against the enemies, which it takes over in order.
    void startBattle(const std::vector<Entity*>& enemies);
    // After a battle ends: refreshes the party and asks for the game over
    // when nobody of the formation lives. The game over follows once the
    // battle is popped.
    void checkPartyDefeated();

    // Unwinds to the main menu at the end of the current tick.
    void requestMainMenu();
    void returnToMainMenu();
    void showGameOver();
    void ascendLevel();
    void descendLevel();
    // The party leaves the caves and wins the run: at the end of the frame
    // the victory picture replaces the run's scenes.
    void leaveCaves();
    // Whether stairs from the current level lead anywhere: up from any level
    // below the first; down while a deeper level was left or can be made.
    bool canTakeStairs(bool down) const;

private:
    GameController();

    // A tick before the observers hear that it ended.
    void step();
    // Through the context's signals, when there is a context.
    void announce(GameSignal signal);

    sf::RenderTarget* renderTarget;
    int width;
    int height;
    sf::Time frameTime;
    SfmlFrameClock sfmlClock;
    FrameClock* clock;
    KeyLatch keyLatch;
    std::minstd_rand0 randomEngine;
    std::optional<std::uint32_t> runSeed;
    std::uint32_t gamesSeeded;
    std::unique_ptr<DungeonConfiguration> dungeonConfiguration;
    std::unique_ptr<Game> game;
    std::function<void()> frameDrawn;
    std::function<void()> quitHandler;
    bool redrawAlways;
    bool redrawRequested;
    bool heartbeat;
    bool drewFrame;
    // Frame time summed since the last drawn frame.
    float sinceDrawn;
    std::vector<FrameObserver*> frameObservers;
    bool presenting = true;
    const Context* context = nullptr;
    // Last: its scenes go before everything they may refer to.
    SceneStack scenes;
};
