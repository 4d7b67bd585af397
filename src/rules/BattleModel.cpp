/*
 * Runs one fight from turn to turn and decides it. nextTurn picks the fighter; its action, from
 * the AI or from a command that waits in pendingAction until confirmTarget, ends in finishTurn,
 * which settles the outcome through win or lose. News reaches the listeners by two roads: the
 * model announces turns, rewards and the outcome itself, while the fighters' own events arrive
 * through onFighterEvent, which checks them against knownFighters. That list is a snapshot, so
 * code that changes the enemies or the party must renew it with rememberFighters.
 */
#include "rules/BattleModel.h"

#include "core/GameRandom.h"
#include "rules/BattleAnimations.h"
#include "rules/BattleListener.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "rules/Truncate.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <type_traits>
#include <variant>

namespace {

// More than any battle has fighters on a side: the search gives up after a
// full round even when nobody can be targeted.
const int cursorTries = 101;

// Serves as the predicate for searches over enemies and members alike, since a PartyMember pointer
// converts to Entity. The entity must not be null.
bool isAlive(const Entity* entity) {
    return !entity->isDead();
}

// These kinds need a fighter under the cursor before confirmTarget runs the action; for the others
// the action gets a null target.
bool isSingleTarget(BattleEnums::Target kind) {
    return kind == BattleEnums::SingleAlly || kind == BattleEnums::SingleEnemy ||
           kind == BattleEnums::Self;
}

// The fighter an event is about.
const Entity* subjectOf(const BattleEvent& event) {
    // A hit counts for its target, not its attacker. Victory and Defeat are about nobody and give
    // null, so onFighterEvent does not pass them on; the model announces those itself.
    return std::visit(
        [](const auto& happened) -> const Entity* {
            using Kind = std::decay_t<decltype(happened)>;
            if constexpr (std::is_same_v<Kind, BattleEvents::Hit> ||
                          std::is_same_v<Kind, BattleEvents::Heal>) {
                return happened.target;
            } else if constexpr (std::is_same_v<Kind, BattleEvents::ExperienceGained> ||
                                 std::is_same_v<Kind, BattleEvents::LevelUp>) {
                return happened.member;
            } else if constexpr (std::is_same_v<Kind, BattleEvents::EffectApplied> ||
                                 std::is_same_v<Kind, BattleEvents::EffectEnded> ||
                                 std::is_same_v<Kind, BattleEvents::FighterFalls> ||
                                 std::is_same_v<Kind, BattleEvents::SkillLearned> ||
                                 std::is_same_v<Kind, BattleEvents::TurnBegins> ||
                                 std::is_same_v<Kind, BattleEvents::TurnEnds>) {
                return happened.fighter;
            } else {
                return nullptr;
            }
        },
        event);
}

} // namespace

// The party pointer is wrapped in a lookup that gives the same party each time, so the other
// methods have one way to reach it. rememberFighters uses that lookup to take in the formation as
// it stands before the first turn.
BattleModel::BattleModel(Party* party, BattleAnimations* animations, RandomSource* random)
    : partyLookup([party] { return party; }), animations(animations),
      random(random != nullptr ? random : &GameRandom::get()), currentEntity(nullptr),
      turnDone(false), selectedTarget(nullptr), targetKind(BattleEnums::NoTarget),
      selectionIndex(0), healthRecovery(0.25f), manaRecovery(0.25f), outcome(Outcome::Undecided),
      rewarded(false) {
    startRunning(this);
    rememberFighters();
}

BattleModel::~BattleModel() {
    // Before the enemies go.
    stopRunning(this);
}

// The snapshot is renewed at once; otherwise events of the new party's members would be dropped
// until the next turn.
void BattleModel::setPartyLookup(PartyLookup lookup) {
    partyLookup = std::move(lookup);
    rememberFighters();
}

void BattleModel::addListener(BattleListener* listener) {
    listeners.push_back(listener);
}

void BattleModel::removeListener(BattleListener* listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void BattleModel::announce(const BattleEvent& event) {
    // By index: a listener may go while it hears the event.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        listeners[i]->onBattleEvent(event);
    }
}

void BattleModel::onFighterEvent(const BattleEvent& event) {
    const Entity* subject = subjectOf(event);
    if (subject != nullptr && isFighter(subject)) {
        announce(event);
    }
}

