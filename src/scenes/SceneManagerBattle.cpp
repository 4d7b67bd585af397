/*
 * Puts a turn-based fight on screen and feeds the player's keys to the BattleModel, which decides
 * what happens. Each frame onUpdate() does one thing: run the victory summary, read the target
 * keys, begin the next turn, or let the fighter on turn act. News comes back through
 * onBattleEvent() and play(), which turn it into markers, numbers, animations and stored rewards.
 * Figures, bars, menus and markers belong to the scene's trees, and the raw pointers kept here
 * only find them again. isFinished() asks the model for the outcome once no awaited animation runs
 * and no summary is open.
 */
#include "scenes/SceneManagerBattle.h"

#include "core/Context.h"
#include "core/GameController.h"
#include "core/RunStory.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKind.h"
#include "core/KeyAction.h"
#include "core/Localization.h"
#include "core/TextureId.h"
#include "core/TextureList.h"
#include "rules/AnimationFactory.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "rules/Truncate.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/MenuNode.h"
#include "scenes/EntityNode.h"
#include "scenes/FloatingNumber.h"
#include "scenes/HealthBarNode.h"
#include "scenes/NoteBox.h"
#include "scenes/SkillMenuNode.h"
#include "scenes/RunEnding.h"
#include "scenes/VictorySummary.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <variant>

namespace {

// The command menu keeps to the left, so that the skill list opens beside it.
const int commandMenuWidth = 150;
const int skillMenuWidth = 300;
// Used twice: the skill list starts at x = 150 + 6 = 156, and the note stands this far below the
// menu's last row.
const int menuGap = 6;
// Under the command menu: why a greyed command cannot be chosen.
const int commandNoteWidth = 300;
const unsigned int commandNoteSize = 14;
const sf::Color commandNoteColour(255, 190, 90);

// A golden arrow pointing down at the head of the fighter on turn, above
// where the target marker shows.
const float turnMarkerWidth = 14.f;
const float turnMarkerHeight = 9.f;
// Measured from the figure's origin, so negative is above it: the arrow reaches from -26 to -17,
// outline aside, while the target marker is placed at -10.
const float turnMarkerTop = -26.f;
const sf::Color turnMarkerColour(255, 206, 84);
const sf::Color turnMarkerOutline(60, 40, 0);

// The health bar stands under the enemy's feet, clear of the target marker.
const float healthBarGap = 3.f;
// Numbers start at the middle of the figure and rise to its head, clear of
// the turn marker over it.
const float numberStacking = 20.f;

// The corners (0, 0), (14, 0) and (7, 9) put the tip at the bottom, as y grows downwards. It
// starts hidden because nobody is on turn until the model reports TurnBegins.
std::unique_ptr<DrawableNode> createTurnMarker() {
    auto* arrow = new sf::ConvexShape(3);
    arrow->setPoint(0, sf::Vector2f(0.f, 0.f));
    arrow->setPoint(1, sf::Vector2f(turnMarkerWidth, 0.f));
    arrow->setPoint(2, sf::Vector2f(turnMarkerWidth / 2.f, turnMarkerHeight));
    arrow->setFillColor(turnMarkerColour);
    arrow->setOutlineColor(turnMarkerOutline);
    arrow->setOutlineThickness(1.f);
    auto marker = std::make_unique<DrawableNode>(arrow);
    marker->setVisibility(false);
    return marker;
}

} // namespace

