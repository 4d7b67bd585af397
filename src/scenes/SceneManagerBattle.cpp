#include "scenes/SceneManagerBattle.h"

#include "core/GameController.h"
#include "core/KeyAction.h"
#include "core/Localization.h"
#include "core/TextureId.h"
#include "core/TextureList.h"
#include "rules/AnimationFactory.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/MenuNode.h"
#include "scenes/EntityNode.h"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <iostream>
#include <variant>

SceneManagerBattle::SceneManagerBattle(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height), fightersLayer(nullptr), ended(false),
      party(GameController::getInstance().getParty()) {
    teamAnchors = {{50.f, 150.f}, {static_cast<float>(width - 100), 155.f}};
    teamSteps = {{40.f, 40.f}, {-40.f, 40.f}};
    model = std::make_unique<BattleModel>(party, this);
    // A party replaced while the battle is on (only tests do it) took its
    // members with it: the battle goes on without a formation.
    model->setPartyLookup([fighting = party]() -> Party* {
        return GameController::getInstance().getParty() == fighting ? fighting : nullptr;
    });
    model->addListener(this);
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
    model->removeListener(this);
    forgetPartyFigures();
}

// The party outlives the battle; its members must not keep pointing at
// figures that go with this scene; the fallen stay in the formation. A party
// replaced meanwhile took its members with it (and the formation is empty).
void SceneManagerBattle::forgetPartyFigures() {
    for (EntityNode* figure : figures) {
        Entity* entity = figure->getEntity();
        if (isInFormation(entity) && entity->getNode() == figure) {
            entity->setNode(nullptr);
        }
    }
}

void SceneManagerBattle::addEnemy(std::unique_ptr<Entity> enemy) {
    Entity* added = enemy.get();
    model->addEnemy(std::move(enemy));
    addFighterNode(added);
}

std::vector<Entity*> SceneManagerBattle::getEnemies() const {
    return model->getEnemies();
}

const std::vector<PartyMember*>& SceneManagerBattle::getFormation() const {
    return model->getFormation();
}

bool SceneManagerBattle::isInFormation(const Entity* entity) const {
    return model->isInFormation(entity);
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
        if (findFigure(member) == nullptr) {
            addFighterNode(member);
        }
    }
}

EntityNode* SceneManagerBattle::findFigure(const Entity* entity) const {
    const auto found = std::find_if(figures.begin(), figures.end(),
                                    [entity](EntityNode* f) { return f->getEntity() == entity; });
    return found != figures.end() ? *found : nullptr;
}

void SceneManagerBattle::onUpdate() {
    if (model->isSelectingTarget()) {
        updateTargetSelection();
        return;
    }
    if (model->getCurrentEntity() == nullptr || model->isTurnDone()) {
        if (!hasAnimations()) {
            nextTurn();
        }
        return;
    }
    model->takeAITurn();
    Entity* current = model->getCurrentEntity();
    if (!model->isTurnDone() && current->isPlayerControlled()) {
        getMenu()->handleInput();
    }
}

void SceneManagerBattle::nextTurn() {
    addMissingMemberFigures();
    Entity* current = model->nextTurn();
    if (current != nullptr && current->isPlayerControlled()) {
        showCommandMenu();
    }
}

void SceneManagerBattle::showCommandMenu() {
    MenuNode* menu = getMenu();
    Localization& texts = Localization::getInstance();
    Entity* user = model->getCurrentEntity();
    menu->clear();
    menu->AddOption(
        texts.get("battle_menu.attack"), [this, user]() { chooseAttack(user); }, true);
    menu->AddOption(
        texts.get("battle_menu.skill"), [this, user]() { openSkillMenu(user); },
        !user->getSkills().empty());
    menu->setVisibility(true);
}

void SceneManagerBattle::closeCommandMenu() {
    MenuNode* menu = getMenu();
    // Also deletes an open skill menu.
    menu->clear();
    menu->setVisibility(false);
}

void SceneManagerBattle::chooseAttack(Entity* user) {
    model->chooseAttack(user);
}

void SceneManagerBattle::openSkillMenu(Entity* user) {
    auto skillMenu = std::make_unique<MenuNode>(GameController::getInstance().getWidth());
    skillMenu->setCancelable(true);
    Localization& texts = Localization::getInstance();
    for (const auto& skill : user->getSkills()) {
        Skill* offered = skill.get();
        skillMenu->AddOption(
            texts.get(offered->getName()), [this, user, offered]() { chooseSkill(user, offered); },
            BattleModel::canPayFor(*user, *offered));
    }
    addSubMenu(std::move(skillMenu));
}

void SceneManagerBattle::chooseSkill(Entity* user, Skill* skill) {
    model->chooseSkill(user, skill);
}

void SceneManagerBattle::updateTargetSelection() {
    GameController& controller = GameController::getInstance();
    if (controller.isActionTriggered(KeyAction::Down)) {
        model->moveTargetCursor(true);
    } else if (controller.isActionTriggered(KeyAction::Up)) {
        model->moveTargetCursor(false);
    }
    if (controller.isActionTriggered(KeyAction::Confirm)) {
        // Without anybody to aim at, only Cancel leads on.
        model->confirmTarget();
    } else if (controller.isActionTriggered(KeyAction::Cancel)) {
        // The command is dropped and the turn goes on: the menu it came
        // from takes the keys again.
        model->cancelTargetSelection();
    }
}

bool SceneManagerBattle::isTargeted(Entity* entity) const {
    return model->isTargeted(entity);
}

void SceneManagerBattle::finishTurn() {
    model->finishTurn();
}

bool SceneManagerBattle::isFinished() {
    if (ended) {
        return true;
    }
    if (hasAnimations()) {
        return false;
    }
    switch (model->checkEnd()) {
    case BattleModel::Outcome::Undecided:
        return false;
    case BattleModel::Outcome::Victory:
        break;
    case BattleModel::Outcome::Defeat:
        std::cout << "Game Over!" << std::endl;
        GameController::getInstance().checkPartyDefeated();
        break;
    }
    ended = true;
    return true;
}

void SceneManagerBattle::onBattleEvent(const BattleEvent& event) {
    if (std::holds_alternative<BattleEvents::TurnEnds>(event)) {
        closeCommandMenu();
    }
}

void SceneManagerBattle::play(int kind, Entity* target) {
    addAnimation(AnimationFactory::createAnimation(kind, target));
}

void SceneManagerBattle::play(int kind, const std::vector<Entity*>& targets) {
    addAnimation(AnimationFactory::createAnimation(kind, targets));
}

std::vector<Entity*> SceneManagerBattle::getParticipants() const {
    return model->getParticipants();
}

void SceneManagerBattle::showAnimation(int kind, Entity* target) {
    model->showAnimation(kind, target);
}

void SceneManagerBattle::showAnimation(int kind, const std::vector<Entity*>& targets) {
    model->showAnimation(kind, targets);
}

int SceneManagerBattle::drawFromSource() {
    return model->drawFromSource();
}

void SceneManagerBattle::onFighterEvent(const BattleEvent& event) {
    model->onFighterEvent(event);
}

Entity* SceneManagerBattle::getCurrentEntity() const {
    return model->getCurrentEntity();
}

bool SceneManagerBattle::isSelectingTarget() const {
    return model->isSelectingTarget();
}

Entity* SceneManagerBattle::getSelectedTarget() const {
    return model->getSelectedTarget();
}

BattleModel& SceneManagerBattle::getModel() {
    return *model;
}
