// The party's health and mana bars along the bottom of a scene.
#include "rules/CharacterClass.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/EntityBarsNode.h"
#include "scenes/SceneManager.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// A scene that shows only the party bars.
class BarsScene : public SceneManager {
public:
    explicit BarsScene(sf::RenderTarget* target) : SceneManager(target, 640, 480) {
        addPartyBars();
    }

protected:
    // Empty, so that in these pictures only the bars can change from frame to frame.
    void onUpdate() override {}
};

// A member whose maxima can be raised above its health and mana.
class TestMember : public PartyMember {
public:
    TestMember() : PartyMember(CharacterClass::getCharacterClass(0)) {}
    using PartyMember::addToBaseAttribute;
};

const sf::Color grey(128, 128, 128);
const sf::Color black(0, 0, 0);

class PartyBars : public ScriptedGame {
protected:
    // Health and mana start at the given maxima, which is why the ratio tests pass the current
    // values here and raise the maxima afterwards. The raw pointer is taken before the move,
    // because member is empty once the party has it.
    TestMember* addMember(int maxHealth, int maxMana) {
        auto member = std::make_unique<TestMember>();
        member->setAttributes(maxHealth, maxMana, 10, 10, 1, 1, 10);
        TestMember* added = member.get();
        party->addMember(std::move(member));
        return added;
    }

    // Pushes the scene over the fixture's target, runs one frame and returns the picture. Members
    // are added before the call, so that this one frame already shows them.
    sf::Image show() {
        scene = pushScene<BarsScene>(&target);
        controller().tick();
        return frame();
    }

    // The base class comes first, since controller() is used right after it. The party is new for
    // each test, so places are filled from the first one on.
    void SetUp() override {
        ScriptedGame::SetUp();
        party = new Party();
        controller().setParty(party);
    }

    Party* party = nullptr;
    BarsScene* scene = nullptr;
};

TEST_F(PartyBars, TwoMembersFillTheFirstTwoOfFourPlaces) {
    addMember(40, 20);
    addMember(40, 20);
    const sf::Image image = show();
    // The places are 157 pixels apart: 10, 167, 324 and 481. Two members take the first two, and
    // the loop further down finds the others black.
    for (const unsigned left : {10u, 167u}) {
        // Health: red from x + 1 for 98 pixels at y 441 to 448; frame around it.
        EXPECT_EQ(image.getPixel(left + 1, 441), sf::Color::Red);
        // The last filled pixel of the bar: with the one at (left + 1, 441) it pins two opposite
        // corners, and left + 99 is frame again.
        EXPECT_EQ(image.getPixel(left + 98, 448), sf::Color::Red);
        EXPECT_EQ(image.getPixel(left, 441), grey);
        EXPECT_EQ(image.getPixel(left - 1, 441), black);
        EXPECT_EQ(image.getPixel(left + 99, 441), grey);
        // Mana 17 pixels further down.
        EXPECT_EQ(image.getPixel(left + 1, 458), sf::Color::Blue);
        EXPECT_EQ(image.getPixel(left + 98, 465), sf::Color::Blue);
        // Between the two bars: the health frame ends at y 449 and the mana frame begins at y 457.
        EXPECT_EQ(image.getPixel(left + 50, 452), black);
    }
    for (const unsigned left : {324u, 481u}) {
        // Rows that would hit the health bar's frame and fill and the mana bar's fill and frame if
        // an empty place drew them.
        for (const unsigned y : {440u, 445u, 458u, 466u}) {
            EXPECT_EQ(image.getPixel(left + 50, y), black) << left << " " << y;
        }
    }
}

struct RatioCase {
    const char* name;
    int health;
    int maxHealth;
    int mana;
    int maxMana;
    // Pixels filled, of 98.
    unsigned red;
    unsigned blue;
};

// PrintToStringParamName builds the test names from this output, so the name fields must be unique
// and made of letters, digits or underscores.
std::ostream& operator<<(std::ostream& out, const RatioCase& ratio) {
    return out << ratio.name;
}

class BarRatios : public PartyBars, public testing::WithParamInterface<RatioCase> {};

TEST_P(BarRatios, FillTheirShareOfTheBar) {
    const RatioCase& ratio = GetParam();
    TestMember* member = addMember(ratio.health, ratio.mana);
    // Raises the maximum only and leaves the health as it is. HalfHealthNoMana starts at 20 of 20
    // and gains 40 - 20 = 20, which makes 20 of 40, or 49 of the 98 pixels.
    member->addToBaseAttribute(BattleEnums::MaxHealth, ratio.maxHealth - ratio.health);
    member->addToBaseAttribute(BattleEnums::MaxMana, ratio.maxMana - ratio.mana);
    const sf::Image image = show();
    for (unsigned x = 0; x < 98; ++x) {
        // 11 is the first filled column of the place at x 10. Rows 444 and 461 run through the
        // middle of the two bars, where the unfilled rest is grey.
        EXPECT_EQ(image.getPixel(11 + x, 444), x < ratio.red ? sf::Color::Red : grey) << x;
        EXPECT_EQ(image.getPixel(11 + x, 461), x < ratio.blue ? sf::Color::Blue : grey) << x;
    }
}