// Remembered at once, so that what happens to the enemy before the next turn is heard too.
void BattleModel::addEnemy(std::unique_ptr<Entity> enemy) {
    enemies.push_back(std::move(enemy));
    rememberFighters();
}

std::vector<Entity*> BattleModel::getEnemies() const {
    std::vector<Entity*> list;
    for (const auto& enemy : enemies) {
        list.push_back(enemy.get());
    }
    return list;
}

const std::vector<PartyMember*>& BattleModel::getFormation() const {
    // Static because a reference is returned, and it must stay valid after the call when there is
    // no party.
    static const std::vector<PartyMember*> nobody;
    Party* party = partyLookup ? partyLookup() : nullptr;
    return party != nullptr ? party->getFormation() : nobody;
}

// The snapshot is taken again afterwards, in case the refresh changed the formation. Without a
// party nothing happens.
void BattleModel::refreshParty() {
    if (Party* party = partyLookup ? partyLookup() : nullptr) {
        party->refresh();
        rememberFighters();
    }
}

bool BattleModel::isInFormation(const Entity* entity) const {
    const auto& formation = getFormation();
    return std::find(formation.begin(), formation.end(), entity) != formation.end();
}

bool BattleModel::isFighter(const Entity* entity) const {
    return std::find(knownFighters.begin(), knownFighters.end(), entity) != knownFighters.end();
}

void BattleModel::rememberFighters() {
    const std::vector<Entity*> fighters = getFighters();
    knownFighters.assign(fighters.begin(), fighters.end());
}

std::vector<Entity*> BattleModel::getFighters() const {
    const auto& formation = getFormation();
    std::vector<Entity*> fighters(formation.begin(), formation.end());
    for (const auto& enemy : enemies) {
        fighters.push_back(enemy.get());
    }
    return fighters;
}

// Enemies come first here, the reverse of getFighters, which must put the members first for the
// tie rule in nextTurn.
std::vector<Entity*> BattleModel::getParticipants() const {
    std::vector<Entity*> participants = getEnemies();
    const auto& formation = getFormation();
    participants.insert(participants.end(), formation.begin(), formation.end());
    return participants;
}

// False without enemies as well, so finishing a turn in an undecided battle that has none wins it.
bool BattleModel::isAnyEnemyAlive() const {
    return std::any_of(enemies.begin(), enemies.end(),
                       [](const auto& enemy) { return isAlive(enemy.get()); });
}

// False for an empty formation too: with an enemy standing, a battle without a party is lost at
// the first finishTurn.
bool BattleModel::isAnyMemberAlive() const {
    const auto& formation = getFormation();
    return std::any_of(formation.begin(), formation.end(), isAlive);
}

// The snapshot is renewed before TurnBegins, so this turn's events are judged by the present
// formation. The fallen are passed over as candidates, yet time runs for them too. With times 5, 3
// and 3 the second fighter is chosen, and all three are advanced by 3.
Entity* BattleModel::nextTurn() {
    turnDone = false;
    rememberFighters();
    Entity* next = nullptr;
    const std::vector<Entity*> fighters = getFighters();
    for (Entity* fighter : fighters) {
        // Strictly smaller: on a tie the fighter met first keeps the turn.
        if (isAlive(fighter) &&
            (next == nullptr || fighter->getTimeToTurn() < next->getTimeToTurn())) {
            next = fighter;
        }
    }
    currentEntity = next;
    if (next == nullptr) {
        return nullptr;
    }
    // Read once, before the loop: advancing the chosen fighter may change its own time, and the
    // fighters after it must still get the same amount.
    const float time = next->getTimeToTurn();
    // Only when every living fighter has no speed is the time infinite;
    // advancing by it would spoil every timer.
    if (std::isfinite(time)) {
        for (Entity* fighter : fighters) {
            fighter->advanceTime(time);
        }
    }
    announce(BattleEvents::TurnBegins{next});
    return next;
}

Entity* BattleModel::getCurrentEntity() const {
    return currentEntity;
}

bool BattleModel::isTurnDone() const {
    return turnDone;
}

// The fighter gets the model itself, and nothing here finishes the turn, unlike playTurnByAI,
// which calls finishTurn whatever the AI did.
void BattleModel::takeAITurn() {
    if (currentEntity != nullptr) {
        currentEntity->takeAITurn(this);
    }
}

void BattleModel::playTurnByAI() {
    if (currentEntity != nullptr) {
        currentEntity->letAIAct();
    }
    finishTurn();
}

