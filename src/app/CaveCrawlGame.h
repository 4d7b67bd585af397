#pragma once

#include "core/Game.h"

#include <memory>

class BattleListener;
class Party;
struct Context;

// Cave Crawl as the controller runs it: it keeps the run's party and makes
// the battle, game-over, dungeon and message scenes.
class CaveCrawlGame : public Game {
public:
    // The context (which must outlive the game) gives the run summary its
    // run and the player's keys.
    explicit CaveCrawlGame(const Context& context);
    virtual ~CaveCrawlGame();

    Party* getParty() override;
    void setParty(Party* party) override;
    bool isPartyDefeated() override;
    std::string describeState(Scene* top) override;

    std::unique_ptr<Scene> createBattle(const std::vector<Entity*>& enemies) override;
    std::unique_ptr<Scene> createGameOver() override;
    std::unique_ptr<Scene> createVictory() override;
    std::unique_ptr<Scene> createRunSummary() override;
    std::unique_ptr<Scene> createDungeonLevel(int mapWidth, int mapHeight, int seed,
                                              int dungeonLevel) override;
    std::unique_ptr<Scene> createMessage(const std::string& text) override;

    // Hears the events of every battle made from now on (not owned; null
    // for nobody). The sound layer listens this way.
    void setBattleListener(BattleListener* listener);

private:
    const Context& context;
    std::unique_ptr<Party> party;
    BattleListener* battleListener = nullptr;
};
