#include "scenes/SceneManagerBattle.h"

#include "core/GameController.h"
#include "core/KeyAction.h"
#include "core/Localization.h"
#include "core/TextureId.h"
#include "core/TextureList.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "rules/Truncate.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/MenuNode.h"
#include "scenes/EntityNode.h"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

// More than any battle has fighters on a side: the search gives up after a
// full round even when nobody can be targeted.
const int cursorTries = 101;

bool isAlive(const Entity* entity) {
    return !entity->isDead();
}

bool isSingleTarget(BattleEnums::Target kind) {
    return kind == BattleEnums::SingleAlly || kind == BattleEnums::SingleEnemy ||
           kind == BattleEnums::Self;
}

} // namespace

SceneManagerBattle::SceneManagerBattle(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height), fightersLayer(nullptr), currentEntity(nullptr),
      turnDone(false), ended(false), healthRecovery(0.25f), manaRecovery(0.25f),
      party(GameController::getInstance().getParty()), selectedTarget(nullptr),
      targetKind(BattleEnums::NoTarget),
      selectionIndex(0), teamAnchors{{50.f, 150.f}, {static_cast<float>(width - 100), 155.f}},
      teamSteps{{40.f, 40.f}, {-40.f, 40.f}} {
    addPartyBars();
    Node* worldRoot = setWorldRoot(std::make_unique<Node>());
    worldRoot->addChild(std::make_unique<DrawableNode>(
        new sf::Sprite(*TextureList::getTexture(TextureId::BattleBackground))));
    fightersLayer = worldRoot->addChild(std::make_unique<Node>());
    // Last, so that animations draw over the fighters.
    worldRoot->addChild(takeAnimationLayer());
    addMissingMemberFigures();
}

SceneManagerBattle::~SceneManagerBattle() {
    forgetPartyFigures();
}

// The party outlives the battle; its members must not keep pointing at
// figures that go with this scene; the fallen stay in the formation. A party
// replaced meanwhile took its members with it.
void SceneManagerBattle::forgetPartyFigures() {
    if (party == nullptr || party != GameController::getInstance().getParty()) {
        return;
    }
    for (EntityNode* figure : figures) {
        Entity* entity = figure->getEntity();
        if (isInFormation(entity) && entity->getNode() == figure) {
            entity->setNode(nullptr);
        }
    }
}

void SceneManagerBattle::addEnemy(std::unique_ptr<Entity> enemy) {
    Entity* added = enemy.get();
    enemies.push_back(std::move(enemy));
    addFighterNode(added);
}

std::vector<Entity*> SceneManagerBattle::getEnemies() const {
    std::vector<Entity*> list;
    for (const auto& enemy : enemies) {
        list.push_back(enemy.get());
    }
    return list;
}

void SceneManagerBattle::addAnimation(Animation* animation) {
    SceneManager::addAnimation(animation);
}

const std::vector<PartyMember*>& SceneManagerBattle::getFormation() const {
    static const std::vector<PartyMember*> nobody;
    return party != nullptr ? party->getFormation() : nobody;
}

bool SceneManagerBattle::isInFormation(const Entity* entity) const {
    const auto& formation = getFormation();
    return std::find(formation.begin(), formation.end(), entity) != formation.end();
}

std::vector<Entity*> SceneManagerBattle::getFighters() const {
    const auto& formation = getFormation();
    std::vector<Entity*> fighters(formation.begin(), formation.end());
    for (const auto& enemy : enemies) {
        fighters.push_back(enemy.get());
    }
    return fighters;
}

bool SceneManagerBattle::isAnyEnemyAlive() const {
    return std::any_of(enemies.begin(), enemies.end(),
                       [](const auto& enemy) { return isAlive(enemy.get()); });
}

bool SceneManagerBattle::isAnyMemberAlive() const {
    const auto& formation = getFormation();
    return std::any_of(formation.begin(), formation.end(), isAlive);
}

std::unique_ptr<DrawableNode> SceneManagerBattle::createMarker(Entity* entity) const {
    auto marker =
        std::make_unique<DrawableNode>(new sf::Sprite(*TextureList::getTexture(TextureId::Target)));
    const float figureWidth = entity->getSprite()->getLocalBounds().width;
    marker->translate(0.5f * figureWidth - 8.f, -10.f);
    return marker;
}

