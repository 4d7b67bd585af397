#pragma once

#include <memory>
#include <string>
#include <vector>

class Entity;
class Scene;

// Makes the scenes that the controller and the layers below the scenes add on
// their own. Core knows no scene; the game installs the real factory.
class SceneFactory {
public:
    virtual ~SceneFactory();

    // A battle that takes over the enemies, in order.
    virtual std::unique_ptr<Scene> createBattle(const std::vector<Entity*>& enemies) = 0;
    virtual std::unique_ptr<Scene> createGameOver();
    // The picture of a won run; none by default.
    virtual std::unique_ptr<Scene> createVictory();
    // The summary of the run that just ended, shown once its picture closes;
    // none when no run ended (or by default).
    virtual std::unique_ptr<Scene> createRunSummary();
    // Dungeon level dungeonLevel, of mapWidth by mapHeight cells generated
    // from the seed.
    virtual std::unique_ptr<Scene> createDungeonLevel(int mapWidth, int mapHeight, int seed,
                                                      int dungeonLevel) = 0;
    // One line of text over the scene below, until Confirm or Cancel.
    virtual std::unique_ptr<Scene> createMessage(const std::string& text) = 0;
};
