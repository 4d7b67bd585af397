#pragma once

#include "rules/Battle.h"
#include "rules/BattleEnums.h"
#include "scenes/SceneManager.h"

#include <SFML/System/Vector2.hpp>

#include <functional>
#include <memory>
#include <vector>

class DrawableNode;
class Entity;
class EntityNode;
class Party;
class PartyMember;
class Skill;

// A turn-based fight between the party's battle formation and a group of
// enemies. Whoever's action timer runs out first acts: an enemy through its
// AI, a party member through the command menu, the skill menu and target
// selection with the arrow keys. The next turn waits for the running
// animations. The battle ends when one side has nobody left standing: a
// victory rewards the formation, a defeat asks the controller for the game
// over.
class SceneManagerBattle : public SceneManager, public Battle {
public:
    // What a chosen command does once its target is known.
    using Action = std::function<void(BattleEnums::Target, Entity*)>;

    // Reads the controller's party now: its formation fights this battle.
    SceneManagerBattle(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerBattle();

    // Enemies keep the order in which they were added.
    void addEnemy(std::unique_ptr<Entity> enemy);
    std::vector<Entity*> getEnemies() const override;
    void addAnimation(Animation* animation) override;
    // Ends the current fighter's turn and closes the menus.
    void finishTurn() override;

    // Whether the fighter's figure shows the target marker.
    bool isTargeted(Entity* entity) const;
    // Once true it stays true; the rewards or the game over happen once.
    bool isFinished() override;

    Entity* getCurrentEntity() const;
    bool isSelectingTarget() const;
    Entity* getSelectedTarget() const;

protected:
    void onUpdate() override;

private:
    const std::vector<PartyMember*>& getFormation() const;
    bool isInFormation(const Entity* entity) const;
    // The formation's members in order, then the enemies.
    std::vector<Entity*> getFighters() const;
    bool isAnyEnemyAlive() const;
    bool isAnyMemberAlive() const;

    void addFighterNode(Entity* entity);
    // Members who joined the formation after the battle began get a figure too.
    void addMissingMemberFigures();
    std::unique_ptr<DrawableNode> createMarker(Entity* entity) const;

    void nextTurn();
    void showCommandMenu();
    void chooseAttack(Entity* user);
    void openSkillMenu(Entity* user);
    void chooseSkill(Entity* user, Skill* skill);

    void startTargetSelection(Action action, BattleEnums::Target kind, Entity* user);
    void preselectTarget(Entity* user);
    void updateTargetSelection();
    // The fighters the cursor walks for the current kind; empty for group kinds.
    std::vector<Entity*> getCursorList() const;
    void moveCursor(bool forward);
    void endTargetSelection();

    void grantVictoryRewards();
    void forgetPartyFigures();

    Node* fightersLayer;
    std::vector<EntityNode*> figures;
    Entity* currentEntity;
    bool turnDone;
    bool ended;
    float healthRecovery;
    float manaRecovery;
    Party* party;
    std::vector<std::unique_ptr<Entity>> enemies;
    Action pendingAction;
    Entity* selectedTarget;
    BattleEnums::Target targetKind;
    unsigned int selectionIndex;
    std::vector<sf::Vector2f> teamAnchors;
    std::vector<sf::Vector2f> teamSteps;
};