// endTurn comes before TurnEnds, so what the fighter reports while its turn closes is heard before
// the turn is announced as over. Enemies are looked at first: when both sides fall in one turn,
// the battle is won.
void BattleModel::finishTurn() {
    if (currentEntity != nullptr) {
        currentEntity->endTurn();
    }
    turnDone = true;
    announce(BattleEvents::TurnEnds{currentEntity});
    // Once the battle is decided, a turn can still end and be announced, but the outcome is not
    // judged again.
    if (outcome != Outcome::Undecided) {
        return;
    }
    if (!isAnyEnemyAlive()) {
        win();
        return;
    }
    refreshParty();
    if (!isAnyMemberAlive()) {
        lose();
    }
}

void BattleModel::chooseAttack(Entity* user) {
    startTargetSelection(
        [this, user](BattleEnums::Target, Entity* target) {
            user->basicAttack(target);
            finishTurn();
        },
        BattleEnums::SingleEnemy, user);
}

// A skill without target skips the waiting, so the turn is already finished when this returns.
// Otherwise finishTurn runs inside confirmTarget, and user and skill must live until then, since
// the waiting action holds only their pointers.
void BattleModel::chooseSkill(Entity* user, Skill* skill) {
    const BattleEnums::Target kind = skill->getTarget();
    if (kind == BattleEnums::NoTarget) {
        skill->use(user, BattleEnums::NoTarget, nullptr);
        finishTurn();
        return;
    }
    startTargetSelection(
        [this, user, skill](BattleEnums::Target chosenKind, Entity* target) {
            skill->use(user, chosenKind, target);
            finishTurn();
        },
        kind, user);
}

// Compared as floats, so a fractional cost is not rounded down: 4 mana does not cover a cost of
// 4.5, but 5 does.
bool BattleModel::canPayFor(const Entity& user, const Skill& skill) {
    return static_cast<float>(user.getMana()) >= skill.getCost();
}

// The kind must be set before preselectTarget, which reads it to find the list the cursor walks.
// For group kinds the target stays null, and confirmTarget needs none.
void BattleModel::startTargetSelection(Action action, BattleEnums::Target kind, Entity* user) {
    pendingAction = std::move(action);
    targetKind = kind;
    selectedTarget = nullptr;
    selectionIndex = 0;
    preselectTarget(user);
}

// The first living fighter of the list, else the last one; nobody for an
// empty list. The cursor position stays at the start whatever is chosen.
void BattleModel::preselectTarget(Entity* user) {
    if (targetKind == BattleEnums::Self) {
        selectedTarget = user;
        return;
    }
    const std::vector<Entity*> list = getCursorList();
    if (list.empty()) {
        return;
    }
    const auto living = std::find_if(list.begin(), list.end(), isAlive);
    selectedTarget = living != list.end() ? *living : list.back();
}

std::vector<Entity*> BattleModel::getCursorList() const {
    if (targetKind == BattleEnums::SingleEnemy) {
        return getEnemies();
    }
    if (targetKind == BattleEnums::SingleAlly) {
        const auto& formation = getFormation();
        return std::vector<Entity*>(formation.begin(), formation.end());
    }
    return {};
}

bool BattleModel::isSelectingTarget() const {
    return static_cast<bool>(pendingAction);
}

Entity* BattleModel::getSelectedTarget() const {
    return selectedTarget;
}

BattleEnums::Target BattleModel::getTargetKind() const {
    return targetKind;
}

void BattleModel::moveTargetCursor(bool forward) {
    const std::vector<Entity*> list = getCursorList();
    if (list.empty()) {
        return;
    }
    // The index wraps: with three fighters last is 2, so forward from 2 gives 0 and back from 0
    // gives 2. The list is built afresh on each call, and an index beyond a list that has become
    // shorter is brought back inside it.
    const unsigned int last = static_cast<unsigned int>(list.size() - 1);
    for (int tries = 0; tries < cursorTries; ++tries) {
        if (forward) {
            selectionIndex = selectionIndex >= last ? 0 : selectionIndex + 1;
        } else {
            selectionIndex =
                selectionIndex == 0 || selectionIndex > last ? last : selectionIndex - 1;
        }
        // Set before the test, so when nobody in the list lives the cursor rests on a fallen
        // fighter after the last try.
        selectedTarget = list[selectionIndex];
        if (isAlive(selectedTarget)) {
            return;
        }
    }
    if (targetKind == BattleEnums::SingleEnemy) {
        std::cout << "Missing Enemy to target" << std::endl;
    } else if (forward) {
        std::cout << "Missing Party member to target" << std::endl;
    } else {
        std::cout << "Missing Party Member to target" << std::endl;
    }
}

