/*
 * Checks the box and the picture of text nodes mostly by comparison, so that few expectations
 * depend on the font's exact metrics. Boxes are compared with one another, then followed through a
 * parent's move, and at last the text is rendered off screen and its pixels are held against its
 * global bounds.
 */
#include "scenegraph/TextNode.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <memory>

namespace {

TEST(TextNode, EmptyTextHasAnEmptyBoundingBox) {
    TextNode empty;
    EXPECT_EQ(empty.getBoundingBox(), sf::FloatRect(0.f, 0.f, 0.f, 0.f));
    TextNode fromEmptyString("");
    EXPECT_EQ(fromEmptyString.getBoundingBox(), sf::FloatRect(0.f, 0.f, 0.f, 0.f));
}

TEST(TextNode, BoundsFollowTheStringAndTheSize) {
    TextNode node;
    node.setString("Cave");
    const sf::FloatRect cave = node.getBoundingBox();
    EXPECT_GT(cave.width, 0.f);
    EXPECT_GT(cave.height, 0.f);
    EXPECT_EQ(TextNode("Cave").getBoundingBox(), cave) << "both constructors use size 30";

    node.setString("Cave Crawl");
    EXPECT_GT(node.getBoundingBox().width, cave.width);

    // Back to the first string, so that the size is the only difference from the box kept in cave.
    node.setString("Cave");
    node.setCharacterSize(60);
    // The size doubles from 30 to 60; asking for 1.5 times leaves room for glyph metrics that do
    // not scale exactly.
    EXPECT_GT(node.getBoundingBox().width, 1.5f * cave.width);
    EXPECT_GT(node.getBoundingBox().height, 1.5f * cave.height);
}

TEST(TextNode, GlobalBoundsFollowTheNodesPlace) {
    Node parent;
    parent.translate(100.f, 50.f);
    auto* text = parent.addChild(std::make_unique<TextNode>("Cave"));
    text->translate(10.f, 5.f);
    const sf::FloatRect local = text->getBoundingBox();
    const sf::FloatRect global = text->getGlobalBounds();
    // Both moves add up: 100 + 10 = 110 across and 50 + 5 = 55 down.
    EXPECT_FLOAT_EQ(global.left, local.left + 110.f);
    EXPECT_FLOAT_EQ(global.top, local.top + 55.f);
    EXPECT_FLOAT_EQ(global.width, local.width);
}

TEST(TextNode, DrawsInItsColourWhereItStands) {
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(120, 60));
    TextNode text("MMM");
    text.setColor(sf::Color::Red);
    text.translate(50.f, 10.f);
    target.clear(sf::Color::Black);
    text.draw(target, sf::Transform::Identity);
    // The texture holds the finished picture only after display(), so the copy has to come later.
    target.display();
    const sf::Image image = target.getTexture().copyToImage();

    const sf::FloatRect drawn = text.getGlobalBounds();
    int red = 0;
    int outside = 0;
    for (unsigned y = 0; y < 60; ++y) {
        for (unsigned x = 0; x < 120; ++x) {
            const sf::Color pixel = image.getPixel(x, y);
            if (pixel == sf::Color::Red) {
                ++red;
            }
            // A pixel is judged by its centre, hence the added half.
            const bool inside =
                drawn.contains(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (!inside && pixel != sf::Color::Black) {
                ++outside;
            }
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_EQ(outside, 0) << "nothing is drawn outside the bounds";
}

} // namespace
