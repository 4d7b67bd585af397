// What the battle scene shows of what the rules tell it: numbers, the turn
// marker, the enemies' health bars, the skill list and the victory summary.
#include "core/Localization.h"
#include "core/Random.h"
#include "rules/EffectFactoryList.h"
#include "rules/Equipment.h"
#include "rules/ItemFactory.h"
#include "rules/Skill.h"
#include "scenegraph/DrawableNode.h"
#include "scenes/FloatingNumber.h"
#include "scenes/HealthBarNode.h"
#include "scenes/SkillMenuNode.h"
#include "scenes/VictorySummary.h"
#include "support/BattleSceneFixture.h"
#include "support/TestSkills.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace BattleEnums;

// Fixture colours: the background, the rogue and the rectangle cursor.
const sf::Color background(0, 0, 80);
const sf::Color rogue(0, 120, 0);
const sf::Color cursor = sf::Color::Blue;
const sf::Color turnMarkerColour(255, 206, 84);
const sf::Color healthColour(220, 40, 40);

// Counts exact matches in all four channels, so blended edge pixels do not count. The right and
// bottom edges are exclusive, and the area must lie within the image, because getPixel does not
// check its arguments.
int countPixels(const sf::Image& image, const sf::IntRect& area, const sf::Color& colour) {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            count += image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == colour;
        }
    }
    return count;
}

class BattleViewTest : public BattleSceneFixture {
protected:
    // Draws the scene as it stands, without running a further frame, so a test can change the
    // state and look at once. Clearing first keeps the pixels of an earlier draw out of the
    // counts.
    sf::Image drawBattle() {
        target.clear();
        battle->draw();
        return frame();
    }

    // Over the upper half of the 64-pixel figures: the hero at (50, 150), the
    // first enemy at (540, 155).
    const sf::IntRect overHero{30, 125, 104, 60};
    // Covers x 520 to 623 and y 130 to 189: 20 pixels more on each side than the figure at x 540
    // to 603, and 25 above its top at y 155, which leaves room for a rising number.
    const sf::IntRect overEnemy{520, 130, 104, 60};
};

TEST_F(BattleViewTest, EveryHitAndHealRisesAsANumberInTheColourOfItsKind) {
    struct Case {
        const char* name;
        // Taps from the command menu on.
        std::vector<sf::Keyboard::Key> keys;
        // Chooses the area the number is looked for in. Inside the loop c.overHero is this choice,
        // while the bare overHero is the fixture's rectangle.
        bool overHero;
        sf::Color colour;
    };
    // The first Confirm of the plain attack takes the command and the second the preselected
    // enemy. The skill cases go Down to Skills and open the list; healing needs one more Down,
    // since its skill is added second.
    const Case cases[] = {
        {"a plain attack", {confirm, confirm}, false, FloatingNumber::colourOf(Physical)},
        {"fire",
         {sf::Keyboard::Down, confirm, confirm, confirm},
         false,
         FloatingNumber::colourOf(Element1)},
        {"healing",
         {sf::Keyboard::Down, confirm, sf::Keyboard::Down, confirm, confirm},
         true,
         FloatingNumber::healingColour()},
    };
    for (const Case& c : cases) {
        // Each case fights with a new party, hero and enemy, so that no health, mana or number of
        // the case before can count. The old battle is left before its party is replaced.
        controller().returnToMainMenu();
        party = new Party();
        controller().setParty(party);
        PartyMember* hero = addMember(100, 100);
        // Ample mana, so that a refused skill cannot be the reason for a missing number.
        hero->setAttribute(MaxMana, 1000);
        hero->addSkill(skillOf(1, {5.0f}, SingleEnemy));
        hero->addSkill(skillOf(1001, {7.0f}, Self));
        addEnemy(1000);
        startBattle();
        ASSERT_TRUE(runUntilCommand()) << c.name;
        const sf::IntRect& area = c.overHero ? overHero : overEnemy;
        // The colour must be absent beforehand, or finding it after the action would prove
        // nothing.
        ASSERT_EQ(countPixels(drawBattle(), area, c.colour), 0) << c.name;

        taps(c.keys);
        // Twelve frames are enough for the hit to land and its number to show; the 60 frames run
        // afterwards must see it gone again.
        run(12);
        EXPECT_EQ(battle->countNumbers(), 1u) << c.name;
        EXPECT_GT(countPixels(drawBattle(), area, c.colour), 10) << c.name;
        run(60);
        EXPECT_EQ(battle->countNumbers(), 0u) << c.name << ": gone within a second";
        EXPECT_EQ(countPixels(drawBattle(), area, c.colour), 0) << c.name;
    }
}

