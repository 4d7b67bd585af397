/*
 * Checks the life of an animation part: when its window opens and closes, how a sprite part moves,
 * and that its sprite leaves the layer again. updateAt is given the absolute time and calls
 * onStart, onProgress and onEnd in turn, which LoggingPart writes down. The sprite part adds a
 * node to the layer when it starts, and the tests read that node's transform and the layer's child
 * count. The layer must outlive the parts and animations that point to it.
 */
#include "core/TextureId.h"
#include "scenegraph/Animation.h"
#include "scenegraph/AnimationPartSprite.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes down which hooks ran, with the progress reported.
class LoggingPart : public AnimationPart {
public:
    explicit LoggingPart(std::vector<std::string>& log) : log(log) {}

protected:
    void onStart() override { log.push_back("start"); }
    void onEnd() override { log.push_back("end"); }
    void onProgress(float progress) override {
        // Keeps two decimals, so 0.75 is logged as "progress 0.75" and 1 as "progress 1.00".
        log.push_back("progress " + std::to_string(progress).substr(0, 4));
    }

private:
    std::vector<std::string>& log;
};

// The animation layer of a scene, with its children counted.
class Layer : public Node {
public:
    std::size_t count() const { return getChildren().size(); }
    // The layer must not be empty, as front has no defined result on an empty list.
    Node* first() const { return getChildren().front().get(); }
};

// The first update after the start time only opens the window and reports no progress; 0.15 then
// gives 0.15 / 0.2 = 0.75. At exactly 0.2 the part still runs and reports 1.00, and the end comes
// with the next later time, once.
TEST(AnimationPartTest, TheWindowOpensAndClosesStrictlyAfterItsTimes) {
    std::vector<std::string> log;
    LoggingPart part(log);
    part.setTiming(0.f, 0.2f);
    // One part runs through all steps, so the times must rise and each list holds everything
    // logged so far.
    const struct {
        float time;
        std::vector<std::string> expected;
    } steps[] = {
        {0.f, {}}, // a zero time step leaves the part waiting
        {0.1f, {"start"}},
        {0.15f, {"start", "progress 0.75"}},
        {0.2f, {"start", "progress 0.75", "progress 1.00"}},
        {0.25f, {"start", "progress 0.75", "progress 1.00", "end"}},
        {0.3f, {"start", "progress 0.75", "progress 1.00", "end"}},
    };
    for (const auto& step : steps) {
        part.updateAt(step.time);
        EXPECT_EQ(log, step.expected) << "at " << step.time;
    }
}

// Stopping a waiting part calls no hook, and a second stop adds no second "end".
TEST(AnimationPartTest, StopEndsOnlyARunningPart) {
    std::vector<std::string> log;
    LoggingPart part(log);
    part.setTiming(0.f, 0.2f);
    part.stop();
    EXPECT_TRUE(log.empty()) << "a waiting part";
    part.updateAt(0.1f);
    part.stop();
    part.stop();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));
    part.updateAt(0.15f);
    EXPECT_EQ(log.size(), 2u) << "an ended part reports nothing more";
}

class AnimationPartSpriteTest : public ::testing::Test {
protected:
    // A 16 x 16 fireball at (100, 50) that grows to 3 times its size while
    // turning by 90 degrees and moving 10 pixels along its own x axis.
    std::unique_ptr<AnimationPartSprite> makePart() {
        auto part = std::make_unique<AnimationPartSprite>(TextureId::Fireball);
        sf::Transform base;
        base.translate(100.f, 50.f);
        part->setTransform(base);
        part->setTiming(0.f, 0.2f);
        part->setScale(3.f);
        part->setRotation(90.f);
        part->setMovement(10.f, 0.f);
        part->setLayer(&layer);
        return part;
    }

    // Updates before reading, since the layer has no child to read until the part has started.
    sf::Vector2f cornerAt(float time, AnimationPartSprite& part) {
        part.updateAt(time);
        return layer.first()->getTransform().transformPoint(0.f, 0.f);
    }

    Layer layer;
};

// Applied to a point, the order is the reverse of the test's name: move, turn, then scale, so the
// movement is scaled as well. At the end the corner goes to (10, 0), turns to (0, 10) and is
// scaled about the centre: 8 + 3 * (0 - 8) = -16 and 8 + 3 * (10 - 8) = 14. The base is added
// last.
TEST_F(AnimationPartSpriteTest, ScalesAboutTheCentreThenRotatesThenMoves) {
    auto part = makePart();
    // A width of 16 puts the centre at 8, on which the expected corners rest.
    EXPECT_FLOAT_EQ(part->getSprite()->getLocalBounds().width, 16.f);
    const struct {
        float time;
        sf::Vector2f corner;
    } steps[] = {
        // Shown where the base puts it, at its natural size.
        {0.05f, {100.f, 50.f}},
        // Halfway: (5, 0) turned by 45 degrees, scaled by 2 about (8, 8).
        {0.1f, {100.f - 0.92893f, 50.f - 0.92893f}},
        // The end: (10, 0) turned to (0, 10), scaled by 3 about (8, 8).
        {0.2f, {100.f - 16.f, 50.f + 14.f}},
    };
    for (const auto& step : steps) {
        const sf::Vector2f corner = cornerAt(step.time, *part);
        EXPECT_NEAR(corner.x, step.corner.x, 1e-3) << "at " << step.time;
        EXPECT_NEAR(corner.y, step.corner.y, 1e-3) << "at " << step.time;
    }
    part->updateAt(0.25f);
    EXPECT_EQ(layer.count(), 0u) << "the sprite leaves the layer when the part ends";
    EXPECT_EQ(part->getNode(), nullptr);
}

// In each case the part is still running when the animation is destroyed: 0.1 + 0.1 only reaches
// the end time, and a single frame of 0.5 does no more than start the part. Removing the sprite is
// therefore left to the destruction of the animation.
TEST_F(AnimationPartSpriteTest, AnAnimationTakesItsSpritesAlongWhenItGoes) {
    const struct {
        const char* name;
        std::vector<float> frames;
    } cases[] = {
        {"a frame landing on the end time", {0.1f, 0.1f}},
        {"one frame longer than the animation", {0.5f}},
        {"cut short halfway", {0.05f, 0.05f}},
    };
    for (const auto& c : cases) {
        {
            // The inner scope destroys the animation before the layer is counted again.
            Animation animation(0.2f);
            animation.setLayer(&layer);
            animation.addPart(makePart());
            for (float dt : c.frames) {
                animation.update(dt);
            }
            ASSERT_EQ(layer.count(), 1u) << c.name << ": the part is still running";
        }
        EXPECT_EQ(layer.count(), 0u) << c.name;
    }
}

// A time step of 0 leaves the part waiting, so no sprite has entered the layer and destroying the
// animation must cope with that.
TEST_F(AnimationPartSpriteTest, APartThatNeverStartedLeavesNothingBehind) {
    {
        Animation animation(0.2f);
        animation.setLayer(&layer);
        animation.addPart(makePart());
        animation.update(0.f);
    }
    EXPECT_EQ(layer.count(), 0u);
}

} // namespace
