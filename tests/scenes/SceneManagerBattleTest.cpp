/*
 * Plays battles frame by frame with scripted keys and checks turn order, rewards, target
 * selection, menus and leaving. Tests put fighters with chosen health and speed into the fixture,
 * start the battle and, where they need a command, run it until one is wanted and then tap keys. A
 * confirm on the command menu opens the target selection, or the skill menu first; cancel goes one
 * step back. The skills are built here, either free or with a set mana cost, so the results do not
 * hang on the game's own skill lists.
 */
#include "core/StreamRedirect.h"
#include "rules/Attack.h"
#include "rules/EffectFactoryList.h"
#include "rules/Skill.h"
#include "support/BattleSceneFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace BattleEnums;

// A skill without effects: it costs nothing and does nothing.
Skill* freeSkill(Target kind) {
    return new Skill(kind);
}

// A skill whose one effect costs the given mana.
Skill* costlySkill(Target kind, float cost) {
    // The effect takes its function and the address of its calculation from the factory, so the
    // factory has to outlive the skill. The single value in {cost} is what the mana cost follows
    // from.
    EffectFactory* damage = EffectFactoryList::getInstance()->findFactoryById(5);
    auto* skill = new Skill(kind);
    skill->addEffect(new Effect(damage->getEffectFunction(), {cost}, &damage->getCalculation(),
                                kind, 0, damage));
    return skill;
}

class SceneManagerBattleTest : public BattleSceneFixture {};

TEST_F(SceneManagerBattleTest, TheFasterFighterActsTwiceForEachTurnOfTheSlowerOne) {
    // 1000 health each keeps both alive through the six blows; speeds 10 and 5 give the two to one
    // order.
    PartyMember* hero = addMember(1000, 10);
    Entity* enemy = addEnemy(1000, 5);
    startBattle();
    std::string order;
    int heroHealth = hero->getHealth();
    int enemyHealth = enemy->getHealth();
    // The frame limit ends the loop even if nobody acts. Two confirms choose the attack and the
    // preselected target.
    for (int frame = 0; frame < 3000 && order.size() < 6; ++frame) {
        if (battle->isAwaitingCommand()) {
            taps({confirm, confirm});
        } else {
            run(1);
        }
        // A drop in health stands for a turn of the other side, which holds because attacking is
        // the one command given here.
        if (enemy->getHealth() < enemyHealth) {
            order += "H";
        }
        if (hero->getHealth() < heroHealth) {
            order += "E";
        }
        heroHealth = hero->getHealth();
        enemyHealth = enemy->getHealth();
    }
    EXPECT_EQ(order, "HHEHHE");
}

TEST_F(SceneManagerBattleTest, AWonBattleRewardsTheWholeFormation) {
    PartyMember* hurt = addMember(100);
    PartyMember* fallen = addMember(100);
    // Enemies with no health are dead from the start, so the battle is won at the first test. They
    // are worth 2 and 3 experience, and each member gets 5.
    Entity* first = addEnemy(0, 5, 2);
    addEnemy(0, 5, 3);
    // 40 damage leaves 60 of 100, checked below, so the later 85 is 60 plus a quarter of 100.
    Attack blow(40, true);
    hurt->receiveAttack(blow, first);
    Attack deathBlow(1000, true);
    fallen->receiveAttack(deathBlow, first);
    for (PartyMember* member : {hurt, fallen}) {
        // Spending 8 of 10 mana leaves room for the reward to show: 2 + 10 / 4 = 4, as the half is
        // dropped.
        ASSERT_TRUE(member->consumeMana(8));
    }
    ASSERT_EQ(hurt->getHealth(), 60);
    ASSERT_TRUE(fallen->isDead());

    startBattle();
    run(1);

    EXPECT_EQ(controller().getSceneCount(), 1) << "the battle ended at its first end test";
    EXPECT_EQ(hurt->getHealth(), 60 + 25);
    EXPECT_EQ(fallen->getHealth(), 0) << "no health for the dead";
    for (PartyMember* member : {hurt, fallen}) {
        EXPECT_EQ(member->getExperience(), 5) << "each gets the whole sum";
        EXPECT_EQ(member->getMana(), 2 + 2) << "a quarter of 10, truncated";
        EXPECT_EQ(member->getNode(), nullptr) << "the figure went with the battle";
    }
}