TEST_F(BattleViewTest, TheNextTurnComesWhileTheNumbersStillRise) {
    addMember(100, 100);
    addEnemy(1000);
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    taps({confirm, confirm});
    ASSERT_TRUE(battle->hasAnimations()) << "the fireball holds the turn";
    // The command has to come back within 20 frames with the number still counted. A turn that
    // waited for the number to fade would find none left.
    ASSERT_TRUE(runUntilCommand(20));
    EXPECT_EQ(battle->countNumbers(), 1u);
}

TEST_F(BattleViewTest, TheMarkerStandsOverTheFighterOnTurn) {
    PartyMember* hero = addMember(1000, 10);
    Entity* enemy = addEnemy(1000, 5);
    startBattle();
    DrawableNode* marker = battle->getTurnMarker();
    ASSERT_FALSE(marker->isVisible()) << "before the first turn";
    ASSERT_TRUE(runUntilCommand());
    ASSERT_EQ(battle->getCurrentEntity(), hero);
    EXPECT_TRUE(marker->isVisible());
    // The marker's origin is 25 right of and 26 above the hero's corner at (50, 150): 50 + 25 = 75
    // and 150 - 26 = 124.
    EXPECT_EQ(marker->getTransform().transformPoint(0, 0), sf::Vector2f(75, 124));
    // This pixel lies 7 right and 2 below the marker's origin, within its shape.
    EXPECT_EQ(drawBattle().getPixel(82, 126), turnMarkerColour);

    // The hero acts twice for each of the enemy's turns.
    for (int i = 0; i < 2; ++i) {
        taps({confirm, confirm});
        ASSERT_TRUE(battle->hasAnimations());
        // Goes frame by frame and stops once the hero is no longer on turn, so that the enemy's
        // turn is not run past. The cap of 30 frames ends the wait when the hero stays on turn.
        for (int frame = 0; frame < 30 && battle->getCurrentEntity() == hero; ++frame) {
            run(1);
        }
    }
    ASSERT_EQ(battle->getCurrentEntity(), enemy);
    EXPECT_TRUE(marker->isVisible());
    // The same offsets from the enemy's corner at (540, 155): 540 + 25 = 565 and 155 - 26 = 129.
    EXPECT_EQ(marker->getTransform().transformPoint(0, 0), sf::Vector2f(565, 129));
    EXPECT_NE(drawBattle().getPixel(82, 126), turnMarkerColour) << "one marker only";
}

TEST_F(BattleViewTest, EveryEnemyHasAHealthBarThatFollowsItsHealth) {
    addMember(1000, 100, 30);
    Entity* first = addEnemy(100);
    Entity* second = addEnemy(100);
    startBattle();
    ASSERT_NE(battle->getHealthBar(first), nullptr);
    ASSERT_NE(battle->getHealthBar(second), nullptr);
    ASSERT_TRUE(runUntilCommand());
    // Under the first enemy's 64-pixel figure: 36 pixels wide from x 554, from
    // y 222. The second enemy stands left of x 564.
    sf::Image image = drawBattle();
    // The bar ends before x 554 + 36 = 590, so a pixel at 588 has the health colour only when the
    // bar is nearly full.
    EXPECT_EQ(image.getPixel(588, 224), healthColour) << "full health fills the bar";

    taps({confirm, confirm});
    ASSERT_TRUE(runUntilCommand());
    EXPECT_FLOAT_EQ(battle->getHealthBar(first)->getShownRatio(), 0.7f);
    EXPECT_FLOAT_EQ(battle->getHealthBar(second)->getShownRatio(), 1.f);
    image = drawBattle();
    // At a ratio of 0.7 the fill ends near 554 + 0.7 * 36 = 579: 570 is still filled, 588 no
    // longer is.
    EXPECT_EQ(image.getPixel(570, 224), healthColour);
    EXPECT_NE(image.getPixel(588, 224), healthColour) << "30 of 100 taken";

    // A maximum of 0 fells the enemy without another attack; the frame after it lets the scene
    // take notice.
    first->setAttribute(MaxHealth, 0);
    run(1);
    EXPECT_EQ(drawBattle().getPixel(570, 224), background) << "the fallen show no bar";
}

