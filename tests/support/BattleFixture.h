#pragma once

#include "app/CaveCrawlGame.h"
#include "core/GameContext.h"
#include "core/GameController.h"
#include "rules/BattleModel.h"
#include "rules/CharacterClass.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

#include <gtest/gtest.h>

#include <memory>

// A battle of the rules alone, without a window: a running BattleModel that
// fights for an empty party, which the controller holds as the run's party
// (members that die refresh it). Enemies added here belong to the battle,
// members to the party. Nothing is drawn, so the battle shows no animations.
class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        controller().setGame(std::make_unique<CaveCrawlGame>(context.get()));
        party = new Party();
        controller().setParty(party);
        model = std::make_unique<BattleModel>(party);
        battle = model.get();
    }

    void TearDown() override { model.reset(); }

    static GameController& controller() { return GameController::getInstance(); }

    // Health, Defense and Speed as given; every other attribute 10.
    static void setUp(Entity& entity, int health, int defense = 1, int speed = 10) {
        entity.setAttributes(health, 10, 10, 10, defense, defense, speed);
    }

    Entity* addEnemy(int health = 12, int team = 1) {
        auto enemy = std::make_unique<Entity>(10);
        setUp(*enemy, health);
        enemy->setTeamId(team);
        Entity* added = enemy.get();
        battle->addEnemy(std::move(enemy));
        return added;
    }

    PartyMember* addMember(int health = 12) {
        PartyMember* member =
            party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
        setUp(*member, health);
        member->setTeamId(0);
        return member;
    }

    GameContext context{GameController::getInstance()};
    std::unique_ptr<BattleModel> model;
    BattleModel* battle = nullptr;
    Party* party = nullptr;
};
