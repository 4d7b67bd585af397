#pragma once

#include "app/CaveCrawlGame.h"
#include "core/GameController.h"
#include "rules/Entity.h"
#include "scenes/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

// A battle that is over as soon as it is pushed: for walking tests, where
// a wandering enemy must not hold up the walk.
class FinishedBattle : public SceneManager {
public:
    FinishedBattle(sf::RenderTarget* target, const std::vector<Entity*>& enemies)
        : SceneManager(target, 640, 480) {
        for (Entity* enemy : enemies) {
            this->enemies.emplace_back(enemy);
        }
    }
    bool isFinished() override { return true; }

protected:
    void onUpdate() override {}

private:
    std::vector<std::unique_ptr<Entity>> enemies;
};

// Cave Crawl that notes the messages and battles it is asked for. With
// quickBattles its battles end at once.
class RecordingGame : public CaveCrawlGame {
public:
    RecordingGame(const Context& context, sf::RenderTarget* target, bool quickBattles = false)
        : CaveCrawlGame(context), target(target), quickBattles(quickBattles) {}

    std::unique_ptr<Scene> createBattle(const std::vector<Entity*>& enemies) override {
        std::vector<int> teams;
        for (Entity* enemy : enemies) {
            teams.push_back(enemy->getTeamId());
        }
        battles.push_back(teams);
        if (quickBattles) {
            return std::make_unique<FinishedBattle>(target, enemies);
        }
        return CaveCrawlGame::createBattle(enemies);
    }

    std::unique_ptr<Scene> createMessage(const std::string& text) override {
        messages.push_back(text);
        return CaveCrawlGame::createMessage(text);
    }

    // The team ids of each battle's enemies, in order.
    std::vector<std::vector<int>> battles;
    std::vector<std::string> messages;

private:
    sf::RenderTarget* target;
    bool quickBattles;
};

// Makes the controller run a RecordingGame and hands back a look at it.
inline RecordingGame* installRecordingGame(const Context& context, sf::RenderTarget* target,
                                           bool quickBattles = false) {
    auto recording = std::make_unique<RecordingGame>(context, target, quickBattles);
    RecordingGame* installed = recording.get();
    GameController::getInstance().setGame(std::move(recording));
    return installed;
}
