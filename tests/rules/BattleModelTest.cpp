// The battle's flow as the rules run it, without a window: what it announces,
// in which order, and what it leaves to whoever drives it.
#include "app/CaveCrawlGame.h"
#include "core/GameContext.h"
#include "core/GameController.h"
#include "core/Random.h"
#include "core/RandomSource.h"
#include "core/StreamRedirect.h"
#include "enemies/EnemyFactory.h"
#include "rules/BattleAnimations.h"
#include "rules/BattleListener.h"
#include "rules/BattleModel.h"
#include "rules/CharacterClass.h"
#include "rules/EffectFactoryList.h"
#include "rules/Equipment.h"
#include "rules/ItemFactory.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "support/TestSkills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace BattleEnums;
using Outcome = BattleModel::Outcome;

// Draws handed out in order.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<int> draws) : draws(std::move(draws)) {}
    int next() override {
        // front() on an empty deque is undefined, so a script must hold at least as many draws as
        // the battle asks for.
        const int draw = draws.front();
        draws.pop_front();
        return draw;
    }

private:
    std::deque<int> draws;
};

// Every event written as a line, with the fighters by the names the test gave them.
class BattleModelTest : public ::testing::Test, public BattleListener, public BattleAnimations {
protected:
    void SetUp() override {
        GameController::getInstance().setGame(std::make_unique<CaveCrawlGame>(context.get()));
        // Level-ups draw their gains.
        GameController::getInstance().seedRun(1);
        party = new Party();
        GameController::getInstance().setParty(party);
    }

    // Defense 1 and Magic 10; the attributes not named are 10.
    PartyMember* addMember(const std::string& name, int health = 100, int speed = 10,
                           int strength = 10) {
        PartyMember* member =
            party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
        member->setAttributes(health, 100, strength, 10, 1, 1, speed);
        member->setTeamId(0);
        // The log finds names by address, so a fighter missing from this map is written as "?".
        names[member] = name;
        return member;
    }

    // The enemy waits in the fixture until start() moves it into the model. The returned pointer
    // stays usable because the move hands over ownership and leaves the Entity where it is. A
    // health of 0 gives an enemy that is fallen from the beginning.
    Entity* addEnemy(const std::string& name, int health = 100, int speed = 5, int reward = 5) {
        auto enemy = std::make_unique<Entity>(reward);
        enemy->setAttributes(health, 10, 10, 10, 1, 1, speed);
        enemy->setTeamId(1);
        names[enemy.get()] = name;
        enemies.push_back(std::move(enemy));
        return enemies.back().get();
    }

    // Call this after the enemies are added, since it moves the waiting ones into a new model. The
    // fixture serves both as the animations and as a listener, so both kinds of call reach one
    // log. A second call replaces the previous model.
    BattleModel& start(RandomSource* random = nullptr) {
        model = std::make_unique<BattleModel>(party, this, random);
        model->addListener(this);
        for (auto& enemy : enemies) {
            model->addEnemy(std::move(enemy));
        }
        // The moved-from pointers are null by now; left in place, they would be handed to the next
        // model by a later start().
        enemies.clear();
        return *model;
    }

