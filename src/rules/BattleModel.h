#pragma once

#include "rules/Battle.h"
#include "rules/BattleEnums.h"
#include "rules/BattleEvents.h"

#include <functional>
#include <memory>
#include <vector>

class BattleAnimations;
class BattleListener;
class Party;
class PartyMember;
class RandomSource;
class Skill;

// One turn-based fight between a party's battle formation and a group of
// enemies, as the rules see it: who is on turn, the command waiting for its
// target, the use of attacks and skills, the end of the fight and the
// rewards. It needs no window: whoever drives it (the battle scene, the
// simulator, a test) calls the operations below in the order of the battle's
// flow and hears what happens through its listeners.
//
// Flow: nextTurn() puts the living fighter with the smallest time to its
// turn on turn. An enemy acts with takeAITurn(); a party member's command
// (chooseAttack, chooseSkill) waits for its target (moveTargetCursor,
// confirmTarget, cancelTargetSelection), then acts. Every action ends with
// finishTurn(), which also decides the battle once a side has nobody left
// standing. The rewards of a victory are granted by grantVictoryRewards()
// once the driver has shown the deciding action, or by checkEnd(), the end
// test, whichever comes first; each is granted once.
//
// It is the running Battle from its construction to its destruction, so
// that the rules reach its fighters, animations and random source. It owns
// its enemies; the party's formation fights from the party.
class BattleModel : public Battle {
public:
    // What a chosen command does once its target is known.
    using Action = std::function<void(BattleEnums::Target, Entity*)>;

    enum class Outcome { Undecided, Victory, Defeat };

    // Where the party comes from each time the formation is needed.
    using PartyLookup = std::function<Party*()>;

    // None of the three is owned, and each must outlive the model. Without a
    // party the formation is empty; without animations nothing is shown;
    // without a source the draws come from the game's sequence. Runs from now on.
    explicit BattleModel(Party* party, BattleAnimations* animations = nullptr,
                         RandomSource* random = nullptr);
    ~BattleModel() override;

    // From now on the formation is that of the party the lookup gives (none
    // for null): for a driver whose party may be replaced while the battle
    // lasts, and with it the members.
    void setPartyLookup(PartyLookup lookup);

    // Not owned; every listener hears every event, in the order they were added.
    void addListener(BattleListener* listener);
    void removeListener(BattleListener* listener);

    // Enemies keep the order in which they were added.
    void addEnemy(std::unique_ptr<Entity> enemy);
    std::vector<Entity*> getEnemies() const override;
    const std::vector<PartyMember*>& getFormation() const;
    bool isInFormation(const Entity* entity) const;
    // The formation's members in order, then the enemies: on a tie of the
    // turn order the fighter met first wins.
    std::vector<Entity*> getFighters() const;
    std::vector<Entity*> getParticipants() const override;
    bool isAnyEnemyAlive() const;
    bool isAnyMemberAlive() const;

    // The living fighter with the smallest time to its turn goes on turn, and
    // every fighter's timer runs down by that time. Null, and nobody on
    // turn, when nobody stands.
    Entity* nextTurn();
    Entity* getCurrentEntity() const;
    // The current fighter has acted.
    bool isTurnDone() const;
    // The current fighter acts if its AI drives it, and its turn is finished.
    void takeAITurn();
    // The current fighter's AI acts whoever controls the fighter, and its
    // turn is finished: the simulator plays both sides this way.
    void playTurnByAI();
    // Ends the current fighter's turn, then decides the battle when a side
    // has nobody left standing.
    void finishTurn() override;

    // The plain attack, waiting for an enemy to aim at.
    void chooseAttack(Entity* user);
    // A skill without target is used at once; any other waits for its target.
    void chooseSkill(Entity* user, Skill* skill);
    // Whether the menu offers the skill: the user's mana covers its cost.
    static bool canPayFor(const Entity& user, const Skill& skill);
    // Makes the action wait for a target of the kind; replaces any waiting one.
    void startTargetSelection(Action action, BattleEnums::Target kind, Entity* user);
    bool isSelectingTarget() const;
    // The fighter under the cursor; null when there is none.
    Entity* getSelectedTarget() const;
    BattleEnums::Target getTargetKind() const;
    // Walks the enemies (or the formation, for an ally) to the next living
    // one, forwards or back; other kinds have no cursor.
    void moveTargetCursor(bool forward);
    // Runs the waiting action on the target. False, and nothing done, while
    // a single target is needed and nobody is under the cursor.
    bool confirmTarget();
    // Drops the waiting action; the turn goes on.
    void cancelTargetSelection();
    // Whether the fighter would be reached by the waiting action's target:
    // the one under the cursor, everyone, or the formation for all allies.
    bool isTargeted(const Entity* entity) const;

    Outcome getOutcome() const;
    // The end test: with no enemy standing the battle is won (and rewarded,
    // once); with nobody of the formation standing, after the party has
    // been refreshed, it is lost. Undecided otherwise.
    Outcome checkEnd();
    // Every member of the formation, the fallen too, gains the enemies' whole
    // experience reward, loses the effects that do not outlast a battle and
    // recovers a quarter of its health (the fallen excepted) and of its mana.
    // Once per battle; nothing before the battle is won.
    void grantVictoryRewards();
    // The experience of every enemy, dead ones included.
    int getExperienceReward() const;

    void showAnimation(int kind, Entity* target) override;
    void showAnimation(int kind, const std::vector<Entity*>& targets) override;
    int drawFromSource() override;
    // Passes on what happens to its fighters (the formation as it was at the
    // last turn, and the enemies); others are none of its business.
    void onFighterEvent(const BattleEvent& event) override;

private:
    void announce(const BattleEvent& event);
    // Whether the entity fought here when the fighters were last looked at.
    // Only compares addresses: the party may be gone by the time a stray
    // entity reports.
    bool isFighter(const Entity* entity) const;
    void rememberFighters();
    void refreshParty();
    void win();
    void lose();
    void preselectTarget(Entity* user);
    // The fighters the cursor walks for the waiting kind; empty for group kinds.
    std::vector<Entity*> getCursorList() const;
    void endTargetSelection();

    PartyLookup partyLookup;
    BattleAnimations* animations;
    RandomSource* random;
    std::vector<BattleListener*> listeners;
    std::vector<std::unique_ptr<Entity>> enemies;
    std::vector<const Entity*> knownFighters;
    Entity* currentEntity;
    bool turnDone;
    Action pendingAction;
    Entity* selectedTarget;
    BattleEnums::Target targetKind;
    unsigned int selectionIndex;
    float healthRecovery;
    float manaRecovery;
    Outcome outcome;
    bool rewarded;
};
