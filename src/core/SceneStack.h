#pragma once

#include "core/GameSignal.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Context;
class DungeonConfiguration;
class Scene;
class SceneFactory;

// The stack of scenes (the last one is the active scene) and the dungeon
// levels the party left by going up. It is the one place where scenes come
// and go: pushes take effect at once, a finished top scene goes after the
// frame has been drawn, and the game-over and back-to-menu requests are
// served at the end of the frame.
//
// While the party is on dungeon level n >= 1, the scenes of levels 1..n lie in
// order directly above the bottom scene (battles, menus and messages may lie
// above them); the kept levels hold n+1, n+2, ... with level n+1 last.
class SceneStack {
public:
    SceneStack();
    virtual ~SceneStack();

    SceneStack(const SceneStack&) = delete;
    SceneStack& operator=(const SceneStack&) = delete;

    // Grows whenever a scene comes, goes or moves: the scene on top may be
    // another one.
    std::uint64_t getChangeCount() const;

    // Makes the game-over scene. Not owned.
    void setFactory(SceneFactory* factory);
    // Handed to every scene pushed from now on, and at once to those on the
    // stack and the kept levels (null too, so that none keeps one that went).
    // Not owned.
    void setContext(const Context* context);

    void push(std::unique_ptr<Scene> scene);
    // Null only while the stack is empty.
    Scene* getActive() const;
    int getSize() const;
    int getDungeonLevel() const;

    // From the top down to the first scene that pauses the scenes below it.
    void update();
    // Clears the target and draws from the lowest visible scene up.
    void draw(sf::RenderTarget* target);
    // Whether the next draw would differ from the last: the stack changed,
    // or a scene that would be drawn looks different.
    bool hasVisibleChanges() const;
    // Pops the top scene if it is finished (then serves a game over), serves
    // a won run, then a request to go back to the main menu. The signal of
    // the picture that came up, if one did.
    std::optional<GameSignal> endFrame();

    void setGameOver(bool defeated);
    // Whether a defeat waits for its game-over picture.
    bool isGameOverRequested() const;
    void requestMainMenu();
    // Deletes every scene above the bottom one and every kept level, and
    // forgets a game over, victory or return asked for; back to level 0.
    void returnToMainMenu();
    // After a defeat: unwinds to the main menu and shows the game-over scene,
    // with the ended run's summary under it when the factory makes one. True
    // when the picture came.
    bool showGameOver();
    // The party left the caves: at the end of the frame, the victory picture
    // (over the run's summary) replaces every scene above the main menu.
    void requestVictory();
    // Up one level, keeping the level left for a later return; nothing on level 1.
    void ascend();
    // Down one level: resumes a level left earlier, or creates the next one
    // while the configuration has one.
    void descend(const DungeonConfiguration* configuration);
    // What every scene on the stack and every kept level holds of the run,
    // from the bottom up (see Scene::describeState).
    std::string describeState() const;
    // Whether ascend() and descend() would change the level.
    bool canAscend() const;
    bool canDescend(const DungeonConfiguration* configuration) const;

private:
    // The index of the lowest scene a frame shows.
    std::size_t firstVisible() const;
    void noteChange();
    // Unwinds to the main menu and pushes the ending's picture over the run's
    // summary. True when the picture came.
    bool showEnding(std::unique_ptr<Scene> picture);

    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::unique_ptr<Scene>> levelsBelow;
    int dungeonLevel;
    bool gameOver;
    bool victoryRequested = false;
    bool backToMenuRequested;
    // A scene came, went or moved since the last draw.
    bool stackChanged;
    std::uint64_t changeCount = 0;
    SceneFactory* factory;
    const Context* context = nullptr;
};