    // Swapping empties the log, so each call returns just the lines written since the previous
    // one. Tests also call it to drop lines they don't want to compare.
    std::vector<std::string> takeLog() {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    void onBattleEvent(const BattleEvent& event) override {
        // The generic lambda picks the describe overload from the type the variant holds, so an
        // event type without an overload stops the build instead of going unlogged.
        std::visit([this](const auto& happened) { log.push_back(describe(happened)); }, event);
    }

    // Fireballs go into the same log as the events, so a test can check whether the picture comes
    // before or after the hit. A single target gives the same line here as a list of one does in
    // the other overload.
    void play(int kind, Entity* target) override {
        log.push_back("fireball " + std::to_string(kind) + " " + name(target));
    }

    void play(int kind, const std::vector<Entity*>& targets) override {
        std::string line = "fireball " + std::to_string(kind);
        for (Entity* target : targets) {
            line += " " + name(target);
        }
        log.push_back(line);
    }

    // A null pointer isn't in the map either, so an event without a fighter also reads "?".
    std::string name(const Entity* entity) const {
        const auto found = names.find(entity);
        return found == names.end() ? "?" : found->second;
    }

    std::string describe(const BattleEvents::TurnBegins& e) { return "turn " + name(e.fighter); }
    std::string describe(const BattleEvents::TurnEnds& e) { return "ends " + name(e.fighter); }
    // The element appears as its enum number, so tests compare against "type 0" for Physical or
    // build the text from the AttackType.
    std::string describe(const BattleEvents::Hit& e) {
        return "hit " + name(e.target) + " " + std::to_string(e.amount) + " type " +
               std::to_string(e.type) + (e.physical ? " physical" : " magical");
    }
    std::string describe(const BattleEvents::Heal& e) {
        return "heal " + name(e.target) + " " + std::to_string(e.amount);
    }
    std::string describe(const BattleEvents::EffectApplied& e) {
        return "effect " + name(e.fighter) + " " + std::to_string(e.kind) + " for " +
               std::to_string(e.turns);
    }
    std::string describe(const BattleEvents::EffectEnded& e) {
        return "effect over " + name(e.fighter) + " " + std::to_string(e.kind);
    }
    std::string describe(const BattleEvents::FighterFalls& e) { return "falls " + name(e.fighter); }
    std::string describe(const BattleEvents::ExperienceGained& e) {
        return "experience " + name(e.member) + " " + std::to_string(e.amount);
    }
    std::string describe(const BattleEvents::LevelUp& e) {
        return "level " + name(e.member) + " " + std::to_string(e.level);
    }
    std::string describe(const BattleEvents::SkillLearned& e) {
        return "learns " + name(e.fighter) + " " + e.skill->getName();
    }
    std::string describe(const BattleEvents::Victory& e) {
        return "victory " + std::to_string(e.experience);
    }
    std::string describe(const BattleEvents::Defeat&) { return "defeat"; }

    GameContext context{GameController::getInstance()};
    Party* party = nullptr;
    std::vector<std::unique_ptr<Entity>> enemies;
    std::unique_ptr<BattleModel> model;
    std::map<const Entity*, std::string> names;
    std::vector<std::string> log;
};

// With speeds 10 and 5 the hero comes round twice for each turn of the bat. Every second hero turn
// falls due together with the bat's, and the hero, taken first in the tie, acts before it: hero,
// hero, bat, and the same again.
TEST_F(BattleModelTest, TurnsGoByTheTimersAndTiesGoToTheFormation) {
    addMember("hero", 100, 10);
    addEnemy("bat", 100, 5);
    BattleModel& battle = start();
    for (int turn = 0; turn < 6; ++turn) {
        battle.nextTurn();
        // No action is chosen in these turns, so they have to be ended by hand; in the other tests
        // confirming a target or an AI action ends the turn.
        battle.finishTurn();
    }
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"turn hero", "ends hero", "turn hero", "ends hero",
                                        "turn bat", "ends bat", "turn hero", "ends hero",
                                        "turn hero", "ends hero", "turn bat", "ends bat"}));
}

TEST_F(BattleModelTest, TheBlowThatFellsTheLastEnemyWinsAndTheRewardsFollowOnce) {
    PartyMember* hero = addMember("hero", 100, 100, 100);
    addEnemy("bat", 10, 5, 15);
    Attack scratch(40, true);
    // Wounded before start(), so this hit isn't in the log. With Defense 1 the blow of 40 takes
    // the full 40 and leaves 60 health, which gives the level-up's heal of 25 room to show.
    hero->receiveAttack(scratch, nullptr);
    BattleModel& battle = start();
    battle.nextTurn();
    battle.chooseAttack(hero);
    ASSERT_TRUE(battle.isSelectingTarget());
    // Confirming plays the whole rest of the turn: the blow, the fall, the end of the turn and the
    // verdict. Strength 100 meets 10 health, and the hit reports the 10 that were there to lose.
    ASSERT_TRUE(battle.confirmTarget());
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"turn hero", "fireball 0 bat", "hit bat 10 type 0 physical",
                                        "falls bat", "ends hero", "victory 15"}));
    EXPECT_EQ(battle.getOutcome(), Outcome::Victory);
    EXPECT_EQ(hero->getExperience(), 0) << "the rewards wait for the driver";

    battle.grantVictoryRewards();
    // A quarter of 100 and the level's few points of health.
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"experience hero 15", "level hero 2", "heal hero 25"}));
    // Asking again returns the same outcome but announces nothing, and the second grant adds
    // nothing: experience stays at 15.
    EXPECT_EQ(battle.checkEnd(), Outcome::Victory);
    battle.grantVictoryRewards();
    EXPECT_TRUE(takeLog().empty()) << "rewarded once";
    EXPECT_EQ(hero->getExperience(), 15);
}