TEST_F(BattleViewTest, TheSkillListOpensBesideTheCommandMenuWithItsCosts) {
    PartyMember* hero = addMember(100, 100);
    hero->addSkill(skillOf(5, {10.0f}, SingleEnemy));
    hero->addSkill(skillOf(5, {10.5f}, SingleEnemy));
    addEnemy();
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    taps({sf::Keyboard::Down, confirm});
    ASSERT_EQ(battle->subMenusOpened, 1);
    auto* skills = dynamic_cast<SkillMenuNode*>(battle->lastSubMenu);
    ASSERT_NE(skills, nullptr);
    // The second cost, 10.5, is rounded up to 11, as 10 points would not pay for it.
    EXPECT_EQ(skills->getCost(0), "10 MP");
    EXPECT_EQ(skills->getCost(1), "11 MP") << "the whole mana it needs";
    EXPECT_EQ(skills->getLabel(0), "Power Strike");

    // The list may start no further left than 150 pixels from the menu's own left edge, so that it
    // does not cover the commands.
    const float menuRight = battle->getMenu()->getGlobalTransform().transformPoint(0, 0).x + 150;
    EXPECT_GE(skills->getGlobalTransform().transformPoint(0, 0).x, menuRight);
    const sf::Image image = drawBattle();
    EXPECT_EQ(image.getPixel(140, 36), cursor) << "the command menu shows its cursor on Skills";
    EXPECT_EQ(image.getPixel(454, 5), cursor) << "the skill list's cursor, beside it";
}

TEST_F(BattleViewTest, AWonBattleTellsWhatItBroughtUntilConfirmIsPressedAnew) {
    PartyMember* hero = addMember(100, 100, 1000);
    addEnemy(10, 5, 15);
    // Fixes the random rolls before the piece is made, so that each run gets the same blade. The
    // skill's name is still read from the piece and not written out, which keeps the test
    // independent of what is rolled.
    Random::seed(7);
    auto* blade = dynamic_cast<Equipment*>(ItemFactory::getInstance()->createEquipment(0));
    ASSERT_NE(blade, nullptr);
    party->addItem(blade);
    hero->equip(0, blade);
    const std::string skill =
        Localization::getInstance().get(blade->getSkillsByLevel().at(1)->getName());
    startBattle();
    ASSERT_TRUE(runUntilCommand());

    // The deciding Confirm stays down while the summary comes.
    tap(confirm);
    // Confirms the target without letting go. After 40 frames with the key down the summary must
    // still be there, so a held key may not close it.
    keys.press(confirm);
    run(40);
    VictorySummary* summary = battle->getVictorySummary();
    ASSERT_NE(summary, nullptr);
    const std::vector<std::string> texts = summary->getTexts();
    // Further lines may stand between the learned skill and the closing hint, so the hint is
    // looked up with back() and not by a fixed index.
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Victory!");
    EXPECT_EQ(texts[1], "Each member gains 15 experience");
    EXPECT_EQ(texts[2], "Member 1 reaches level 2");
    EXPECT_EQ(texts[3], "Member 1 learns " + skill);
    EXPECT_EQ(texts.back(), "Space: go on");
    EXPECT_FALSE(battle->getTurnMarker()->isVisible()) << "the battle is over";
    EXPECT_EQ(hero->getExperience(), 15) << "rewarded before the summary shows";

    keys.release(confirm);
    // Thirty frames with no key down: time alone must not close the summary.
    run(30);
    EXPECT_NE(battle->getVictorySummary(), nullptr) << "it waits for the player";
    // The level and the battle over it; the battle leaves only with the next press.
    EXPECT_EQ(controller().getSceneCount(), 2);
    tap(confirm);
    EXPECT_EQ(controller().getSceneCount(), 1) << "the level is back";
    EXPECT_NE(dynamic_cast<RecordingScene*>(controller().getActiveScene()), nullptr);
    EXPECT_EQ(hero->getExperience(), 15) << "rewarded once";
}

