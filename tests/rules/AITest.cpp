/*
 * Checks how the computer-controlled side picks a target and spends its turn. The first tests call
 * AIRandom directly and cover which entities are candidates, how a draw maps to one of them, what
 * happens when there are none and which battle is searched. The last two let an entity take whole
 * turns and read its action from the changes in health and mana. Random results are made
 * repeatable by seeding the shared generator first.
 */
#include "core/InvalidArgumentException.h"
#include "rules/AIRandom.h"
#include "enemies/EnemyFactory.h"
#include "support/BattleFixture.h"
#include "support/RandomSeeds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace BattleEnums;

class AITest : public BattleFixture {};

TEST_F(AITest, FindsOnlyLivingEntitiesOfTheAskedSide) {
    Entity* bat = addEnemy();
    Entity* otherBat = addEnemy();
    Entity* deadBat = addEnemy(0);
    PartyMember* hero = addMember();
    PartyMember* deadHero = addMember(0);
    PartyMember* friendOfBats = addMember();
    // A party member on team 1 shows that the side follows the team id and not the class.
    friendOfBats->setTeamId(1);
    (void)deadBat;
    (void)deadHero;
    struct Case {
        int team;
        // True asks for everyone outside the team. Nobody is on team 7, so that case must find all
        // four living entities.
        bool otherTeams;
        std::set<Entity*> expected;
    };
    const Case cases[] = {
        {1, true, {hero}},
        {1, false, {bat, otherBat, friendOfBats}},
        {0, true, {bat, otherBat, friendOfBats}},
        {7, true, {bat, otherBat, hero, friendOfBats}},
    };
    AIRandom ai(bat);
    Random::seed(8);
    for (const Case& c : cases) {
        std::set<Entity*> found;
        // With at most four candidates, 200 picks make it very unlikely to miss one, and the fixed
        // seed makes the outcome repeatable. Comparing sets also catches a pick that should not
        // happen.
        for (int i = 0; i < 200; ++i) {
            found.insert(ai.findRandomEntity(c.team, c.otherTeams));
        }
        EXPECT_EQ(found, c.expected) << c.team << (c.otherTeams ? " others" : " own");
    }
}

TEST_F(AITest, PicksTheDrawnCandidateCountingEnemiesFirst) {
    Entity* bat = addEnemy();
    // The dead bat stands between the living ones, so counting it would shift the later picks.
    addEnemy(0);
    Entity* lastBat = addEnemy();
    PartyMember* hero = addMember();
    AIRandom ai(bat);
    Entity* const order[] = {bat, lastBat, hero};
    for (int draw = 0; draw < 6; ++draw) {
        Random::seed(seedWithFirstDraw(draw));
        EXPECT_EQ(ai.findRandomEntity(0, false) == hero, true) << "one candidate only";
        // Seeded again because the call above may have used up the draw. Draws 0 to 5 must then
        // give bat, lastBat, hero, and the same again.
        Random::seed(seedWithFirstDraw(draw));
        EXPECT_EQ(ai.findRandomEntity(5, true), order[draw % 3]) << draw;
    }
}

TEST_F(AITest, NobodyToFindIsAnError) {
    Entity* bat = addEnemy();
    PartyMember* hero = addMember();
    Attack lethal(1000, true);
    // With the hero dead, only the bat on team 1 is left, so team 0 and everyone outside team 1
    // are both empty.
    hero->receiveAttack(lethal, nullptr);
    struct Case {
        int team;
        bool otherTeams;
        std::string message;
    };
    const Case cases[] = {
        {1, true, "No Entity found without TeamId: 1"},
        {0, false, "No Entity found with TeamId: 0"},
        {-4, false, "No Entity found with TeamId: -4"},
    };
    AIRandom ai(bat);
    for (const Case& c : cases) {
        try {
            ai.findRandomEntity(c.team, c.otherTeams);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const InvalidArgumentException& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST_F(AITest, OnlyTheRunningBattleIsSearched) {
    Entity* bat = addEnemy();
    PartyMember* hero = addMember();
    // Belongs to no battle, so the result can only come from the battle that is running.
    Entity loner(0);
    AIRandom ai(&loner);
    {
        // Shares the party but has no enemies. It ends with this block, and the older battle must
        // then be searched again.
        const BattleModel newer(party);
        EXPECT_EQ(ai.findRandomEntity(1, true), hero) << "the newer battle has no enemies";
    }
    EXPECT_EQ(ai.findRandomEntity(0, true), bat) << "the older battle runs again";
    // With neither party nor enemies there is nobody to find.
    const BattleModel partyless(nullptr);
    EXPECT_THROW(ai.findRandomEntity(1, true), InvalidArgumentException);
}

TEST_F(AITest, EntityWithoutSkillsAlwaysAttacksPlainly) {
    Entity* bat = addEnemy();
    PartyMember* hero = addMember(1000);
    bat->setAttribute(Strength, 10);
    Random::seed(3);
    for (int turn = 1; turn <= 20; ++turn) {
        bat->takeAITurn(battle);
        // Each plain attack takes exactly 10, so the hero ends at 800 and is alive for all 20
        // turns.
        EXPECT_EQ(hero->getHealth(), 1000 - 10 * turn);
    }
}

TEST_F(AITest, BatSplitsItsTurnsBetweenAttackAndSkillAndHitsOnlyTheLiving) {
    Entity* bat = EnemyFactory::create(0);
    bat->setTeamId(1);
    // At 2 mana a bite, 400 turns could cost up to 800, far more than the bat's usual 10.
    bat->setAttribute(MaxMana, 100000);
    // The battle takes ownership; the raw pointer is kept only to act and to read values.
    battle->addEnemy(std::unique_ptr<Entity>(bat));
    addEnemy();
    PartyMember* hero = addMember(100000);
    PartyMember* fallen = addMember(100000);
    hero->setAttribute(Defense, 1);
    hero->setAttribute(MagicDefense, 1);
    Attack lethal(1000000, true);
    fallen->receiveAttack(lethal, nullptr);

    // A plain attack costs no mana; the bite costs 2.
    int plain = 0;
    int bites = 0;
    Random::seed(12);
    for (int turn = 0; turn < 400; ++turn) {
        const int mana = bat->getMana();
        const int health = hero->getHealth();
        bat->takeAITurn(battle);
        ASSERT_LT(hero->getHealth(), health) << "every action hits the living member";
        (bat->getMana() < mana ? bites : plain) += 1;
    }
    EXPECT_EQ(fallen->getHealth(), 0);
    // An even split would be 200 each, so the bound leaves room for chance but fails a clear
    // preference.
    EXPECT_GT(plain, 160);
    EXPECT_GT(bites, 160);
}

} // namespace