TEST_F(SceneManagerBattleTest, TheCursorWalksTheLivingEnemiesOnly) {
    addMember(100, 100);
    addEnemy(0);
    Entity* second = addEnemy();
    Entity* third = addEnemy();
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    tap(confirm);
    ASSERT_TRUE(battle->isSelectingTarget());
    EXPECT_EQ(battle->getSelectedTarget(), second) << "the dead first enemy is skipped";
    // The cursor wraps at both ends and passes over the dead first enemy: Down from the third
    // returns to the second, Up from the second goes to the third.
    const struct {
        sf::Keyboard::Key key;
        Entity* expected;
    } steps[] = {
        // The cursor still stands at the first place: Down reaches the second.
        {sf::Keyboard::Down, second}, {sf::Keyboard::Down, third}, {sf::Keyboard::Down, second},
        {sf::Keyboard::Up, third},    {sf::Keyboard::Up, second},
    };
    for (const auto& step : steps) {
        tap(step.key);
        EXPECT_EQ(battle->getSelectedTarget(), step.expected);
        EXPECT_TRUE(battle->isTargeted(step.expected));
    }
}

TEST_F(SceneManagerBattleTest, CancelGoesBackToTheMenuTheCommandCameFrom) {
    PartyMember* hero = addMember(100, 100);
    hero->addSkill(freeSkill(SingleEnemy));
    Entity* enemy = addEnemy();
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    const float timeToTurn = hero->getTimeToTurn();

    // From the target selection of an attack to the command menu.
    taps({confirm, cancel});
    EXPECT_TRUE(battle->isAwaitingCommand());
    EXPECT_EQ(battle->getSelectedTarget(), nullptr);
    EXPECT_FALSE(battle->isTargeted(enemy));
    tap(confirm);
    EXPECT_TRUE(battle->isSelectingTarget()) << "the command menu has the keys again";
    tap(cancel);

    // From the target selection of a skill to the skill menu, still open.
    taps({sf::Keyboard::Down, confirm});
    ASSERT_EQ(battle->subMenusOpened, 1);
    taps({confirm, cancel});
    EXPECT_FALSE(battle->isSelectingTarget());
    tap(confirm);
    EXPECT_TRUE(battle->isSelectingTarget()) << "the skill menu has the keys again";
    EXPECT_EQ(battle->subMenusOpened, 1);
    tap(cancel);

    // From the skill menu to the command menu.
    tap(cancel);
    // The command menu remembers its place: it still stands on the skill entry, so Up moves it to
    // the attack.
    EXPECT_EQ(battle->getMenu()->getSelected(), 1u);
    tap(sf::Keyboard::Up);
    EXPECT_EQ(battle->getMenu()->getSelected(), 0u) << "the command menu has the keys again";

    EXPECT_EQ(battle->getCurrentEntity(), hero) << "no turn was used up";
    EXPECT_FLOAT_EQ(hero->getTimeToTurn(), timeToTurn);
    EXPECT_EQ(enemy->getHealth(), 100);
}

TEST_F(SceneManagerBattleTest, SkillsTheUserCannotPayForAreListedButDisabled) {
    // costs and enabled run in parallel, one entry for each skill. With 10 mana a cost of 10 can
    // just be paid and 10.5 cannot, so costs are not cut to whole numbers before the comparison.
    struct Case {
        const char* name;
        std::vector<float> costs;
        bool skillCommand;
        std::vector<bool> enabled;
    };
    const Case cases[] = {
        {"no skills", {}, false, {}},
        {"one affordable, one too dear", {10.f, 10.5f}, true, {true, false}},
    };
    for (const Case& c : cases) {
        // The battle of the case before works on the old party's members, so it is taken off the
        // stack before the party is replaced.
        controller().returnToMainMenu();
        party = new Party();
        controller().setParty(party);
        PartyMember* hero = addMember(100, 100);
        for (float cost : c.costs) {
            hero->addSkill(costlySkill(SingleEnemy, cost));
        }
        addEnemy();
        startBattle();
        ASSERT_TRUE(runUntilCommand()) << c.name;
        MenuNode* commands = battle->getMenu();
        // The skill command is listed even for a hero without skills; it is then disabled, which
        // is why the count is 2 in both cases.
        ASSERT_EQ(commands->getOptionCount(), 2u) << c.name;
        EXPECT_TRUE(commands->isOptionEnabled(0)) << c.name;
        EXPECT_EQ(commands->isOptionEnabled(1), c.skillCommand) << c.name;
        if (!c.skillCommand) {
            continue;
        }
        taps({sf::Keyboard::Down, confirm});
        ASSERT_EQ(battle->subMenusOpened, 1) << c.name;
        MenuNode* skills = battle->lastSubMenu;
        ASSERT_EQ(skills->getOptionCount(), c.enabled.size()) << c.name;
        for (std::size_t i = 0; i < c.enabled.size(); ++i) {
            EXPECT_EQ(skills->isOptionEnabled(i), c.enabled[i]) << c.name << " skill " << i;
        }
    }
}

