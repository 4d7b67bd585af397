#pragma once

#include "core/FrameClock.h"
#include "core/KeyAction.h"
#include "core/KeySource.h"
#include "core/SfmlFrameClock.h"
#include "core/SfmlKeySource.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Time.hpp>

#include <memory>
#include <random>
#include <vector>

class DungeonConfiguration;
class Entity;
class Party;
class SceneManager;

// The application: owns the scene stack (top = active scene), the dungeon
// levels the party left by going up, the run's dungeon configuration, the
// party, the frame time, the key latch and the level-up random engine.
//
// While the party is on dungeon level n >= 1, the scenes of levels 1..n lie
// in order on the stack directly above the main menu (battles, menus and
// messages may lie above them); levelsBelow holds levels n+1, n+2, ... with
// level n+1 last.
class GameController {
public:
    // Created on the first call (which also loads the configuration's font); never destroyed.
    static GameController& getInstance();

    virtual ~GameController();

    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    Party* getParty();
    // Takes ownership, deleting the previous party.
    void setParty(Party* newParty);
    // Takes ownership, deleting the previous configuration.
    void setDungeonConfiguration(DungeonConfiguration* configuration);
    sf::RenderTarget* getRenderTarget();
    void setRenderTarget(sf::RenderTarget* target);
    int getWidth() const;
    int getHeight() const;
    // The time between the starts of the previous and the current tick, in seconds.
    float getFrameTime() const;
    // The minimal-standard engine behind the attribute gains of a level-up.
    std::minstd_rand0& getRandomEngine();
    // The top of the scene stack; null only while the stack is empty.
    SceneManager* getActiveScene();
    int getSceneCount() const;
    int getDungeonLevel() const;

    // True once per key press: the action fires when its key is down and it
    // has not fired since the key was last seen released at the start of a tick.
    bool isActionTriggered(KeyAction action);
    // The held state of a key, from the key source.
    bool isKeyPressed(sf::Keyboard::Key key) const;
    // Null restores SFML's keyboard. The source is not owned.
    void setKeySource(KeySource* source);
    // Null restores SFML's clock. The clock is not owned.
    void setFrameClock(FrameClock* clock);

    // Takes ownership of the scene and makes it the active one.
    void pushScene(SceneManager* scene);
    // One frame: frame time, latch release, update, draw, pop, unwinding requests.
    void tick();

    // Pushes a battle against the enemies, which it takes over in order.
    void startBattle(const std::vector<Entity*>& enemies);
    // After a battle ends: refreshes the party and asks for the game over
    // when nobody of the formation lives (an empty formation, or no party,
    // counts as defeated). The game over follows once the battle is popped.
    void checkPartyDefeated();

    // Unwinds to the main menu at the end of the current tick.
    void requestMainMenu();
    // Deletes every scene above the bottom one and every kept level; back to level 0.
    void returnToMainMenu();
    // After a defeat: unwinds to the main menu and shows the game-over scene.
    void showGameOver();

    // Up one level, keeping the level left for a later return; nothing on level 1.
    void ascendLevel();
    // Down one level: resumes a level left earlier, or creates the next one
    // while the dungeon configuration has one.
    void descendLevel();

private:
    GameController();

    void releaseLatches();
    void updateScenes();
    void drawScenes();
    void popFinishedScene();

    bool backToMenuRequested;
    bool gameOver;
    sf::RenderTarget* renderTarget;
    int width;
    int height;
    int dungeonLevel;
    sf::Time frameTime;
    SfmlFrameClock sfmlClock;
    FrameClock* clock;
    SfmlKeySource sfmlKeys;
    KeySource* keySource;
    std::vector<bool> keyLatch;
    std::vector<std::unique_ptr<SceneManager>> scenes;
    std::vector<std::unique_ptr<SceneManager>> levelsBelow;
    std::minstd_rand0 randomEngine;
    std::unique_ptr<DungeonConfiguration> dungeonConfiguration;
    std::unique_ptr<Party> party;
};