SceneManagerBattle::SceneManagerBattle(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height), fightersLayer(nullptr), markersLayer(nullptr),
      turnMarker(nullptr), ended(false), party(GameController::getInstance().getParty()) {
    // Index 0 is the party's side, index 1 everybody else's. In a window 800 wide the first enemy
    // stands at x = 700.
    teamAnchors = {{50.f, 150.f}, {static_cast<float>(width - 100), 155.f}};
    teamSteps = {{40.f, 40.f}, {-40.f, 40.f}};
    model = std::make_unique<BattleModel>(party, this);
    // A party replaced while the battle is on (only tests do it) took its
    // members with it: the battle goes on without a formation.
    model->setPartyLookup([fighting = party]() -> Party* {
        // Only the two addresses are compared, so the old party is not read here even if it is
        // already gone.
        return GameController::getInstance().getParty() == fighting ? fighting : nullptr;
    });
    // From here on the model can call onBattleEvent(), which uses turnMarker and commandNote
    // unchecked. Nothing that sends events may run before both are set further down.
    model->addListener(this);
    addPartyBars();
    // The base's menu is as wide as the window; the battle's stands to the left.
    setMenu(getGuiRoot()->addChild(std::make_unique<MenuNode>(commandMenuWidth)));
    getMenu()->setVisibility(false);
    // The index is ignored because only the skill command is ever greyed, see showCommandMenu().
    // The callback reads commandNote when it runs, so it can be set before the note exists.
    getMenu()->setRefusedCallback([this](std::size_t) {
        commandNote->setText(Localization::getInstance().get("battle_menu.no_skills"),
                             commandNoteColour);
    });
    commandNote =
        getGuiRoot()->addChild(std::make_unique<NoteBox>(commandNoteWidth, commandNoteSize));
    Node* worldRoot = setWorldRoot(std::make_unique<Node>());
    worldRoot->addChild(std::make_unique<DrawableNode>(
        new sf::Sprite(*TextureList::getTexture(TextureId::BattleBackground))));
    // Children draw in the order they are added: background, fighters, markers, animations. Both
    // layers stay unmoved, so a position worked out for a figure also holds in the markers' layer.
    fightersLayer = worldRoot->addChild(std::make_unique<Node>());
    markersLayer = worldRoot->addChild(std::make_unique<Node>());
    turnMarker = markersLayer->addChild(createTurnMarker());
    // Last, so that animations draw over the fighters.
    worldRoot->addChild(takeAnimationLayer());
    // Needs fightersLayer. Only the party gets its figures here; enemies get theirs as addEnemy()
    // brings them in.
    addMissingMemberFigures();
}

// Both steps need the model and the figures. They still exist here: the model goes after this
// body, and the world tree with the base class after that.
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
        // The order of the tests matters: an entity is read only once the formation is known to
        // hold it, as a replaced party's members may be gone. Enemies fail the first test. The
        // second leaves a member alone that points at some other figure by now.
        if (isInFormation(entity) && entity->getNode() == figure) {
            entity->setNode(nullptr);
        }
    }
}

void SceneManagerBattle::addEnemy(std::unique_ptr<Entity> enemy) {
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    Entity* added = enemy.get();
    model->addEnemy(std::move(enemy));
    // The figure must stand before getFigureBounds() is asked, or the bounds come back empty and
    // the bar lands at the world's origin.
    addFighterNode(added);
    const float figureWidth = added->getSprite()->getLocalBounds().width;
    const sf::FloatRect bounds = getFigureBounds(added);
    auto bar = std::make_unique<HealthBarNode>(added);
    // Centres the bar under the figure on a whole pixel. With the figure's left edge at 700, a
    // width of 50 and a bar 40 wide, x is 700 + 5 = 705. The place is set once and does not follow
    // the figure.
    bar->translate(std::floor(bounds.left + (figureWidth - HealthBarNode::width) / 2.f),
                   bounds.top + bounds.height + healthBarGap);
    healthBars.emplace_back(added, markersLayer->addChild(std::move(bar)));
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
    // Placed from the figure's own origin: for a sprite 50 wide, x is 25 - 8 = 17, and the marker
    // starts 10 above the top.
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
    // The party's places come out as (50, 150), (90, 190), (50, 230): y grows by 40 each time
    // while x swings to and fro. Enemies mirror this from the right edge.
    teamSteps[team].x = -teamSteps[team].x;
    figures.push_back(fightersLayer->addChild(std::move(figure)));
}

// Members who have a figure are skipped, so this can run before every turn without doubling
// anybody.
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

// An unknown fighter gives an empty rectangle at the origin, so callers that place something by it
// must make sure of the figure first.
sf::FloatRect SceneManagerBattle::getFigureBounds(const Entity* entity) const {
    EntityNode* figure = findFigure(entity);
    if (figure == nullptr) {
        return {};
    }
    return figure->getTransform().transformRect(figure->getEntity()->getSprite()->getLocalBounds());
}

