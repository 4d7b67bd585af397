// The careful player's party and choices, as the simulator plays them. Run
// inside the game's assets: the formation's size comes with its configuration.
#include "BattleSimulator.h"
#include "CarefulChooser.h"
#include "CarefulRun.h"

#include "core/GameController.h"
#include "core/Random.h"
#include "rules/Attack.h"
#include "rules/Battle.h"
#include "rules/BattleModel.h"
#include "rules/CharacterClass.h"
#include "rules/Entity.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/NewRun.h"
#include "rules/PartyMember.h"
#include "support/PartyPrint.h"
#include "support/TestSkills.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <variant>
#include <vector>

namespace {

using namespace BattleEnums;

// The pieces made with this differ in both bonuses at once: 10 and 3 beat 9 and 2, which beat 7
// and 1, which beat 5 and 0. Their order is therefore the same however strength and defense are
// weighed against each other.
Equipment* knife(int strength, int defense = 0) {
    auto* piece = new Equipment(1, 0);
    piece->setAttributeBonus(Strength, strength);
    piece->setAttributeBonus(Defense, defense);
    return piece;
}

// Puts the member on team 0, the party's side; the enemies in these tests are on team 1. Every
// member comes from the same class.
PartyMember* addMember(Party& party) {
    PartyMember* member =
        party.addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
    member->setTeamId(0);
    return member;
}

// Collects what is worn but not by whom, so a test can leave open which member gets which piece. A
// member without a piece adds a null pointer, which makes the comparison with the expected pieces
// fail.
std::set<Equipment*> worn(const Party& party) {
    std::set<Equipment*> pieces;
    for (const PartyMember* member : party.getMembers()) {
        pieces.insert(member->getEquipment(0));
    }
    return pieces;
}

// Three pieces for two members: the weakest must stay in the inventory, whoever gets the other
// two.
TEST(CarefulRun, MembersWearTheBestPiecesAndKeepThemWhileTheyAreAmongTheBest) {
    Party party;
    PartyMember* first = addMember(party);
    PartyMember* second = addMember(party);
    Equipment* weak = knife(5);
    Equipment* strong = knife(9, 2);
    Equipment* middle = knife(7, 1);
    for (Equipment* piece : {weak, strong, middle}) {
        party.addItem(piece);
    }
    CarefulRun::wearBest(party);
    EXPECT_EQ(worn(party), (std::set<Equipment*>{strong, middle}));

    // A better piece from a chest replaces the worse of the two; the other
    // member keeps its piece.
    Equipment* const kept = first->getEquipment(0) == strong ? strong : middle;
    // Noted before the second wearBest, since that call may change who wears what.
    PartyMember* const keeper = first->getEquipment(0) == strong ? first : second;
    Equipment* found = knife(10, 3);
    party.addItem(found);
    CarefulRun::wearBest(party);
    EXPECT_EQ(worn(party), (std::set<Equipment*>{strong, found}));
    if (kept == strong) {
        EXPECT_EQ(keeper->getEquipment(0), strong);
    }
    // A piece that is replaced must also lose its mark as worn, not just its place on the member.
    EXPECT_FALSE(weak->isEquipped());
    EXPECT_FALSE(middle->isEquipped());
}

// The seed is set once, so the six parties come from successive stretches of the same draws. They
// are separate parties, not one that grows.
TEST(CarefulRun, ExploringMoreLevelsFindsMorePiecesAndGainsLevels) {
    GameController::getInstance().seedRun(5);
    double previousLevels = 0.0;
    for (int explored = 0; explored <= 5; ++explored) {
        const std::unique_ptr<Party> party = CarefulRun::partyAfterExploring(explored);
        ASSERT_EQ(party->getMembers().size(), 2u);
        // A new game's party owns three pieces, so after five explored levels there must be eight.
        EXPECT_EQ(party->getInventory().size(), 3u + static_cast<unsigned>(explored))
            << "a chest a level";
        // The sum over both members: two at level 1 make the 2.0 expected of a party that has
        // explored nothing.
        double levels = 0.0;
        for (const PartyMember* member : party->getMembers()) {
            ASSERT_NE(member->getEquipment(0), nullptr) << explored;
            EXPECT_EQ(member->getHealth(), member->getAttribute(MaxHealth)) << "fresh";
            levels += member->getLevel();
        }
        if (explored == 0) {
            EXPECT_EQ(levels, 2.0) << "a new game's party";
        } else {
            EXPECT_GT(levels, previousLevels) << explored;
        }
        previousLevels = levels;
    }
}

// Before it explores, the careful party is a new run's party wearing its
// best pieces, drawn with the same draws: the balance figures are the game's.
TEST(CarefulRun, StartsFromTheNewRunsParty) {
    for (const std::uint32_t seed : {3u, 77u}) {
        GameController::getInstance().seedRun(seed);
        const std::unique_ptr<Party> careful = CarefulRun::partyAfterExploring(0);
        // Read before the second seeding, which would overwrite it.
        const std::uint32_t drawnTo = Random::getState();

        GameController::getInstance().seedRun(seed);
        const std::unique_ptr<Party> fresh = NewRun::createParty();
        // Finds a draw too many or too few that the printed parties would not show. It is checked
        // before wearBest and rest are called on the fresh party, so the careful party must have
        // worn and rested without drawing anything.
        EXPECT_EQ(Random::getState(), drawnTo) << seed;
        CarefulRun::wearBest(*fresh);
        CarefulRun::rest(*fresh);
        // The two parties are separate objects, so they are compared by their printed text.
        EXPECT_EQ(printParty(*fresh), printParty(*careful)) << seed;
    }
}

// The bounds come from the slowest and the fastest spawning: if a level took 190 seconds, they
// would be 11 and 20.
TEST(CarefulRun, MeetsTheWanderersThatSpawnWhileItExplores) {
    GameController::getInstance().seedRun(8);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int met = CarefulRun::drawWanderersMet();
        // One as the level is built, then one every 10 to 19 seconds.
        EXPECT_GE(met, 1 + CarefulRun::secondsPerLevel / 19);
        EXPECT_LE(met, 1 + CarefulRun::secondsPerLevel / 10);
        seen.insert(met);
    }
    // A constant count could lie within the bounds too, so at least two different ones must turn
    // up.
    EXPECT_GT(seen.size(), 1u);
}

