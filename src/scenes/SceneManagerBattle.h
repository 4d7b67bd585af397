#pragma once

#include "core/FreshPress.h"
#include "rules/Battle.h"
#include "rules/BattleAnimations.h"
#include "rules/BattleEnums.h"
#include "rules/BattleListener.h"
#include "rules/BattleModel.h"
#include "scenes/SceneManager.h"

#include <SFML/System/Vector2.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DrawableNode;
class Entity;
class EntityNode;
class HealthBarNode;
class NoteBox;
class PartyMember;
class Skill;
class VictorySummary;

// The screen of a turn-based fight between the party's battle formation and
// a group of enemies. The fight itself is the BattleModel's: this scene
// drives it frame by frame, reads the keys for the command menu, the skill
// list and the target selection, and shows what the model tells it: a
// figure for every fighter, a fireball for every hit, a number rising over a
// fighter for every hit and heal, a marker over the fighter on turn, health
// bars over the enemies and, after a won battle, a summary of what it
// brought until Confirm is pressed anew. A greyed command or skill, when
// chosen, tells why it cannot be used, and the skill list tells what the
// highlighted skill does. The next turn waits for the
// fireballs only. A victory rewards the formation; a defeat asks the
// controller for the game over. As a Battle it passes everything on to its
// model, which is the running battle.
class SceneManagerBattle : public SceneManager,
                           public Battle,
                           public BattleListener,
                           public BattleAnimations {
public:
    // What a chosen command does once its target is known.
    using Action = BattleModel::Action;

    // Reads the controller's party now: its formation fights this battle.
    SceneManagerBattle(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerBattle();

    // Enemies keep the order in which they were added.
    void addEnemy(std::unique_ptr<Entity> enemy);
    std::vector<Entity*> getEnemies() const override;
    // Ends the current fighter's turn and closes the menus.
    void finishTurn() override;

    // Whether the fighter's figure shows the target marker.
    bool isTargeted(Entity* entity) const;
    // Once true it stays true; the rewards or the game over happen once.
    bool isFinished() override;

    Entity* getCurrentEntity() const;
    // The command menu of the party member on turn (hidden between turns).
    MenuNode* getCommandMenu();
    bool isSelectingTarget() const;
    Entity* getSelectedTarget() const;
    BattleModel& getModel();

    // The marker over the fighter on turn; hidden between fights.
    DrawableNode* getTurnMarker();
    // The enemy's health bar; null for anybody else.
    HealthBarNode* getHealthBar(const Entity* enemy) const;
    // How many hit and heal numbers are rising.
    std::size_t countNumbers() const;
    // Null unless the victory summary is showing.
    VictorySummary* getVictorySummary();
    // Why the greyed command under the cursor cannot be chosen; empty unless
    // it was chosen.
    const NoteBox& getCommandNote() const;

    // What the model tells: turned into markers, numbers and the summary.
    void onBattleEvent(const BattleEvent& event) override;
    // The model's animations, played in this scene.
    void play(int kind, Entity* target) override;
    void play(int kind, const std::vector<Entity*>& targets) override;

    // The rest of Battle, passed on to the model.
    std::vector<Entity*> getParticipants() const override;
    void showAnimation(int kind, Entity* target) override;
    void showAnimation(int kind, const std::vector<Entity*>& targets) override;
    int drawFromSource() override;
    void onFighterEvent(const BattleEvent& event) override;

protected:
    void onUpdate() override;

private:
    // The types of every enemy of the battle, for the run's story of a victory.
    std::vector<int> felledTypes() const;
    enum class SummaryState { NotShown, Open, Closed };

    const std::vector<PartyMember*>& getFormation() const;
    bool isInFormation(const Entity* entity) const;

    void addFighterNode(Entity* entity);
    // Members who joined the formation after the battle began get a figure too.
    void addMissingMemberFigures();
    std::unique_ptr<DrawableNode> createMarker(Entity* entity) const;
    EntityNode* findFigure(const Entity* entity) const;
    // The fighter's sprite where its figure stands, in the world.
    sf::FloatRect getFigureBounds(const Entity* entity) const;

    void nextTurn();
    void showCommandMenu();
    void closeCommandMenu();
    // The command menu's keys; a note on a greyed command goes once the cursor moves.
    void handleCommandInput();
    void clearCommandNote();
    void chooseAttack(Entity* user);
    void openSkillMenu(Entity* user);
    void chooseSkill(Entity* user, Skill* skill);
    void updateTargetSelection();

    void markTurn(const Entity* fighter);
    void showNumber(const Entity* fighter, const std::string& text, const sf::Color& colour);
    void showHit(const BattleEvents::Hit& hit);

    void openVictorySummary();
    std::vector<std::string> describeRewards() const;
    std::string nameOf(const Entity* member) const;
    void updateVictorySummary();
    void forgetPartyFigures();

    std::unique_ptr<BattleModel> model;
    Node* fightersLayer;
    // Over the fighters, under the animations: the turn marker and health bars.
    Node* markersLayer;
    DrawableNode* turnMarker;
    // Why the greyed command under the cursor cannot be chosen; empty, and
    // so not drawn, until it is chosen.
    NoteBox* commandNote = nullptr;
    std::vector<EntityNode*> figures;
    std::vector<std::pair<const Entity*, HealthBarNode*>> healthBars;
    bool ended;
    Party* party;
    std::vector<sf::Vector2f> teamAnchors;
    std::vector<sf::Vector2f> teamSteps;
    // Numbers started for each fighter in this frame, stacked one above the other.
    std::map<const Entity*, int> numbersThisFrame;

    SummaryState summaryState = SummaryState::NotShown;
    VictorySummary* summary = nullptr;
    FreshPress summaryConfirm{KeyAction::Confirm};
    int experienceGained = 0;
    std::vector<std::pair<const Entity*, int>> levelsReached;
    std::vector<std::pair<const Entity*, std::string>> skillsLearned;
};
