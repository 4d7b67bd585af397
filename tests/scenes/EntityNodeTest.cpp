/*
 * Checks where fighters and the target marker appear in a battle, and when they vanish, by reading
 * single pixels. Two tests play up to the first command and then draw the scene directly, so a
 * change of state shows without another frame. The last draws one figure outside a battle.
 */
#include "scenes/EntityNode.h"
#include "support/BattleSceneFixture.h"

#include <gtest/gtest.h>

namespace {

// Fixture colours: the bat, the rogue, the target marker and the background.
const sf::Color bat(120, 0, 120);
const sf::Color rogue(0, 120, 0);
const sf::Color marker(255, 255, 0);
const sf::Color background(0, 0, 80);

class EntityNodeTest : public BattleSceneFixture {
protected:
    sf::Image drawBattle() {
        target.clear();
        battle->draw();
        return frame();
    }
};

TEST_F(EntityNodeTest, TheMarkerShowsOverTheTargetedFighterOnly) {
    PartyMember* hero = addMember(100, 100);
    Entity* enemy = addEnemy();
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    EXPECT_EQ(hero->getNode()->getTransform().transformPoint(0, 0), sf::Vector2f(50, 150));
    EXPECT_EQ(enemy->getNode()->getTransform().transformPoint(0, 0), sf::Vector2f(540, 155));

    // The 64-pixel bat stands at (540, 155), its marker at (540 + 32 - 8, 145).
    sf::Image image = drawBattle();
    EXPECT_EQ(image.getPixel(570, 200), bat);
    EXPECT_EQ(image.getPixel(80, 180), rogue);
    // Above the figure's top at y 155, and 6 right and 5 below the corner of the marker's place at
    // (564, 145).
    EXPECT_EQ(image.getPixel(570, 150), background) << "nobody is targeted yet";

    tap(sf::Keyboard::Space);
    ASSERT_TRUE(battle->isTargeted(enemy));
    image = drawBattle();
    EXPECT_EQ(image.getPixel(570, 150), marker);
    EXPECT_EQ(image.getPixel(80, 140), background) << "no marker over the hero";
}

TEST_F(EntityNodeTest, AFighterThatDiesVanishesWithItsMarkerAtTheNextDraw) {
    addMember(100, 100);
    Entity* enemy = addEnemy();
    startBattle();
    ASSERT_TRUE(runUntilCommand());
    tap(sf::Keyboard::Space);
    ASSERT_EQ(drawBattle().getPixel(570, 150), marker);

    enemy->setAttribute(BattleEnums::MaxHealth, 0);
    // The dead enemy is still the target, so the marker must vanish because of the death and not
    // because the choice was dropped.
    ASSERT_TRUE(battle->isTargeted(enemy));
    const sf::Image image = drawBattle();
    EXPECT_EQ(image.getPixel(570, 200), background);
    EXPECT_EQ(image.getPixel(570, 150), background);
}

TEST_F(EntityNodeTest, TheFigureIsACopyOfTheEntitysSprite) {
    Entity loner(0);
    EntityNode figure(nullptr, &loner);
    EXPECT_EQ(loner.getNode(), &figure);
    // Comes after the figure is built: one that shared the sprite would now draw nothing.
    loner.getSprite()->setColor(sf::Color::Transparent);
    // Gives the loner health, since the dead are not drawn.
    loner.setAttributes(10, 0, 0, 0, 0, 0, 1);
    target.clear(background);
    figure.draw(target, sf::Transform::Identity);
    EXPECT_EQ(frame().getPixel(10, 10), rogue) << "later changes to the entity's sprite";
}

} // namespace
