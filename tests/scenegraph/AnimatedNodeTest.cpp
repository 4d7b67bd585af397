/*
 * Draws animated sprites into a small off-screen target and reads single pixels back to see which
 * frame appeared and where. The fixture builds a strip in which each frame has its own colour, so
 * a pixel colour names the frame, and black means that nothing was drawn there. Most tests advance
 * a node with update and then call the fixture's draw; the view test calls the node directly
 * because it needs its own view and transform. Without shader support the whole fixture is
 * skipped.
 */
#include "scenegraph/AnimatedNode.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <limits>
#include <ostream>

#include <memory>

namespace {

// Indexed by frame number, both for painting the strip and for the expected colours, so the order
// here is the order of the frames.
const sf::Color frameColours[] = {sf::Color::Red, sf::Color::Green, sf::Color::Blue,
                                  sf::Color::White};

// A strip of four 4 by 4 frames, red, green, blue and white, drawn by the
// sprite-sheet shader.
class AnimatedNodeDrawing : public ::testing::Test {
protected:
    // Skipping or failing a fatal assertion here keeps the test body from running, so the bodies
    // can rely on a loaded texture and a created target.
    void SetUp() override {
        if (!sf::Shader::isAvailable()) {
            GTEST_SKIP() << "no shader support on this display";
        }
        sf::Image strip;
        strip.create(16, 4);
        for (unsigned x = 0; x < 16; ++x) {
            for (unsigned y = 0; y < 4; ++y) {
                // Integer division gives the frame of a column: columns 4 to 7 give 1, green.
                strip.setPixel(x, y, frameColours[x / 4]);
            }
        }
        ASSERT_TRUE(texture.loadFromImage(strip));
        ASSERT_TRUE(target.create(16, 4));
    }

    // Clears first, so nothing of an earlier draw remains, and calls display before copying,
    // because a render texture's contents are only up to date after that.
    sf::Image draw(AnimatedNode& node) {
        target.clear(sf::Color::Black);
        node.draw(target, sf::Transform::Identity);
        target.display();
        return target.getTexture().copyToImage();
    }