void SceneManagerBattle::addFighterNode(Entity* entity) {
    auto figure = std::make_unique<EntityNode>(this, entity);
    figure->setMarker(createMarker(entity));
    // Every side but the party's stands with the enemies.
    const std::size_t team = entity->getTeamId() == 0 ? 0 : 1;
    const sf::Vector2f place = teamAnchors[team];
    figure->translate(place.x, place.y);
    // The next fighter of the team stands one step down, on the other side
    // of the column: a zig-zag.
    teamAnchors[team] += teamSteps[team];
    teamSteps[team].x = -teamSteps[team].x;
    figures.push_back(fightersLayer->addChild(std::move(figure)));
}

void SceneManagerBattle::addMissingMemberFigures() {
    for (PartyMember* member : getFormation()) {
        const bool shown = std::any_of(figures.begin(), figures.end(), [member](EntityNode* f) {
            return f->getEntity() == member;
        });
        if (!shown) {
            addFighterNode(member);
        }
    }
}

void SceneManagerBattle::onUpdate() {
    if (pendingAction) {
        updateTargetSelection();
        return;
    }
    if (currentEntity == nullptr || turnDone) {
        if (!hasAnimations()) {
            nextTurn();
        }
        return;
    }
    currentEntity->takeAITurn(this);
    if (!turnDone && currentEntity->isPlayerControlled()) {
        getMenu()->handleInput();
    }
}

void SceneManagerBattle::nextTurn() {
    turnDone = false;
    addMissingMemberFigures();
    Entity* next = nullptr;
    for (Entity* fighter : getFighters()) {
        // Strictly smaller: on a tie the fighter met first keeps the turn.
        if (isAlive(fighter) &&
            (next == nullptr || fighter->getTimeToTurn() < next->getTimeToTurn())) {
            next = fighter;
        }
    }
    // Nobody standing: no turn, and nobody left on turn to act.
    currentEntity = next;
    if (next == nullptr) {
        return;
    }
    const float time = next->getTimeToTurn();
    // Only when every living fighter has no speed is the time infinite;
    // advancing by it would spoil every timer.
    if (std::isfinite(time)) {
        for (Entity* fighter : getFighters()) {
            fighter->advanceTime(time);
        }
    }
    if (currentEntity->isPlayerControlled()) {
        showCommandMenu();
    }
}

void SceneManagerBattle::showCommandMenu() {
    MenuNode* menu = getMenu();
    Localization& texts = Localization::getInstance();
    Entity* user = currentEntity;
    menu->clear();
    menu->AddOption(
        texts.get("battle_menu.attack"), [this, user]() { chooseAttack(user); }, true);
    menu->AddOption(
        texts.get("battle_menu.skill"), [this, user]() { openSkillMenu(user); },
        !user->getSkills().empty());
    menu->setVisibility(true);
}

void SceneManagerBattle::chooseAttack(Entity* user) {
    startTargetSelection(
        [this, user](BattleEnums::Target, Entity* target) {
            user->basicAttack(target);
            finishTurn();
        },
        BattleEnums::SingleEnemy, user);
}

void SceneManagerBattle::openSkillMenu(Entity* user) {
    auto skillMenu = std::make_unique<MenuNode>(GameController::getInstance().getWidth());
    skillMenu->setCancelable(true);
    Localization& texts = Localization::getInstance();
    for (const auto& skill : user->getSkills()) {
        Skill* offered = skill.get();
        const bool affordable = static_cast<float>(user->getMana()) >= offered->getCost();
        skillMenu->AddOption(
            texts.get(offered->getName()), [this, user, offered]() { chooseSkill(user, offered); },
            affordable);
    }
    addSubMenu(std::move(skillMenu));
}