// The amount announced is the health lost, not the force of the blow: strength 4 against 50 health
// gives 4, strength 100 against 3 health gives 3. A target already at 0 reports a hit of 0 and
// doesn't fall a second time.
TEST_F(BattleModelTest, AHitAnnouncesTheHealthItTook) {
    struct Case {
        const char* name;
        int health;
        int strength;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a scratch", 50, 4, {"hit bat 4 type 0 physical"}},
        {"more than it had", 3, 100, {"hit bat 3 type 0 physical", "falls bat"}},
        {"the fallen", 0, 100, {"hit bat 0 type 0 physical"}},
    };
    for (const Case& c : cases) {
        // Each round adds another hero to the same party, so clearing the names leaves just this
        // round's pair known to the log.
        names.clear();
        PartyMember* hero = addMember("hero");
        hero->setAttribute(Strength, c.strength);
        Entity* bat = addEnemy("bat", c.health);
        start();
        takeLog();
        // Called directly on the fighter, outside any turn, so the log has no "turn" or "ends"
        // line; the hit is still announced because the bat belongs to the model.
        hero->basicAttack(bat);
        std::vector<std::string> expected{"fireball 0 bat"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(takeLog(), expected) << c.name;
    }
}

TEST_F(BattleModelTest, EachDamageKindHitsWithItsElement) {
    const struct {
        int kind;
        AttackType type;
        bool physical;
    } cases[] = {{1, Element1, false},
                 {2, Element4, false},
                 {3, Element2, false},
                 {4, Element3, false},
                 {5, Physical, true}};
    PartyMember* hero = addMember("hero");
    // Enough health to outlast all five skills, so no "falls" or "victory" line upsets the count
    // of three.
    Entity* bat = addEnemy("bat", 100000);
    for (const auto& c : cases) {
        // Skills are added in the order of the table, which lets the loop below use one index for
        // both.
        hero->addSkill(skillOf(c.kind, {1.0f}, SingleEnemy));
    }
    BattleModel& battle = start();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // No nextTurn() comes first, so there is no fighter on turn and the closing line reads
        // "ends ?". With a skill the hit comes before the fireball, the reverse of the plain
        // attack.
        battle.chooseSkill(hero, hero->getSkills()[i].get());
        ASSERT_TRUE(battle.confirmTarget());
        const std::vector<std::string> lines = takeLog();
        ASSERT_EQ(lines.size(), 3u) << cases[i].kind;
        const std::string expected = std::string("type ") + std::to_string(cases[i].type) +
                                     (cases[i].physical ? " physical" : " magical");
        // The amount is left out of the comparison; what matters is the target, the element and
        // whether the blow is physical.
        EXPECT_NE(lines[0].find("hit bat"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(expected), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], "fireball 0 bat");
        EXPECT_EQ(lines[2], "ends ?");
    }
    EXPECT_LT(bat->getHealth(), 100000);
}

