// What sets the party's figure apart on the map: the ring at its feet and the
// light it carries, which shows the figure through whatever covers it.
#include "scenegraph/AnimatedNode.h"
#include "scenes/PartyLight.h"
#include "scenes/PartyMarker.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <memory>

namespace {

const sf::Color figureColour(200, 40, 40);
const sf::Color coverColour(30, 30, 40);

// Builds a world of one figure without a level: a 32 by 36 picture of a single colour at (100,
// 80), with the ring and the light both made from that figure.
class PartyHighlight : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target.create(320, 240));
        sf::Image picture;
        picture.create(32, 36, figureColour);
        ASSERT_TRUE(texture.loadFromImage(picture));
        // root owns the node, and figure is a plain pointer into the tree. The sprite refers to
        // the texture and holds no copy, so the texture has to outlive the tree; it is declared
        // before root and thus destroyed after it.
        figure = root.addChild(std::make_unique<AnimatedNode>(sf::Sprite(texture), 1));
        figure->setBoundingBox(sf::FloatRect(8.f, 22.f, 16.f, 16.f));
        figure->setTransform(sf::Transform().translate(100.f, 80.f));
        marker = std::make_unique<PartyMarker>(figure);
        light = std::make_unique<PartyLight>(figure);
    }

    // The world as a level draws it: the floor, the ring, the figure, then
    // whatever covers the figure, then the light.
    sf::Image draw(bool covered) {
        // Clearing first makes each call independent of the one before, so the covered and the
        // uncovered picture can be taken in any order.
        target.clear(sf::Color::Black);
        marker->draw(target, sf::Transform::Identity);
        root.draw(target, sf::Transform::Identity);
        if (covered) {
            sf::RectangleShape cover(sf::Vector2f(320.f, 240.f));
            cover.setFillColor(coverColour);
            target.draw(cover);
        }
        light->draw(target, sf::Transform::Identity);
        target.display();
        return target.getTexture().copyToImage();
    }

    static int brightness(const sf::Color& colour) { return colour.r + colour.g + colour.b; }

    sf::RenderTexture target;
    sf::Texture texture;
    Node root;
    AnimatedNode* figure = nullptr;
    std::unique_ptr<PartyMarker> marker;
    std::unique_ptr<PartyLight> light;
};

TEST_F(PartyHighlight, TheRingLiesAtTheFeetAndFollowsTheFigure) {
    PartyMarker& ring = *marker;
    // The second position is set after the ring was made, so the ring has to read the figure's
    // place when it draws, not when it is built.
    for (const sf::Vector2f& at : {sf::Vector2f(100.f, 80.f), sf::Vector2f(180.f, 120.f)}) {
        figure->setTransform(sf::Transform().translate(at));
        target.clear(sf::Color::Black);
        ring.draw(target, sf::Transform::Identity);
        target.display();
        const sf::Image image = target.getTexture().copyToImage();
        // The feet box is 16 wide from x + 8, its lower part from y + 22.
        const sf::Vector2f centre = ring.getCentre();
        // The feet box spans 16 pixels each way from (8, 22): 8 + 8 = 16 is its middle across, and
        // 22 + 12 = 34 is the middle of its lower half. For the figure at (100, 80) the centre is
        // (116, 114).
        EXPECT_EQ(centre, at + sf::Vector2f(16.f, 34.f));
        const sf::Color rim =
            image.getPixel(static_cast<unsigned>(centre.x - 14.f), static_cast<unsigned>(centre.y));
        EXPECT_GT(rim.r, rim.b + 80) << "a golden rim left of the centre";
        EXPECT_EQ(
            image.getPixel(static_cast<unsigned>(centre.x) + 30, static_cast<unsigned>(centre.y)),
            sf::Color::Black)
            << "nothing beyond the ring";
    }
}

TEST_F(PartyHighlight, TheLightBrightensWhatIsAroundTheFigureOnly) {
    const sf::Color floor(80, 60, 40);
    target.clear(floor);
    light->draw(target, sf::Transform::Identity);
    target.display();
    const sf::Image image = target.getTexture().copyToImage();
    // The light centres on the whole picture, not on the feet: 100 + 32 / 2 = 116 and 80 + 36 / 2
    // = 98.
    EXPECT_EQ(light->getCentre(), sf::Vector2f(116.f, 98.f));
    EXPECT_GT(brightness(image.getPixel(116 + 40, 98)), brightness(floor))
        << "halfway out, still lit";
    EXPECT_EQ(image.getPixel(116 + 90, 98), floor) << "beyond its reach, as it was";

    // Over black, a light that added its own colour would leave a glow; one that scales what is
    // there leaves black as black.
    target.clear(sf::Color::Black);
    light->draw(target, sf::Transform::Identity);
    target.display();
    EXPECT_EQ(target.getTexture().copyToImage().getPixel(116 + 40, 98), sf::Color::Black)
        << "the void stays black";
}

TEST_F(PartyHighlight, TheFigureShowsThroughWhatCoversIt) {
    // (116, 90) lies inside the figure, which covers x 100 to 131 and y 80 to 115; (176, 90) is
    // beside it and serves as the measure of the cover without a figure beneath.
    const sf::Color openFigure = draw(false).getPixel(116, 90);
    const sf::Color coveredFigure = draw(true).getPixel(116, 90);
    const sf::Color coveredFloor = draw(true).getPixel(116 + 60, 90);

    EXPECT_GE(openFigure.r, figureColour.r) << "uncovered, the figure keeps its colour";
    EXPECT_GT(coveredFigure.r, coveredFloor.r + 60) << "covered, its colour still shows";
}

} // namespace