// The last case has maxima of 0, where a plain division would have no valid result; both bars must
// then be empty.
INSTANTIATE_TEST_SUITE_P(Table, BarRatios,
                         testing::Values(RatioCase{"Full", 40, 40, 20, 20, 98, 98},
                                         RatioCase{"HalfHealthNoMana", 20, 40, 0, 20, 49, 0},
                                         RatioCase{"NoMaximumShowsEmpty", 0, 0, 0, 0, 0, 0}),
                         testing::PrintToStringParamName());

TEST_F(PartyBars, APlaceFollowsWhoeverHoldsItInTheFormation) {
    PartyMember* first = addMember(40, 20);
    // Places count from 0, so 1 is the second place, which nobody holds yet. The node must then
    // have no entity and an empty text, and find the newcomer at its next update.
    EntityBarsNode bars(1, party);
    bars.update(0.f);
    EXPECT_EQ(bars.getEntity(), nullptr);
    EXPECT_EQ(bars.getHealthText(), "");
    PartyMember* second = addMember(40, 20);
    bars.update(0.f);
    EXPECT_EQ(bars.getEntity(), second);
    // Built from a member instead of a place, the node keeps to that member.
    EntityBarsNode fixed(first);
    fixed.update(0.f);
    EXPECT_EQ(fixed.getEntity(), first);
}

struct NumbersCase {
    const char* name;
    int health;
    int maxHealth;
    int mana;
    int maxMana;
    const char* healthText;
    const char* manaText;
};

std::ostream& operator<<(std::ostream& out, const NumbersCase& numbers) {
    return out << numbers.name;
}

class BarNumbers : public PartyBars, public testing::WithParamInterface<NumbersCase> {};

// Light letters, outlined in black, right of each bar of the first place
// (x 10 to 110); the fixture draws nothing else light.
TEST_P(BarNumbers, TellThePointsOfTheMaximumBesideEachBar) {
    const NumbersCase& numbers = GetParam();
    TestMember* member = addMember(numbers.health, numbers.mana);
    member->addToBaseAttribute(BattleEnums::MaxHealth, numbers.maxHealth - numbers.health);
    member->addToBaseAttribute(BattleEnums::MaxMana, numbers.maxMana - numbers.mana);
    const sf::Image image = show();
    // A separate node for the same place gives the texts to compare, while the picture comes from
    // the scene's own bars.
    EntityBarsNode bars(0, party);
    bars.update(0.f);
    EXPECT_EQ(bars.getHealthText(), numbers.healthText);
    EXPECT_EQ(bars.getManaText(), numbers.manaText);
    const auto whiteIn = [&image](unsigned left, unsigned top, unsigned width, unsigned height) {
        int light = 0;
        for (unsigned y = top; y < top + height; ++y) {
            for (unsigned x = left; x < left + width; ++x) {
                const sf::Color c = image.getPixel(x, y);
                // All three channels must be bright, which leaves out the red and blue fills and
                // the grey of 128.
                light += c.r > 150 && c.g > 150 && c.b > 150 ? 1 : 0;
            }
        }
        return light;
    };
    // Starts just right of the bar, which ends at x 109, and stops at x 161, before the second
    // place at 167.
    EXPECT_GT(whiteIn(112, 437, 50, 15), 10) << "beside the health bar";
    EXPECT_GT(whiteIn(112, 454, 50, 15), 10) << "beside the mana bar";
    EXPECT_EQ(whiteIn(0, 437, 111, 35), 0) << "not on the bars";
    // 269 + 371 = 640, so this reaches the right edge of the picture.
    EXPECT_EQ(whiteIn(269, 437, 371, 35), 0) << "nothing for the empty places";
}

INSTANTIATE_TEST_SUITE_P(Table, BarNumbers,
                         testing::Values(NumbersCase{"Full", 40, 40, 20, 20, "40/40", "20/20"},
                                         NumbersCase{"Spent", 7, 40, 0, 20, "7/40", "0/20"},
                                         NumbersCase{"Large", 250, 999, 120, 400, "250/999",
                                                     "120/400"}),
                         testing::PrintToStringParamName());

TEST_F(PartyBars, NumbersThatChangeAtTheSameShareAreDrawnAgain) {
    TestMember* member = addMember(20, 10);
    // Makes it 20 of 40, the half that the later change has to keep.
    member->addToBaseAttribute(BattleEnums::MaxHealth, 20);
    scene = pushScene<BarsScene>(&target);
    controller().tick();
    // Drawing settles what the first tick changed; only then can a pending change come from the
    // new numbers.
    controller().drawFrame();
    ASSERT_FALSE(scene->hasVisibleChanges());
    // Half of 40 becomes half of 80: the fill stays, the numbers change.
    member->addToBaseAttribute(BattleEnums::MaxHealth, 40);
    member->heal(20);
    // Shows that the share is unchanged, 40 of 80, so only the numbers can call for a new picture.
    // One half is exact in a float, so == is fine here.
    ASSERT_EQ(member->getHealthRatio(), 0.5f);
    EXPECT_TRUE(scene->hasVisibleChanges());
}

} // namespace