void SceneManagerBattle::onUpdate() {
    // The count runs from one onUpdate() to the next, so what lands while the trees and animations
    // update, just before this call, still stacks with what the previous call set off.
    numbersThisFrame.clear();
    if (summaryState == SummaryState::Open) {
        updateVictorySummary();
        return;
    }
    if (summaryState == SummaryState::Closed) {
        // Won and told: the battle only waits to be taken off the stack.
        return;
    }
    // While a target is being chosen the command menu is not read, so one key press cannot serve
    // both.
    if (model->isSelectingTarget()) {
        updateTargetSelection();
        return;
    }
    // Nobody is on turn before the first turn. The next one begins only when the awaited
    // animations are over, and the return leaves its first action to the next frame.
    if (model->getCurrentEntity() == nullptr || model->isTurnDone()) {
        if (!hasAnimations()) {
            nextTurn();
            if (model->getOutcome() == BattleModel::Outcome::Victory) {
                openVictorySummary();
            }
        }
        return;
    }
    model->takeAITurn();
    Entity* current = model->getCurrentEntity();
    // The call above may have ended the turn, so this is asked again, and before current is used.
    // Otherwise the menu would take keys for a turn that is over.
    if (!model->isTurnDone() && current->isPlayerControlled()) {
        handleCommandInput();
    }
}

void SceneManagerBattle::handleCommandInput() {
    MenuNode* menu = getMenu();
    // Remembered before the keys are read. A refused choice writes the note without moving the
    // cursor, so the note outlasts the frame that wrote it.
    const unsigned int selected = menu->getSelected();
    menu->handleInput();
    // The note told why the command under the cursor is greyed.
    if (menu->getSelected() != selected) {
        clearCommandNote();
    }
}

const NoteBox& SceneManagerBattle::getCommandNote() const {
    return *commandNote;
}

void SceneManagerBattle::clearCommandNote() {
    commandNote->setText({}, commandNoteColour);
}

void SceneManagerBattle::nextTurn() {
    // Done before the model moves on, so that markTurn() finds a figure when the turn falls to a
    // member who has just joined.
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
    // The old options hold the previous fighter in their callbacks and must not survive into this
    // turn.
    menu->clear();
    menu->AddOption(
        texts.get("battle_menu.attack"), [this, user]() { chooseAttack(user); }, true);
    // Without skills the command is listed but greyed, and choosing it leads to the refused
    // callback set in the constructor.
    menu->AddOption(
        texts.get("battle_menu.skill"), [this, user]() { openSkillMenu(user); },
        !user->getSkills().empty());
    menu->setVisibility(true);
    // Worked out after the options are in, as it depends on the rows: two rows of 20 give 2 * 20 +
    // 6 = 46. The transform is replaced rather than added to, or the note would sink further every
    // turn.
    const float below =
        static_cast<float>(menu->getVisibleRows() * menu->getLineHeight() + menuGap);
    commandNote->setTransform(sf::Transform().translate(0.f, below));
    clearCommandNote();
}

void SceneManagerBattle::closeCommandMenu() {
    MenuNode* menu = getMenu();
    // Also deletes an open skill menu.
    menu->clear();
    menu->setVisibility(false);
    clearCommandNote();
}

void SceneManagerBattle::chooseAttack(Entity* user) {
    // If the command needs a target, the model enters target selection, and onUpdate() turns to
    // updateTargetSelection() from the next frame on.
    model->chooseAttack(user);
}

void SceneManagerBattle::openSkillMenu(Entity* user) {
    auto skillMenu = std::make_unique<SkillMenuNode>(skillMenuWidth);
    skillMenu->setCancelable(true);
    skillMenu->translate(static_cast<float>(commandMenuWidth + menuGap), 0.f);
    Localization& texts = Localization::getInstance();
    for (const auto& skill : user->getSkills()) {
        Skill* offered = skill.get();
        // The mana the skill needs, in whole points.
        const std::string cost = std::to_string(truncateToInt(std::ceil(offered->getCost())));
        const SkillMenuNode::Row row{
            texts.get(offered->getName()), texts.getFormatted("battle_menu.skill_cost", {cost}),
            offered->getDescription(),
            texts.getFormatted("battle_menu.skill_needs_mana",
                               std::vector<std::string>{cost, std::to_string(user->getMana())})};
        // Whether the user can pay is settled as the list opens, and so is the mana named in the
        // refusal text. The callback keeps plain pointers, so user and skill must outlive the
        // menu.
        skillMenu->addSkill(
            row, [this, user, offered]() { chooseSkill(user, offered); },
            BattleModel::canPayFor(*user, *offered));
    }
    clearCommandNote();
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
    // Not joined to the cursor keys above: with Down and Confirm in the same frame the cursor
    // moves first, and the new target is confirmed. Confirm wins over Cancel, as Down does over
    // Up.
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
    // The menus are not closed here but on the model's TurnEnds event, so that a turn ended in any
    // other way closes them too.
    model->finishTurn();
}

