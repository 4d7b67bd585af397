/*
 * Builds the scenes of a run on request and owns the party that is carried between them. Each
 * create method reads the render target and screen size from the controller at the time of the
 * call and hands the new scene to the caller; none of them pushes it. Two things are shared
 * between calls: the party, replaced through setParty, and the battle listener, which has to be
 * set before a battle is made to hear it.
 */
#include "app/CaveCrawlGame.h"

#include "app/RunSummary.h"
#include "core/Context.h"
#include "core/GameController.h"
#include "core/RunStory.h"
#include "core/SettingsStore.h"
#include "rules/BattleModel.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameOver.h"
#include "scenes/SceneManagerMessage.h"
#include "scenes/SceneManagerRunSummary.h"

#include <algorithm>
#include <optional>
#include <utility>

CaveCrawlGame::CaveCrawlGame(const Context& context) : context(context) {}

CaveCrawlGame::~CaveCrawlGame() = default;

Party* CaveCrawlGame::getParty() {
    return party.get();
}

// Takes ownership and destroys the party held before, so pointers from an earlier getParty dangle
// afterwards. Null leaves the game without a party. Never pass the party already held: reset would
// delete it and keep the dead pointer.
void CaveCrawlGame::setParty(Party* newParty) {
    party.reset(newParty);
}

std::string CaveCrawlGame::describeState(Scene* top) {
    return "scene " + RunSummary::describeScene(top) + ", party " +
           RunSummary::describeParty(party.get());
}

// True without a party, and also for an empty formation, because none_of finds nobody alive in it.
// With three members of whom two are dead, the living one makes it false.
bool CaveCrawlGame::isPartyDefeated() {
    if (!party) {
        return true;
    }
    party->refresh();
    const auto& formation = party->getFormation();
    return std::none_of(formation.begin(), formation.end(),
                        [](const PartyMember* member) { return !member->isDead(); });
}

std::unique_ptr<Scene> CaveCrawlGame::createBattle(const std::vector<Entity*>& enemies) {
    GameController& controller = GameController::getInstance();
    auto battle = std::make_unique<SceneManagerBattle>(
        controller.getRenderTarget(), controller.getWidth(), controller.getHeight());
    // Ownership of each raw pointer passes on here, so the caller must not delete the enemies, and
    // none may be listed twice.
    for (Entity* enemy : enemies) {
        battle->addEnemy(std::unique_ptr<Entity>(enemy));
    }
    if (battleListener != nullptr) {
        battle->getModel().addListener(battleListener);
    }
    return battle;
}

void CaveCrawlGame::setBattleListener(BattleListener* listener) {
    battleListener = listener;
}

std::unique_ptr<Scene> CaveCrawlGame::createGameOver() {
    GameController& controller = GameController::getInstance();
    return std::make_unique<SceneManagerGameOver>(controller.getRenderTarget(),
                                                  controller.getWidth(), controller.getHeight());
}

std::unique_ptr<Scene> CaveCrawlGame::createVictory() {
    GameController& controller = GameController::getInstance();
    return std::make_unique<SceneManagerGameOver>(controller.getRenderTarget(),
                                                  controller.getWidth(), controller.getHeight(),
                                                  TextureId::Victory);
}

// Null when the story has no ended run to give, so the caller must check the result before using
// it.
std::unique_ptr<Scene> CaveCrawlGame::createRunSummary() {
    std::optional<RunRecord> ended = context.story.takeEnded();
    if (!ended) {
        return nullptr;
    }
    GameController& controller = GameController::getInstance();
    return std::make_unique<SceneManagerRunSummary>(
        controller.getRenderTarget(), controller.getWidth(), controller.getHeight(),
        std::move(*ended), context.settings.getSettings().keys);
}

std::unique_ptr<Scene> CaveCrawlGame::createDungeonLevel(int mapWidth, int mapHeight, int seed,
                                                         int dungeonLevel) {
    GameController& controller = GameController::getInstance();
    // The screen size goes before the map size; all are plain integers, so a swapped pair would
    // still compile.
    return std::make_unique<SceneManagerDungeon>(controller.getRenderTarget(),
                                                 controller.getWidth(), controller.getHeight(),
                                                 mapWidth, mapHeight, seed, dungeonLevel);
}

std::unique_ptr<Scene> CaveCrawlGame::createMessage(const std::string& text) {
    GameController& controller = GameController::getInstance();
    return std::make_unique<SceneManagerMessage>(
        controller.getRenderTarget(), controller.getWidth(), controller.getHeight(), text);
}