    // Sprites only point to their texture; as a fixture member it outlives the nodes created in
    // the test bodies.
    sf::Texture texture;
    sf::RenderTexture target;
};

struct FrameCase {
    int numberFrames;
    float elapsed;
    int frame;
};

// Lets a failing parameterised test print its case in words. It has to sit in the namespace of
// FrameCase to be found by GoogleTest.
std::ostream& operator<<(std::ostream& out, const FrameCase& frameCase) {
    return out << frameCase.numberFrames << " frames after " << frameCase.elapsed << " s";
}

class AnimatedNodeFrames : public AnimatedNodeDrawing,
                           public ::testing::WithParamInterface<FrameCase> {};

TEST_P(AnimatedNodeFrames, OneFramePerWholeSecondWrappingAtTheFrameCount) {
    const FrameCase& frameCase = GetParam();
    AnimatedNode node(sf::Sprite(texture), frameCase.numberFrames);
    node.update(frameCase.elapsed);
    EXPECT_EQ(draw(node).getPixel(1, 1), frameColours[frameCase.frame]);
}

INSTANTIATE_TEST_SUITE_P(Strip, AnimatedNodeFrames,
                         ::testing::Values(FrameCase{4, 0.f, 0}, FrameCase{4, 0.999f, 0},
                                           FrameCase{4, 1.f, 1}, FrameCase{4, 2.5f, 2},
                                           FrameCase{4, 3.999f, 3}, FrameCase{4, 4.f, 0},
                                           FrameCase{4, 5.5f, 1}, FrameCase{4, 1.0e12f, 0},
                                           FrameCase{1, 2.5f, 0}));

// The running total decides the frame, not the latest step: 0.5 + 0.75 = 1.25 s shows frame 1
// though neither step reaches a second. A step of 0 leaves the frame as it is.
TEST_F(AnimatedNodeDrawing, TimeAddsUpAndIsNeverReset) {
    AnimatedNode node(sf::Sprite(texture), 4);
    node.update(0.5f);
    EXPECT_EQ(draw(node).getPixel(1, 1), sf::Color::Red);
    node.update(0.75f);
    EXPECT_EQ(draw(node).getPixel(1, 1), sf::Color::Green);
    node.update(2.f);
    EXPECT_EQ(draw(node).getPixel(1, 1), sf::Color::White) << "3.25 s";
    node.update(1.f);
    EXPECT_EQ(draw(node).getPixel(1, 1), sf::Color::Red) << "4.25 s";
    node.update(0.f);
    EXPECT_EQ(draw(node).getPixel(1, 1), sf::Color::Red);
}

// Counts of 0 and -3 behave like 1: all four colours stand side by side, even after 2.5 s.
TEST_F(AnimatedNodeDrawing, FrameCountsBelowOneShowTheWholeTexture) {
    for (const int frames : {1, 0, -3}) {
        AnimatedNode node(sf::Sprite(texture), frames);
        node.update(2.5f);
        const sf::Image image = draw(node);
        for (unsigned frame = 0; frame < 4; ++frame) {
            EXPECT_EQ(image.getPixel(4 * frame + 1, 1), frameColours[frame]) << frames;
        }
    }
}

// An infinite total has no remainder by the frame count, so this case needs a defined result,
// which is frame 0.
TEST_F(AnimatedNodeDrawing, EndlessTimeShowsTheFirstFrame) {
    AnimatedNode node(sf::Sprite(texture), 4);
    node.update(std::numeric_limits<float>::infinity());
    EXPECT_EQ(draw(node).getPixel(1, 1), sf::Color::Red);
}

// Counts the updates it is given.
class CountingNode : public Node {
public:
    explicit CountingNode(int& updates) : updates(updates) {}
    // Passes the call on to Node, so the node still updates like a plain one while being counted.
    void update(float dt) override {
        ++updates;
        Node::update(dt);
    }

private:
    int& updates;
};

TEST_F(AnimatedNodeDrawing, HiddenNodeKeepsCountingButNeverUpdatesItsChildren) {
    // Declared before the node, because the child keeps a reference to it and must be destroyed
    // first.
    int childUpdates = 0;
    AnimatedNode node(sf::Sprite(texture), 4);
    node.addChild(std::make_unique<CountingNode>(childUpdates));
    node.setVisibility(false);
    // The only update happens while the node is hidden. The green frame seen later shows that its
    // 1.5 s counted, and the counter at 0 shows that the child was passed over.
    node.update(1.5f);
    EXPECT_EQ(draw(node).getPixel(1, 1), sf::Color::Black);
    node.setVisibility(true);
    EXPECT_EQ(draw(node).getPixel(1, 1), sf::Color::Green);
    EXPECT_EQ(childUpdates, 0);
}

TEST_F(AnimatedNodeDrawing, SpriteIsCopiedWithItsSettings) {
    sf::Sprite sprite(texture, sf::IntRect(4, 0, 4, 4));
    sprite.setPosition(8.f, 0.f);
    AnimatedNode node(sprite, 1);
    // Moves the original after construction; the node must still draw at 8, so green appears in
    // column 9 and column 1 stays black.
    sprite.setPosition(0.f, 0.f);
    const sf::Image image = draw(node);
    EXPECT_EQ(image.getPixel(1, 1), sf::Color::Black);
    EXPECT_EQ(image.getPixel(9, 1), sf::Color::Green);
}

// Figures outside the view are not drawn; wherever the view and the node's
// transform put a figure within sight, even partly, it must still be drawn.
TEST_F(AnimatedNodeDrawing, FigureIsDrawnWhereverTheViewSeesIt) {
    struct Sight {
        sf::Vector2f nodeAt;
        sf::Vector2f viewCentre;
        sf::Vector2u redPixel;
    };
    // The view is as large as the target, so one unit is one pixel and the left edge lies 8 below
    // the view centre. In the last row that edge is at 3, which leaves only the last red column of
    // the figure, in pixel column 0. In the third row the figure spans -2 to 2 and shows in
    // columns 0 and 1.
    const Sight sights[] = {
        {{0.f, 0.f}, {8.f, 2.f}, {1, 1}},       // the view as it is
        {{100.f, 40.f}, {108.f, 42.f}, {1, 1}}, // both moved far away
        {{-2.f, 0.f}, {8.f, 2.f}, {0, 1}},      // partly out on the left
        {{0.f, 0.f}, {11.f, 2.f}, {0, 1}},      // the view moved onto its right edge
    };
    AnimatedNode node(sf::Sprite(texture, sf::IntRect(0, 0, 4, 4)), 1);
    for (const Sight& sight : sights) {
        target.setView(sf::View(sight.viewCentre, sf::Vector2f(16.f, 4.f)));
        target.clear(sf::Color::Black);
        node.draw(target, sf::Transform().translate(sight.nodeAt));
        target.display();
        EXPECT_EQ(target.getTexture().copyToImage().getPixel(sight.redPixel.x, sight.redPixel.y),
                  sf::Color::Red)
            << "node at " << sight.nodeAt.x << ", view centre " << sight.viewCentre.x;
    }
}

// A red half and a green half: mirrored, they change sides within the
// sprite's own rectangle, and the rectangle and the box inside it stay put.
TEST_F(AnimatedNodeDrawing, MirroringSwapsTheSidesWithinTheSpritesOwnPlace) {
    // The strip's first two frames as one picture: columns 0-3 red, 4-7 green.
    AnimatedNode node(sf::Sprite(texture, sf::IntRect(0, 0, 8, 4)), 1);
    node.setBoundingBox(sf::FloatRect(2.f, 1.f, 4.f, 2.f));
    // Puts the picture on columns 4 to 11, so black columns on both sides would reveal a mirror
    // image that left its place.
    node.translate(4.f, 0.f);
    // Both boxes are taken before any mirroring and must come back unchanged in each pass. The
    // third pass checks that mirroring can be undone.
    const sf::FloatRect sprite = node.getSpriteBounds();
    const sf::FloatRect box = node.getGlobalBounds();
    struct Look {
        bool mirrored;
        sf::Color left;
        sf::Color right;
    };
    for (const Look& look : {Look{false, sf::Color::Red, sf::Color::Green},
                             Look{true, sf::Color::Green, sf::Color::Red},
                             Look{false, sf::Color::Red, sf::Color::Green}}) {
        node.setMirrored(look.mirrored);
        EXPECT_EQ(node.isMirrored(), look.mirrored);
        const sf::Image image = draw(node);
        for (unsigned x = 0; x < 16; ++x) {
            const sf::Color expected = x < 4 || x >= 12 ? sf::Color::Black
                                       : x < 8          ? look.left
                                                        : look.right;
            EXPECT_EQ(image.getPixel(x, 2), expected)
                << "column " << x << ", mirrored " << look.mirrored;
        }
        EXPECT_EQ(node.getSpriteBounds(), sprite);
        EXPECT_EQ(node.getGlobalBounds(), box);
    }
}

} // namespace