bool SceneManagerBattle::isFinished() {
    if (ended) {
        return true;
    }
    // The blow that decides the fight may still be in the air. Rising numbers are not awaited and
    // do not hold the end back.
    if (hasAnimations() || summaryState == SummaryState::Open) {
        return false;
    }
    switch (model->checkEnd()) {
    case BattleModel::Outcome::Undecided:
        return false;
    case BattleModel::Outcome::Victory:
        // The context is there only once the scene has been pushed; without it getContext()
        // throws.
        getContext().story.noteBattleWon(felledTypes());
        break;
    case BattleModel::Outcome::Defeat:
        std::cout << "Game Over!" << std::endl;
        GameController::getInstance().checkPartyDefeated();
        RunEnding::lost(getContext(), getEnemies());
        break;
    }
    // Set after the outcome has been dealt with. Later calls stop at the first test, so the
    // victory is noted, or the defeat handled, only once.
    ended = true;
    return true;
}

std::vector<int> SceneManagerBattle::felledTypes() const {
    std::vector<int> types;
    for (Entity* entity : getEnemies()) {
        const auto* enemy = dynamic_cast<const Enemy*>(entity);
        // An opponent that is not an Enemy is counted as a bat. Each one gets its own entry, so
        // two of the same type appear twice.
        types.push_back(enemy != nullptr ? enemy->getType() : EnemyKind::Bat);
    }
    return types;
}

// Runs inside the model's own calls. Turns, hits, heals and falls show at once, while experience,
// levels and skills are only stored until describeRewards() reads them. Other events are ignored.
void SceneManagerBattle::onBattleEvent(const BattleEvent& event) {
    if (const auto* turn = std::get_if<BattleEvents::TurnBegins>(&event)) {
        markTurn(turn->fighter);
    } else if (std::holds_alternative<BattleEvents::TurnEnds>(event)) {
        closeCommandMenu();
    } else if (const auto* hit = std::get_if<BattleEvents::Hit>(&event)) {
        showHit(*hit);
    } else if (const auto* heal = std::get_if<BattleEvents::Heal>(&event)) {
        showNumber(heal->target, "+" + std::to_string(heal->amount),
                   FloatingNumber::healingColour());
    } else if (const auto* fall = std::get_if<BattleEvents::FighterFalls>(&event)) {
        // The marker goes only if the fallen fighter is the one on turn; when somebody else falls
        // it must stay.
        if (turnMarker->isVisible() && model->getCurrentEntity() == fall->fighter) {
            turnMarker->setVisibility(false);
        }
    } else if (std::holds_alternative<BattleEvents::Victory>(event)) {
        turnMarker->setVisibility(false);
    } else if (const auto* gain = std::get_if<BattleEvents::ExperienceGained>(&event)) {
        experienceGained = gain->amount;
    } else if (const auto* level = std::get_if<BattleEvents::LevelUp>(&event)) {
        const auto found =
            std::find_if(levelsReached.begin(), levelsReached.end(),
                         [&](const auto& entry) { return entry.first == level->member; });
        // One entry for each member, holding the latest level: somebody who rises to 4 and then to
        // 5 gets a single line, for 5. Skills are all kept instead.
        if (found != levelsReached.end()) {
            found->second = level->level;
        } else {
            levelsReached.emplace_back(level->member, level->level);
        }
    } else if (const auto* learned = std::get_if<BattleEvents::SkillLearned>(&event)) {
        skillsLearned.emplace_back(learned->fighter,
                                   Localization::getInstance().get(learned->skill->getName()));
    }
}

void SceneManagerBattle::markTurn(const Entity* fighter) {
    EntityNode* figure = findFigure(fighter);
    if (figure == nullptr) {
        turnMarker->setVisibility(false);
        return;
    }
    const float figureWidth = figure->getEntity()->getSprite()->getLocalBounds().width;
    // Starting from a copy of the figure's transform makes the offset count from the figure. For a
    // sprite 45 wide, (45 - 14) / 2 = 15.5 becomes 15, which keeps the arrow on whole pixels.
    sf::Transform place = figure->getTransform();
    place.translate(std::floor((figureWidth - turnMarkerWidth) / 2.f), turnMarkerTop);
    turnMarker->setTransform(place);
    turnMarker->setVisibility(true);
}

