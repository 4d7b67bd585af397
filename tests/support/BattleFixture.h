#pragma once

#include "rules/CharacterClass.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"
#include "support/ScriptedGame.h"

// A game whose active scene is a battle, with an empty party set on the
// controller before the battle is made. Enemies added here belong to the battle, members to the
// party.
class BattleFixture : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        // The battle fights the party it finds when it is made.
        party = new Party();
        controller().setParty(party);
        battle = pushScene<SceneManagerBattle>(&target, 640, 480);
    }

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

    SceneManagerBattle* battle = nullptr;
    Party* party = nullptr;
};
