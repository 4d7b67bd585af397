#pragma once

#include "rules/Battle.h"
#include "scenes/SceneManager.h"

#include <memory>
#include <vector>

class Entity;

// A fight between the party's formation and a group of enemies. For now it
// only holds the enemies; the turns, menus and figures are still to come.
class SceneManagerBattle : public SceneManager, public Battle {
public:
    SceneManagerBattle(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerBattle();

    // Enemies keep the order in which they were added.
    void addEnemy(std::unique_ptr<Entity> enemy);
    std::vector<Entity*> getEnemies() const override;
    void addAnimation(Animation* animation) override;
    // Ends the current fighter's turn; the turn bookkeeping comes with the turns.
    void finishTurn() override;

protected:
    void onUpdate() override;

private:
    std::vector<std::unique_ptr<Entity>> enemies;
};