TEST_F(BattleModelTest, TimedEffectsAreAnnouncedWhenTheyComeAndGo) {
    PartyMember* hero = addMember("hero", 100, 100);
    hero->setAttribute(MaxMana, 100000);
    addEnemy("bat", 100, 1);
    // The first value is the duration in turns, the second the magnitude: Defense up by half for 2
    // turns.
    hero->addSkill(skillOf(102, {2.0f, 0.5f}, Self));
    hero->addSkill(skillOf(1001, {7.0f}, Self));
    BattleModel& battle = start();
    Attack scratch(10, true);
    // Takes 10 health so that the later heal of 7 has its full effect. The model is already
    // listening, so takeLog() then drops the line for this hit.
    hero->receiveAttack(scratch, nullptr);
    takeLog();

    // At speed 100 against 1 the hero gets both turns. The effect lasting 2 turns counts down at
    // the end of the turn that cast it and runs out at the end of the next, just before "ends
    // hero".
    battle.nextTurn();
    battle.chooseSkill(hero, hero->getSkills()[0].get());
    ASSERT_TRUE(battle.confirmTarget());
    battle.nextTurn();
    battle.chooseSkill(hero, hero->getSkills()[1].get());
    ASSERT_TRUE(battle.confirmTarget());
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"turn hero", "effect hero 102 for 2", "fireball 0 hero",
                                        "ends hero", "turn hero", "heal hero 7", "fireball 0 hero",
                                        "effect over hero 102", "ends hero"}));
}

TEST_F(BattleModelTest, TheLastMemberToFallLosesTheBattle) {
    PartyMember* hero = addMember("hero", 5, 1);
    Entity* bat = addEnemy("bat", 100, 100);
    // Far more than the hero's 5 health, so a single blow decides the battle and the hit reports
    // 5.
    bat->setAttribute(Strength, 100);
    BattleModel& battle = start();
    ASSERT_EQ(battle.nextTurn(), bat);
    battle.takeAITurn();
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"turn bat", "fireball 0 hero", "hit hero 5 type 0 physical",
                                        "falls hero", "ends bat", "defeat"}));
    EXPECT_TRUE(hero->isDead());
    // The defeat was already announced as the turn ended; the end test repeats the outcome without
    // another event, and asking for rewards changes nothing.
    EXPECT_EQ(battle.checkEnd(), Outcome::Defeat);
    EXPECT_TRUE(takeLog().empty()) << "lost once";
    battle.grantVictoryRewards();
    EXPECT_EQ(hero->getExperience(), 0) << "no rewards for a lost battle";
}

TEST_F(BattleModelTest, ABattleOverBeforeAnyTurnIsWonAtTheEndTest) {
    PartyMember* hero = addMember("hero");
    addEnemy("bat", 0, 5, 7);
    BattleModel& battle = start();
    EXPECT_EQ(battle.getOutcome(), Outcome::Undecided) << "only a turn or the end test decides";
    // Here the end test itself finds the victory and hands out the rewards at once. A victory won
    // during a turn waits for grantVictoryRewards() instead. The hero is at full health, so the
    // heal is announced with 0.
    EXPECT_EQ(battle.checkEnd(), Outcome::Victory);
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"victory 7", "experience hero 7", "heal hero 0"}));
    EXPECT_EQ(hero->getExperience(), 7);
}

TEST_F(BattleModelTest, EquipmentTeachesItsSkillAsTheExperienceComes) {
    PartyMember* hero = addMember("hero", 100, 100, 100);
    addEnemy("bat", 1, 5, 10);
    // A fixed seed keeps the draws behind the piece, and so the skill it teaches, the same from
    // run to run.
    Random::seed(7);
    auto* blade = dynamic_cast<Equipment*>(ItemFactory::getInstance()->createEquipment(0));
    ASSERT_NE(blade, nullptr);
    party->addItem(blade);
    hero->equip(0, blade);
    // Read before the battle so the expected line can be built; at(1) throws if the piece has no
    // skill for level 1.
    const std::string taught = blade->getSkillsByLevel().at(1)->getName();
    BattleModel& battle = start();
    battle.nextTurn();
    battle.chooseAttack(hero);
    battle.confirmTarget();
    takeLog();
    battle.grantVictoryRewards();
    const std::vector<std::string> lines = takeLog();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "experience hero 10");
    EXPECT_EQ(lines[1], "learns hero " + taught) << "the piece hears of the experience first";
    // Lines may stand between the lesson and the heal, so just the last one is checked, and by its
    // beginning, since the amount isn't fixed here. rfind with position 0 matches a prefix.
    EXPECT_EQ(lines.back().rfind("heal hero", 0), 0u) << lines.back();
}

