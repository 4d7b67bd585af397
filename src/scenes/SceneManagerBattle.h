#pragma once

#include "scenes/SceneManager.h"

#include <vector>

class Entity;

// A fight between the party's formation and a group of enemies. For now it
// only holds the enemies; the turns, menus and figures are still to come.
class SceneManagerBattle : public SceneManager {
public:
    SceneManagerBattle(sf::RenderTarget* target, int width, int height);
    // Deletes the enemies.
    virtual ~SceneManagerBattle();

    // Takes ownership; enemies keep the order in which they were added.
    void addEnemy(Entity* enemy);
    const std::vector<Entity*>& getEnemies() const;
    // Ends the current fighter's turn; the turn bookkeeping comes with the turns.
    void finishTurn();

    // Whom group skills and the battle AI can reach: the enemies of the battle
    // on top of the scene stack, then the party's formation. A part that does
    // not exist (no battle on top, no party) adds nobody.
    static std::vector<Entity*> getActiveParticipants();

protected:
    void onUpdate() override;

private:
    // Owned.
    std::vector<Entity*> enemies;
};