// A member on turn against two enemies, the second one nearly beaten.
class CarefulChoice : public testing::Test {
protected:
    // The high speed is there to give the member the turn, which act insists on. The healing test
    // calls act twice, so the member must come up again before anybody else does.
    void SetUp() override {
        member = addMember(party);
        member->setAttribute(Speed, 100);
        member->setAttribute(MaxMana, 1000);
        ally = addMember(party);
        battle = std::make_unique<BattleModel>(&party);
        for (int health : {30, 5}) {
            auto enemy = std::make_unique<Entity>(10);
            enemy->setAttributes(health, 0, 1, 1, 4, 4, 1);
            enemy->setTeamId(1);
            // The plain pointer is taken before the move, which hands the enemy to the battle and
            // leaves the unique_ptr empty. These pointers are good only as long as the battle
            // lives.
            enemies.push_back(enemy.get());
            battle->addEnemy(std::move(enemy));
        }
    }

    // Plays one turn: nextTurn must pick the member, and the chooser must use the turn up, whether
    // with a skill or a blow.
    void act() {
        ASSERT_EQ(battle->nextTurn(), member);
        CarefulChooser::act(*battle);
        EXPECT_TRUE(battle->isTurnDone());
    }

    // Declared before the battle, which is given its address: members are destroyed in reverse
    // order, so the battle goes first.
    Party party;
    PartyMember* member = nullptr;
    PartyMember* ally = nullptr;
    std::unique_ptr<BattleModel> battle;
    std::vector<Entity*> enemies;
};

TEST_F(CarefulChoice, StrikesTheEnemyWithTheLeastHealthLeft) {
    act();
    // The stronger enemy keeps all its 30, so the blow had one target.
    EXPECT_EQ(enemies[0]->getHealth(), 30);
    EXPECT_LT(enemies[1]->getHealth(), 5);
}

TEST_F(CarefulChoice, UsesAnAffordableSkillThatDoesMoreThanABlow) {
    member->addSkill(skillOf(5, {20.f}, AllEnemies));
    act();
    EXPECT_LT(enemies[0]->getHealth(), 30) << "the skill reaches both";
    // The price of 60 shows that the skill was used; a plain blow would have left the mana at
    // 1000.
    EXPECT_EQ(member->getMana(), 1000 - 60);
}

TEST_F(CarefulChoice, LeavesASkillItCannotPayFor) {
    member->addSkill(skillOf(5, {1500.f}, SingleEnemy));
    act();
    EXPECT_EQ(member->getMana(), 1000);
    EXPECT_EQ(enemies[0]->getHealth(), 30);
    EXPECT_LT(enemies[1]->getHealth(), 5) << "a plain blow instead";
}