void SceneManagerBattle::showHit(const BattleEvents::Hit& hit) {
    // A hit on the fallen takes nothing, and there is no figure to show it over.
    if (hit.amount == 0 && hit.target->isDead()) {
        return;
    }
    showNumber(hit.target, std::to_string(hit.amount), FloatingNumber::colourOf(hit.type));
}

void SceneManagerBattle::showNumber(const Entity* fighter, const std::string& text,
                                    const sf::Color& colour) {
    // Without a figure the bounds would be empty and the number would rise from the world's
    // origin.
    if (findFigure(fighter) == nullptr) {
        return;
    }
    const sf::FloatRect bounds = getFigureBounds(fighter);
    // A fighter's first number finds 0 here. With the figure's middle at y = 180, three numbers in
    // one frame start at 180, 160 and 140.
    const int stacked = numbersThisFrame[fighter]++;
    const sf::Vector2f anchor(bounds.left + bounds.width / 2.f,
                              bounds.top + bounds.height / 2.f -
                                  numberStacking * static_cast<float>(stacked));
    addAnimation(FloatingNumber::create(text, colour, anchor));
}

// Called by the model. The scene's showAnimation() goes the other way, into the model, so both are
// needed.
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

void SceneManagerBattle::openVictorySummary() {
    // Must come first: granting the rewards sends the events that fill experienceGained,
    // levelsReached and skillsLearned, and describeRewards() below reads them.
    model->grantVictoryRewards();
    // The turn that began after the deciding one is nobody's to take.
    closeCommandMenu();
    turnMarker->setVisibility(false);
    Localization& texts = Localization::getInstance();
    auto shown = std::make_unique<VictorySummary>(
        texts.get("battle_summary.title"), describeRewards(), texts.get("battle_summary.continue"),
        getWidth(), getHeight());
    summary = getGuiRoot()->addChild(std::move(shown));
    summaryState = SummaryState::Open;
}

// The experience line is always there. The rest follows the formation, not the order of the
// events: each member's level, then the skills learned. A member who gained neither gets no line.
std::vector<std::string> SceneManagerBattle::describeRewards() const {
    Localization& texts = Localization::getInstance();
    std::vector<std::string> lines{
        texts.getFormatted("battle_summary.experience", {std::to_string(experienceGained)})};
    for (const PartyMember* member : getFormation()) {
        for (const auto& reached : levelsReached) {
            if (reached.first == member) {
                lines.push_back(texts.getFormatted(
                    "battle_summary.level_up", {nameOf(member), std::to_string(reached.second)}));
            }
        }
        for (const auto& learned : skillsLearned) {
            if (learned.first == member) {
                lines.push_back(
                    texts.getFormatted("battle_summary.skill", {nameOf(member), learned.second}));
            }
        }
    }
    return lines;
}

std::string SceneManagerBattle::nameOf(const Entity* member) const {
    const auto& formation = getFormation();
    // Counted from 1, so the first in the formation is member 1. The member must be in the
    // formation; anybody else would get the number after the last.
    const auto place = std::find(formation.begin(), formation.end(), member) - formation.begin();
    return Localization::getInstance().getFormatted("battle_summary.member",
                                                    {std::to_string(place + 1)});
}

// Confirm held since the deciding command must be let go first, or the
// summary would close before anybody could read it.
void SceneManagerBattle::updateVictorySummary() {
    if (summaryConfirm.isPressed(GameController::getInstance().getKeyLatch())) {
        getGuiRoot()->removeChild(summary);
        summary = nullptr;
        // Closed rather than NotShown: onUpdate() then stops early instead of opening a second
        // summary, and isFinished() is free to end the battle.
        summaryState = SummaryState::Closed;
    }
}

Entity* SceneManagerBattle::getCurrentEntity() const {
    return model->getCurrentEntity();
}

MenuNode* SceneManagerBattle::getCommandMenu() {
    return getMenu();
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

DrawableNode* SceneManagerBattle::getTurnMarker() {
    return turnMarker;
}

HealthBarNode* SceneManagerBattle::getHealthBar(const Entity* enemy) const {
    for (const auto& entry : healthBars) {
        if (entry.first == enemy) {
            return entry.second;
        }
    }
    return nullptr;
}

std::size_t SceneManagerBattle::countNumbers() const {
    // Counts every animation the scene does not wait for, so it is right only as long as the
    // numbers are the only such ones.
    return countAnimations(false);
}

VictorySummary* SceneManagerBattle::getVictorySummary() {
    return summary;
}