void SceneManagerBattle::chooseSkill(Entity* user, Skill* skill) {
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

void SceneManagerBattle::startTargetSelection(Action action, BattleEnums::Target kind,
                                              Entity* user) {
    pendingAction = std::move(action);
    targetKind = kind;
    selectedTarget = nullptr;
    selectionIndex = 0;
    preselectTarget(user);
}

// The first living fighter of the list, else the last one; nobody for an
// empty list. The cursor position stays at the start whatever is chosen.
void SceneManagerBattle::preselectTarget(Entity* user) {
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

std::vector<Entity*> SceneManagerBattle::getCursorList() const {
    if (targetKind == BattleEnums::SingleEnemy) {
        return getEnemies();
    }
    if (targetKind == BattleEnums::SingleAlly) {
        const auto& formation = getFormation();
        return std::vector<Entity*>(formation.begin(), formation.end());
    }
    return {};
}

void SceneManagerBattle::updateTargetSelection() {
    GameController& controller = GameController::getInstance();
    if (controller.isActionTriggered(KeyAction::Down)) {
        moveCursor(true);
    } else if (controller.isActionTriggered(KeyAction::Up)) {
        moveCursor(false);
    }
    if (controller.isActionTriggered(KeyAction::Confirm)) {
        if (isSingleTarget(targetKind) && selectedTarget == nullptr) {
            // Nobody stands where the cursor could go: only Cancel leads on.
            return;
        }
        const Action action = pendingAction;
        const BattleEnums::Target kind = targetKind;
        Entity* target = isSingleTarget(kind) ? selectedTarget : nullptr;
        endTargetSelection();
        action(kind, target);
    } else if (controller.isActionTriggered(KeyAction::Cancel)) {
        // The command is dropped and the turn goes on: the menu it came
        // from takes the keys again.
        endTargetSelection();
    }
}

void SceneManagerBattle::moveCursor(bool forward) {
    const std::vector<Entity*> list = getCursorList();
    if (list.empty()) {
        return;
    }
    const unsigned int last = static_cast<unsigned int>(list.size() - 1);
    for (int tries = 0; tries < cursorTries; ++tries) {
        if (forward) {
            selectionIndex = selectionIndex >= last ? 0 : selectionIndex + 1;
        } else {
            selectionIndex =
                selectionIndex == 0 || selectionIndex > last ? last : selectionIndex - 1;
        }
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

void SceneManagerBattle::endTargetSelection() {
    pendingAction = nullptr;
    selectedTarget = nullptr;
    targetKind = BattleEnums::NoTarget;
}

bool SceneManagerBattle::isTargeted(Entity* entity) const {
    if (!pendingAction) {
        return false;
    }
    if (entity == selectedTarget) {
        return true;
    }
    if (targetKind == BattleEnums::Everyone) {
        return true;
    }
    return targetKind == BattleEnums::AllAllies && isInFormation(entity);
}

void SceneManagerBattle::finishTurn() {
    MenuNode* menu = getMenu();
    // Also deletes an open skill menu.
    menu->clear();
    menu->setVisibility(false);
    if (currentEntity != nullptr) {
        currentEntity->endTurn();
    }
    turnDone = true;
}

bool SceneManagerBattle::isFinished() {
    if (ended) {
        return true;
    }
    if (hasAnimations()) {
        return false;
    }
    if (!isAnyEnemyAlive()) {
        grantVictoryRewards();
        ended = true;
        return true;
    }
    if (party != nullptr) {
        party->refresh();
    }
    if (isAnyMemberAlive()) {
        return false;
    }
    std::cout << "Game Over!" << std::endl;
    GameController::getInstance().checkPartyDefeated();
    ended = true;
    return true;
}

// Every formation member, fallen in the last exchange or not, gets the whole
// experience; health comes back only to the living.
void SceneManagerBattle::grantVictoryRewards() {
    int experience = 0;
    for (const auto& enemy : enemies) {
        experience += enemy->getExperienceReward();
    }
    for (PartyMember* member : getFormation()) {
        member->gainExperience(experience);
        member->clearBattleEffects();
        const float maxHealth = static_cast<float>(member->getAttribute(BattleEnums::MaxHealth));
        const float maxMana = static_cast<float>(member->getAttribute(BattleEnums::MaxMana));
        member->heal(truncateToInt(maxHealth * healthRecovery));
        member->restoreMana(truncateToInt(maxMana * manaRecovery));
    }
}

Entity* SceneManagerBattle::getCurrentEntity() const {
    return currentEntity;
}

bool SceneManagerBattle::isSelectingTarget() const {
    return static_cast<bool>(pendingAction);
}

Entity* SceneManagerBattle::getSelectedTarget() const {
    return selectedTarget;
}