// Two turns with the same skill: in the first everybody is well and a blow is struck, in the
// second the ally is hurt and gets healed.
TEST_F(CarefulChoice, HealsAnAllyInDangerButNotOneWhoIsWell) {
    member->addSkill(skillOf(1001, {6.f}, SingleAlly));
    act();
    EXPECT_EQ(member->getMana(), 1000) << "nobody needed healing";

    // Defense 8: a blow of 22 takes 7.8 of the ally's 10.
    Attack blow(22, true);
    ally->receiveAttack(blow, nullptr);
    const int wounded = ally->getHealth();
    // About 2.2 of 10 are left, a ratio near 0.22. Healing 6 stays below the 10, so the exact gain
    // can be checked without the maximum cutting it off.
    ASSERT_LT(ally->getHealthRatio(), 0.4f);
    act();
    EXPECT_EQ(ally->getHealth(), wounded + 6);
    EXPECT_EQ(member->getMana(), 1000 - 12);
}

TEST_F(CarefulChoice, LeavesStrengtheningThatDoesNothingNow) {
    member->addSkill(skillOf(101, {3.f, 0.5f}, Self));
    act();
    EXPECT_EQ(member->getMana(), 1000);
    EXPECT_LT(enemies[1]->getHealth(), 5);
}

// Notes, as a battle begins (begun cleared before it), whether every member
// of the formation is at full health and mana.
class WatchedSimulator : public BattleSimulator {
public:
    using BattleSimulator::BattleSimulator;

    // Counts at the first TurnBegins of a battle and skips the later ones, when blows may have
    // fallen. It looks before passing the event on, so nothing the base class does in reply can
    // change the figures.
    void onBattleEvent(const BattleEvent& event) override {
        if (std::holds_alternative<BattleEvents::TurnBegins>(event) && !begun) {
            begun = true;
            for (const Entity* fighter : Battle::getActiveParticipants()) {
                if (fighter->getTeamId() == 0) {
                    ++members;
                    // Counts a member only when health and mana are both full; otherwise rested
                    // falls behind members, and the test sees it.
                    rested += fighter->getHealth() == fighter->getAttribute(MaxHealth) &&
                                      fighter->getMana() == fighter->getAttribute(MaxMana)
                                  ? 1
                                  : 0;
                }
            }
        }
        BattleSimulator::onBattleEvent(event);
    }

    // The test clears this before each battle, while the two counters below add up over all of
    // them.
    bool begun = false;
    int members = 0;
    int rested = 0;
};

struct RestedCase {
    const char* name;
    BattleSimulator::Setup setup;
};

// GoogleTest prints a parameter with this operator, so a failure shows the case's name instead of
// the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RestedCase& rested) {
    return out << rested.name;
}

class EveryBattle : public testing::TestWithParam<RestedCase> {};

// Level-ups and worn pieces raise the maximums but not what a member has: the
// party must be rested for each battle to start at full health.
TEST_P(EveryBattle, StartsWithTheWholePartyAtFullHealthAndMana) {
    GameController::getInstance().seedRun(2);
    WatchedSimulator simulator(GetParam().setup);
    for (int battle = 0; battle < 5; ++battle) {
        simulator.begun = false;
        simulator.playBattle();
    }
    // Five battles with two members each. Without this line the next one would also hold if no
    // battle had been watched at all, as 0 equals 0.
    EXPECT_EQ(simulator.members, 10);
    EXPECT_EQ(simulator.rested, simulator.members);
}

// Sets the fields by name, so the cases do not rely on their order in Setup.
BattleSimulator::Setup setupOf(int partyLevel, bool equipment, int dungeonLevel, bool guardian) {
    BattleSimulator::Setup setup;
    setup.partyLevel = partyLevel;
    setup.equipment = equipment;
    setup.dungeonLevel = dungeonLevel;
    setup.guardian = guardian;
    return setup;
}

// Two cases set the party's level directly; the other two leave it at 1 and choose the battle by
// dungeon level or guardian.
INSTANTIATE_TEST_SUITE_P(
    Settings, EveryBattle,
    testing::Values(RestedCase{"levelled bare-handed", setupOf(6, false, 0, false)},
                    RestedCase{"levelled and equipped", setupOf(6, true, 0, false)},
                    RestedCase{"a careful party on level 4", setupOf(1, false, 4, false)},
                    RestedCase{"a careful party at the guardian", setupOf(1, false, 0, true)}));

} // namespace