TEST_F(SceneManagerBattleTest, EachTargetKindMarksItsFighters) {
    PartyMember* hero = addMember(100, 100);
    // Speed 100 against 1 makes sure that the hero, who has the skills, is asked first.
    PartyMember* friendly = addMember(100, 1);
    Entity* enemy = addEnemy();
    const struct {
        Target kind;
        bool hero;
        bool friendly;
        bool enemy;
    } cases[] = {
        {SingleAlly, true, false, false},  {AllAllies, true, true, false},
        {AllEnemies, false, false, false}, {Self, true, false, false},
        {Everyone, true, true, true},      {SingleEnemy, false, false, true},
    };
    // Skills are added in the order of the table, so the skill menu's rows match the cases and one
    // Down after each cancel leads to the next.
    for (const auto& c : cases) {
        hero->addSkill(freeSkill(c.kind));
    }
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    ASSERT_EQ(battle->getCurrentEntity(), hero);
    taps({sf::Keyboard::Down, confirm});
    for (const auto& c : cases) {
        tap(confirm);
        ASSERT_TRUE(battle->isSelectingTarget()) << c.kind;
        EXPECT_EQ(battle->isTargeted(hero), c.hero) << c.kind;
        EXPECT_EQ(battle->isTargeted(friendly), c.friendly) << c.kind;
        EXPECT_EQ(battle->isTargeted(enemy), c.enemy) << c.kind;
        taps({cancel, sf::Keyboard::Down});
        EXPECT_FALSE(battle->isTargeted(hero)) << c.kind << ": no marker after the selection";
    }
}

TEST_F(SceneManagerBattleTest, NobodyToTargetPreselectsNobodyAndConfirmsNothing) {
    addMember(100, 100);
    startBattle();
    // A scene above that lets the battle run, so that the battle without
    // enemies is not asked whether it is over.
    auto* above = pushScene<RecordingScene>(log, "above");
    above->pauses = false;
    above->transparent = true;
    ASSERT_TRUE(runUntilCommand());
    std::ostringstream output;
    {
        // The redirect covers just the keys, so whatever a started attack would print shows up in
        // output.
        const StreamRedirect captured(std::cout, output);
        tap(confirm);
        ASSERT_TRUE(battle->isSelectingTarget());
        EXPECT_EQ(battle->getSelectedTarget(), nullptr);
        taps({sf::Keyboard::Down, sf::Keyboard::Up, confirm});
    }
    EXPECT_EQ(output.str(), "");
    EXPECT_TRUE(battle->isSelectingTarget()) << "an attack needs somebody to hit";
    EXPECT_FALSE(battle->hasAnimations());
    tap(cancel);
    EXPECT_TRUE(battle->isAwaitingCommand());
}

TEST_F(SceneManagerBattleTest, ABattleLeftWithACommandPendingGoesCleanly) {
    PartyMember* hero = addMember(100, 100);
    addEnemy();
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    tap(confirm);
    ASSERT_TRUE(battle->isSelectingTarget());
    controller().returnToMainMenu();
    EXPECT_EQ(controller().getSceneCount(), 1);
    // The member belongs to the party and outlives the battle; its figure went with the battle, so
    // the link to it has to be cleared.
    EXPECT_EQ(hero->getNode(), nullptr);
    EXPECT_EQ(hero->getHealth(), 100);
}

} // namespace
