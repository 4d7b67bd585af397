#pragma once

#include "rules/BattleEnums.h"
#include "rules/CharacterClass.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerGameMenu.h"
#include "support/RecordingScene.h"
#include "support/ScriptedGame.h"

#include <initializer_list>
#include <string>
#include <vector>

// A level (a recording scene) with the game menu pushed over it, and a party
// of class-0 members whose pieces the tests choose: every piece here has only
// the bonuses it is given, and skills only when asked for.
class GameMenuFixture : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        party = new Party();
        controller().setParty(party);
    }

    PartyMember* addMember() {
        PartyMember* member =
            party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
        member->setTeamId(0);
        return member;
    }

    // A slot-0 piece in the inventory with Strength and Defense bonuses and
    // skillCount skills of single-enemy physical damage.
    Equipment* addPiece(int strength, int defense = 0, int skillCount = 0) {
        auto* piece = new Equipment(1, 0);
        fit(*piece, strength, defense, skillCount);
        party->addItem(piece);
        return piece;
    }

    static void fit(Equipment& piece, int strength, int defense, int skillCount) {
        piece.setAttributeBonus(BattleEnums::Strength, strength);
        piece.setAttributeBonus(BattleEnums::Defense, defense);
        SkillGenerator& skills = piece.getSkillGenerator();
        skills.addTargetWeight(BattleEnums::SingleEnemy, 1.0f);
        skills.addAttackTypeWeight(BattleEnums::Physical, 1.0f);
        skills.addEffectTypeWeight(BattleEnums::Damage, 1.0f, false);
        piece.setSkillStrengthBase(10.0f);
        piece.generateSkills(skillCount);
    }

    // The level below and the menu over it; the menu runs from the next frame.
    SceneManagerGameMenu* openMenu() {
        level = pushScene<RecordingScene>(log, "level");
        return menu = pushScene<SceneManagerGameMenu>(&target, 640, 480);
    }

    void taps(std::initializer_list<sf::Keyboard::Key> keyList) {
        for (const sf::Keyboard::Key key : keyList) {
            tap(key);
        }
    }

    static constexpr sf::Keyboard::Key up = sf::Keyboard::Up;
    static constexpr sf::Keyboard::Key down = sf::Keyboard::Down;
    static constexpr sf::Keyboard::Key left = sf::Keyboard::Left;
    static constexpr sf::Keyboard::Key right = sf::Keyboard::Right;
    static constexpr sf::Keyboard::Key confirm = sf::Keyboard::Space;
    static constexpr sf::Keyboard::Key cancel = sf::Keyboard::Delete;

    Party* party = nullptr;
    std::vector<std::string> log;
    RecordingScene* level = nullptr;
    SceneManagerGameMenu* menu = nullptr;
};