// The skill list of a member with 6 mana: one skill it can pay, one it cannot.
TEST_F(BattleViewTest, TheSkillListDescribesTheHighlightedSkillAndTellsWhyOneCannotBeUsed) {
    PartyMember* hero = addMember(100, 100);
    hero->setAttribute(MaxMana, 20);
    hero->restoreMana(20);
    // 20 restored less 14 spent leaves the 6 points that the refusal names.
    ASSERT_TRUE(hero->consumeMana(14));
    hero->addSkill(skillOf(5, {5.0f}, SingleEnemy));
    hero->addSkill(skillOf(5, {10.5f}, AllEnemies));
    addEnemy();
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    taps({sf::Keyboard::Down, confirm});
    auto* skills = dynamic_cast<SkillMenuNode*>(battle->lastSubMenu);
    ASSERT_NE(skills, nullptr);
    const std::string strike = hero->getSkills()[0]->getDescription();
    const std::string sweep = hero->getSkills()[1]->getDescription();
    // rfind with position 0 can match only at the very start, so this tests for a prefix; the rest
    // of the description is left open.
    ASSERT_EQ(strike.rfind("One enemy: Physical damage", 0), 0u) << strike;
    ASSERT_EQ(sweep.rfind("All enemies: Physical damage", 0), 0u) << sweep;
    // A group costs more than its strength: the whole mana it needs.
    const int cost = static_cast<int>(std::ceil(hero->getSkills()[1]->getCost()));
    // With a cost of 6 or less the second skill could be paid, and Confirm would go on to the
    // target instead of refusing.
    ASSERT_GT(cost, 6);
    const std::string refusal = "Needs " + std::to_string(cost) + " MP, has 6.";

    struct Step {
        const char* name;
        std::vector<sf::Keyboard::Key> keys;
        std::string note;
        bool refusal;
    };
    // The steps build on one another: each starts with the cursor and note the last one left. A
    // refusal stays through repeated Confirms, gives way to a description when the cursor moves,
    // and does not return merely because the cursor does.
    const Step steps[] = {
        {"opened on the first", {}, strike, false},
        {"down to the second", {sf::Keyboard::Down}, sweep, false},
        {"the second chosen", {confirm}, refusal, true},
        {"chosen again", {confirm}, refusal, true},
        {"up to the first", {sf::Keyboard::Up}, strike, false},
        {"back down: told again only when chosen", {sf::Keyboard::Down}, sweep, false},
    };
    for (const Step& step : steps) {
        taps(step.keys);
        EXPECT_EQ(skills->getNote().getText(), step.note) << step.name;
        EXPECT_EQ(skills->isTellingRefusal(), step.refusal) << step.name;
        // Choosing the skill that is too dear must not open the target selection, end the turn or
        // take mana, so these hold after each step.
        EXPECT_FALSE(battle->isSelectingTarget()) << step.name;
        EXPECT_EQ(battle->getCurrentEntity(), hero) << step.name << ": the turn is still on";
        EXPECT_EQ(hero->getMana(), 6) << step.name;
    }

    // Under the list: its two rows end at y 48; light letters on the box.
    const sf::Image image = drawBattle();
    int letters = 0;
    for (unsigned y = 52; y < 110; ++y) {
        for (unsigned x = 160; x < 450; ++x) {
            // Looks at the red channel alone, so partly blended letter edges count as well; the
            // test therefore asks for a minimum and no exact number.
            letters += image.getPixel(x, y).r > 150 ? 1 : 0;
        }
    }
    EXPECT_GT(letters, 40);
    EXPECT_GE(skills->getNote().getLineCount(), 1);
}

TEST_F(BattleViewTest, TheGreyedSkillsCommandTellsWhyUntilTheCursorMoves) {
    addMember(100, 100);
    addEnemy();
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    // Option 1 is Skills. It is disabled because the member has none, yet the cursor can still
    // rest on it and Confirm gets an explanation.
    ASSERT_FALSE(battle->getMenu()->isOptionEnabled(1));
    EXPECT_EQ(battle->getCommandNote().getText(), "");
    taps({sf::Keyboard::Down, confirm});
    EXPECT_EQ(battle->subMenusOpened, 0);
    EXPECT_EQ(battle->getCommandNote().getText(), "No skills yet: worn equipment teaches them.");
    EXPECT_TRUE(battle->isAwaitingCommand());
    taps({sf::Keyboard::Up});
    EXPECT_EQ(battle->getCommandNote().getText(), "");
    // The second Confirm must leave the note in place and not switch it off.
    taps({sf::Keyboard::Down, confirm, confirm});
    EXPECT_EQ(battle->getCommandNote().getText(), "No skills yet: worn equipment teaches them.")
        << "told as often as chosen";
    // From Skills up to the attack, then the command and its target: both Confirms are accepted,
    // and the note must not outlast the turn.
    taps({sf::Keyboard::Up, confirm, confirm});
    EXPECT_EQ(battle->getCommandNote().getText(), "") << "the turn went on";
}

} // namespace
