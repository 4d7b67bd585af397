#include "core/GameController.h"

#include "core/Configuration.h"
#include "dungeon/DungeonConfiguration.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManager.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerGameOver.h"

#include <algorithm>
#include <ctime>

GameController& GameController::getInstance() {
    static GameController* instance = new GameController();
    return *instance;
}

GameController::GameController()
    : backToMenuRequested(false), gameOver(false), renderTarget(nullptr), width(640),
      height(480), dungeonLevel(0), clock(&sfmlClock), keySource(&sfmlKeys),
      keyLatch(static_cast<std::size_t>(Configuration::getInstance().getKeyCount()), false),
      // seed() maps a state of 0 (mod 2147483647) to 1, as the generator needs.
      randomEngine(static_cast<std::uint32_t>(std::time(nullptr))) {}

GameController::~GameController() = default;

Party* GameController::getParty() {
    return party.get();
}

void GameController::setParty(Party* newParty) {
    party.reset(newParty);
}

void GameController::setDungeonConfiguration(DungeonConfiguration* configuration) {
    dungeonConfiguration.reset(configuration);
}

sf::RenderTarget* GameController::getRenderTarget() {
    return renderTarget;
}

void GameController::setRenderTarget(sf::RenderTarget* target) {
    renderTarget = target;
}

int GameController::getWidth() const {
    return width;
}

int GameController::getHeight() const {
    return height;
}

float GameController::getFrameTime() const {
    return frameTime.asSeconds();
}

std::minstd_rand0& GameController::getRandomEngine() {
    return randomEngine;
}

SceneManager* GameController::getActiveScene() {
    return scenes.empty() ? nullptr : scenes.back().get();
}

int GameController::getSceneCount() const {
    return static_cast<int>(scenes.size());
}

int GameController::getDungeonLevel() const {
    return dungeonLevel;
}

bool GameController::isActionTriggered(KeyAction action) {
    const auto index = static_cast<std::size_t>(action);
    if (keyLatch.at(index)) {
        return false;
    }
    if (!isKeyPressed(Configuration::getInstance().getKey(action))) {
        return false;
    }
    keyLatch[index] = true;
    return true;
}

bool GameController::isKeyPressed(sf::Keyboard::Key key) const {
    return keySource->isKeyPressed(key);
}

void GameController::setKeySource(KeySource* source) {
    keySource = source != nullptr ? source : &sfmlKeys;
}

void GameController::setFrameClock(FrameClock* frameClock) {
    clock = frameClock != nullptr ? frameClock : &sfmlClock;
}

void GameController::pushScene(SceneManager* scene) {
    scenes.emplace_back(scene);
}

void GameController::tick() {
    frameTime = clock->restart();
    releaseLatches();
    updateScenes();
    drawScenes();
    popFinishedScene();
    if (backToMenuRequested) {
        returnToMainMenu();
        backToMenuRequested = false;
    }
}

void GameController::releaseLatches() {
    const Configuration& configuration = Configuration::getInstance();
    for (std::size_t i = 0; i < keyLatch.size(); ++i) {
        if (keyLatch[i] && !isKeyPressed(configuration.getKey(static_cast<KeyAction>(i)))) {
            keyLatch[i] = false;
        }
    }
}

void GameController::updateScenes() {
    // A scene may push a scene or move itself off the stack while it updates
    // (stairs up); the walk goes on below the index it was at.
    for (std::size_t i = scenes.size(); i-- > 0;) {
        if (i >= scenes.size()) {
            continue;
        }
        SceneManager* scene = scenes[i].get();
        scene->update();
        if (scene->pausesSceneBelow()) {
            break;
        }
    }
}

void GameController::drawScenes() {
    if (scenes.empty()) {
        return;
    }
    std::size_t first = scenes.size() - 1;
    while (first > 0 && scenes[first]->isTransparent()) {
        --first;
    }
    if (renderTarget != nullptr) {
        renderTarget->clear(sf::Color(0, 0, 0, 255));
    }
    for (std::size_t i = first; i < scenes.size(); ++i) {
        scenes[i]->draw();
    }
}

void GameController::popFinishedScene() {
    if (scenes.empty() || !scenes.back()->isFinished()) {
        return;
    }
    scenes.pop_back();
    if (gameOver) {
        showGameOver();
    }
}

void GameController::startBattle(const std::vector<Entity*>& enemies) {
    auto battle = std::make_unique<SceneManagerBattle>(renderTarget, width, height);
    for (Entity* enemy : enemies) {
        battle->addEnemy(enemy);
    }
    pushScene(battle.release());
}

void GameController::checkPartyDefeated() {
    if (!party) {
        gameOver = true;
        return;
    }
    party->refresh();
    const auto& formation = party->getFormation();
    gameOver = std::none_of(formation.begin(), formation.end(),
                            [](const PartyMember* member) { return !member->isDead(); });
}

void GameController::requestMainMenu() {
    backToMenuRequested = true;
}

void GameController::returnToMainMenu() {
    while (scenes.size() > 1) {
        scenes.pop_back();
    }
    levelsBelow.clear();
    dungeonLevel = 0;
}

void GameController::showGameOver() {
    if (!gameOver) {
        return;
    }
    returnToMainMenu();
    gameOver = false;
    pushScene(new SceneManagerGameOver(renderTarget, width, height));
}

void GameController::ascendLevel() {
    if (dungeonLevel < 2) {
        return;
    }
    --dungeonLevel;
    levelsBelow.push_back(std::move(scenes.back()));
    scenes.pop_back();
}

void GameController::descendLevel() {
    if (!levelsBelow.empty()) {
        ++dungeonLevel;
        scenes.push_back(std::move(levelsBelow.back()));
        levelsBelow.pop_back();
    } else if (dungeonConfiguration && dungeonLevel + 1 <= dungeonConfiguration->getLevelCount()) {
        ++dungeonLevel;
        pushScene(dungeonConfiguration->createLevel(dungeonLevel));
    }
}