bool BattleModel::confirmTarget() {
    if (!pendingAction || (isSingleTarget(targetKind) && selectedTarget == nullptr)) {
        // Nobody stands where the cursor could go: only a cancel leads on.
        return false;
    }
    // Copied before endTargetSelection clears them. The action runs last, with the selection
    // already closed, so listeners called from finishTurn find no target pending, and a selection
    // begun by the action is not wiped.
    const Action action = pendingAction;
    const BattleEnums::Target kind = targetKind;
    Entity* target = isSingleTarget(kind) ? selectedTarget : nullptr;
    endTargetSelection();
    action(kind, target);
    return true;
}

void BattleModel::cancelTargetSelection() {
    endTargetSelection();
}

void BattleModel::endTargetSelection() {
    pendingAction = nullptr;
    selectedTarget = nullptr;
    targetKind = BattleEnums::NoTarget;
}

bool BattleModel::isTargeted(const Entity* entity) const {
    if (!pendingAction) {
        return false;
    }
    if (entity == selectedTarget) {
        return true;
    }
    // Group kinds leave selectedTarget null, so fighters are matched by the kind instead, the
    // fallen included.
    if (targetKind == BattleEnums::Everyone) {
        return true;
    }
    return targetKind == BattleEnums::AllAllies && isInFormation(entity);
}

BattleModel::Outcome BattleModel::getOutcome() const {
    return outcome;
}

// Unlike finishTurn, this grants the rewards at once. win and lose return early when the outcome
// is already theirs, so a call after finishTurn does not announce the same end again.
BattleModel::Outcome BattleModel::checkEnd() {
    if (!isAnyEnemyAlive()) {
        win();
        grantVictoryRewards();
        return outcome;
    }
    refreshParty();
    if (isAnyMemberAlive()) {
        return Outcome::Undecided;
    }
    lose();
    return outcome;
}

void BattleModel::win() {
    if (outcome == Outcome::Victory) {
        return;
    }
    // Set before the announcement, so a listener that asks for the outcome gets the new one.
    outcome = Outcome::Victory;
    announce(BattleEvents::Victory{getExperienceReward()});
}

void BattleModel::lose() {
    if (outcome == Outcome::Defeat) {
        return;
    }
    outcome = Outcome::Defeat;
    announce(BattleEvents::Defeat{});
}

// Enemies worth 5 and 7 give 12, and each member gains the full 12 rather than a share.
int BattleModel::getExperienceReward() const {
    int experience = 0;
    for (const auto& enemy : enemies) {
        experience += enemy->getExperienceReward();
    }
    return experience;
}

// Every formation member, fallen in the last exchange or not, gets the whole
// experience; health comes back only to the living.
void BattleModel::grantVictoryRewards() {
    if (outcome != Outcome::Victory || rewarded) {
        return;
    }
    // Set first, so a listener that calls back during the announcements below cannot start a
    // second round.
    rewarded = true;
    const int experience = getExperienceReward();
    // A copy: nothing below may change the formation, but the walk must not depend on it.
    const std::vector<PartyMember*> formation = getFormation();
    for (PartyMember* member : formation) {
        announce(BattleEvents::ExperienceGained{member, experience});
        member->gainExperience(experience);
        member->clearBattleEffects();
        // Read after the experience and the clearing, so the quarter is of the maximum the member
        // leaves with: 40 * 0.25 gives 10 health.
        const float maxHealth = static_cast<float>(member->getAttribute(BattleEnums::MaxHealth));
        const float maxMana = static_cast<float>(member->getAttribute(BattleEnums::MaxMana));
        member->heal(truncateToInt(maxHealth * healthRecovery));
        member->restoreMana(truncateToInt(maxMana * manaRecovery));
    }
}

void BattleModel::showAnimation(int kind, Entity* target) {
    if (animations != nullptr) {
        animations->play(kind, target);
    }
}

void BattleModel::showAnimation(int kind, const std::vector<Entity*>& targets) {
    if (animations != nullptr) {
        animations->play(kind, targets);
    }
}

// A source handed to the constructor decides the draws made through here, so its owner controls
// their sequence.
int BattleModel::drawFromSource() {
    return random->next();
}