TEST_F(BattleModelTest, OnlyItsOwnFightersAreAnnounced) {
    addMember("hero");
    addEnemy("bat");
    start();
    takeLog();
    Entity stranger(0);
    stranger.setAttributes(10, 0, 0, 0, 1, 1, 1);
    Attack blow(100, true);
    // The blow would fell a fighter with 10 health, yet nothing is logged: the stranger was never
    // given to the model.
    stranger.receiveAttack(blow, nullptr);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(BattleModelTest, TheAITakesItsChoicesFromTheBattlesSource) {
    PartyMember* hero = addMember("hero", 1000, 1);
    Entity* bat = EnemyFactory::create(0);
    bat->setTeamId(1);
    // Against the hero's speed of 1 this gives the bat the first three turns, and the hero's 1000
    // health lasts through them.
    bat->setAttribute(Speed, 100);
    names[bat] = "bat";
    enemies.emplace_back(bat);
    // Each turn: the choice (1 of 2 is the plain attack, 0 the bite), then the target.
    ScriptedRandom draws({1, 0, 0, 0, 3, 0});
    BattleModel& battle = start(&draws);
    const std::string expectedTypes[] = {"type 0 physical", "type 3 magical", "type 0 physical"};
    for (const std::string& type : expectedTypes) {
        ASSERT_EQ(battle.nextTurn(), bat);
        battle.takeAITurn();
        const std::vector<std::string> lines = takeLog();
        // The hit is searched for because its place differs: after the fireball for a plain
        // attack, before it for a skill.
        const auto hit = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("hit hero", 0) == 0;
        });
        ASSERT_NE(hit, lines.end());
        EXPECT_NE(hit->find(type), std::string::npos) << *hit;
    }
    EXPECT_LT(hero->getHealth(), 1000);
}

TEST_F(BattleModelTest, TheAICanFightForTheParty) {
    PartyMember* hero = addMember("hero", 100, 100, 100);
    addEnemy("bat", 10);
    BattleModel& battle = start();
    ASSERT_EQ(battle.nextTurn(), hero);
    // Does nothing while a party member is on turn, so that the driver can wait for the player's
    // choice; playTurnByAI() acts for whoever is on turn.
    battle.takeAITurn();
    EXPECT_FALSE(battle.isTurnDone()) << "the player chooses for a party member";
    battle.playTurnByAI();
    EXPECT_TRUE(battle.isTurnDone());
    EXPECT_EQ(battle.getOutcome(), Outcome::Victory);
}

TEST_F(BattleModelTest, TheCursorTellsWhenNobodyCanBeTargeted) {
    PartyMember* hero = addMember("hero");
    addEnemy("first", 0);
    addEnemy("second", 0);
    BattleModel& battle = start();
    struct Case {
        Target kind;
        bool forward;
        const char* message;
    };
    const Case cases[] = {
        {SingleEnemy, true, "Missing Enemy to target\n"},
        {SingleEnemy, false, "Missing Enemy to target\n"},
        {SingleAlly, true, "Missing Party member to target\n"},
        {SingleAlly, false, "Missing Party Member to target\n"},
    };
    // With the hero down as well, neither side has anyone left to target. The blow comes after
    // start(), and the loop then tries both directions for both sides.
    Attack lethal(1000, true);
    hero->receiveAttack(lethal, nullptr);
    for (const Case& c : cases) {
        // The callback is empty because the selection is cancelled each time and not confirmed.
        battle.startTargetSelection([](Target, Entity*) {}, c.kind, hero);
        std::ostringstream output;
        {
            // The inner block ends the redirection before the checks, so their own messages don't
            // land in the captured text. That text is compared exactly, capitals and newline
            // included.
            const StreamRedirect captured(std::cout, output);
            battle.moveTargetCursor(c.forward);
        }
        EXPECT_EQ(output.str(), c.message);
        EXPECT_NE(battle.getSelectedTarget(), nullptr) << "the cursor stays on the last one tried";
        // Leaves no selection open for the next case to start on.
        battle.cancelTargetSelection();
    }
}

} // namespace
