#pragma once

#include "core/TextureId.h"
#include "rules/CharacterClass.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "support/InspectableBattle.h"
#include "support/RecordingScene.h"
#include "support/ScriptedGame.h"

#include <memory>
#include <string>
#include <vector>

// A game with a recording scene at the bottom of the stack and an empty
// party; tests fill the party and the enemies, then start the battle, which
// is driven by scripted keys one frame at a time.
class BattleSceneFixture : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        controller().pushScene(std::make_unique<RecordingScene>(log, "dungeon"));
        party = new Party();
        controller().setParty(party);
    }

    // Defense 1, every attribute not named 10.
    PartyMember* addMember(int health = 100, int speed = 10, int strength = 10) {
        PartyMember* member =
            party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
        member->setAttributes(health, 10, strength, 10, 1, 1, speed);
        member->setTeamId(0);
        return member;
    }

    Entity* addEnemy(int health = 100, int speed = 5, int reward = 5) {
        auto enemy = std::make_unique<Entity>(reward);
        enemy->setAttributes(health, 10, 10, 10, 1, 1, speed);
        enemy->setTeamId(1);
        enemy->setTexture(TextureId::Bat);
        pendingEnemies.push_back(std::move(enemy));
        return pendingEnemies.back().get();
    }

    // Pushes the battle with the enemies added so far.
    InspectableBattle* startBattle() {
        battle = pushScene<InspectableBattle>(&target);
        for (auto& enemy : pendingEnemies) {
            battle->addEnemy(std::move(enemy));
        }
        pendingEnemies.clear();
        return battle;
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            controller().tick();
        }
    }

    // Runs frames until a party member has the command menu; false if that
    // does not happen within the given number of frames.
    bool runUntilCommand(int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (battle->isAwaitingCommand()) {
                return true;
            }
            controller().tick();
        }
        return battle->isAwaitingCommand();
    }

    // Taps each key in turn.
    void taps(const std::vector<sf::Keyboard::Key>& sequence) {
        for (sf::Keyboard::Key key : sequence) {
            tap(key);
        }
    }

    static constexpr sf::Keyboard::Key confirm = sf::Keyboard::Space;
    static constexpr sf::Keyboard::Key cancel = sf::Keyboard::Delete;

    std::vector<std::string> log;
    Party* party = nullptr;
    InspectableBattle* battle = nullptr;
    std::vector<std::unique_ptr<Entity>> pendingEnemies;
};
