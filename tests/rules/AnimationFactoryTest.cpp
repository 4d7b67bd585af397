/*
 * Checks which animations the factory builds and where the fireball appears, by giving each
 * animation a bare layer node and reading back the transform of the child it puts there. An
 * animation is made from a rectangle, one fighter or a list of fighters, then needs setLayer
 * before its first update. The fixture owns the layer, the fighters and their figures, while the
 * tests own the animations they receive.
 */
#include "rules/AnimationFactory.h"
#include "rules/Entity.h"
#include "scenegraph/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// The animation layer of a scene, showing what the parts put there.
class Layer : public Node {
public:
    std::size_t count() const { return getChildren().size(); }
    // Takes the front child without a check, so the layer must hold at least one; startCorner
    // tests the count before it calls this.
    sf::Vector2f firstCorner() const {
        return getChildren().front()->getTransform().transformPoint(0.f, 0.f);
    }
};

// Fighters with the 64 x 64 fixture picture, whose figures stand at the
// given places.
class AnimationFactoryTest : public ::testing::Test {
protected:
    // The returned pointer is borrowed. Fighter and figure each live on the heap, so earlier
    // pointers stay valid when the vectors grow.
    Entity* fighterAt(float x, float y) {
        fighters.push_back(std::make_unique<Entity>(0));
        figures.push_back(std::make_unique<Node>());
        figures.back()->translate(x, y);
        fighters.back()->setNode(figures.back().get());
        return fighters.back().get();
    }

    // Where the fireball's top-left corner stands at the first frame.
    sf::Vector2f startCorner(Animation* animation) {
        EXPECT_NE(animation, nullptr);
        if (animation == nullptr) {
            return {};
        }
        // Owning the animation here destroys it on return, and its child leaves the layer with it.
        // That is why several calls in one test can each expect a count of 1.
        std::unique_ptr<Animation> owned(animation);
        owned->setLayer(&layer);
        owned->update(1.f / 60.f);
        EXPECT_EQ(layer.count(), 1u);
        return layer.count() == 1 ? layer.firstCorner() : sf::Vector2f();
    }

    Layer layer;
    std::vector<std::unique_ptr<Entity>> fighters;
    std::vector<std::unique_ptr<Node>> figures;
};

TEST_F(AnimationFactoryTest, OnlyKindZeroHasAnAnimation) {
    Entity* target = fighterAt(0.f, 0.f);
    for (int kind : {1, -1, 7}) {
        EXPECT_EQ(AnimationFactory::createAnimation(kind, sf::FloatRect(0, 0, 32, 32)), nullptr);
        EXPECT_EQ(AnimationFactory::createAnimation(kind, target), nullptr);
        EXPECT_EQ(AnimationFactory::createAnimation(kind, std::vector<Entity*>{target}), nullptr);
    }
    EXPECT_EQ(AnimationFactory::getAnimationKind({}, {}), 0);
    EXPECT_EQ(AnimationFactory::getAnimationKind({1, 2, 3}, {0, 9}), 0);
}

TEST_F(AnimationFactoryTest, TheFireballStandsCentredOnWhatItHits) {
    // The fixture fireball is 16 x 16, fighters are 64 x 64.
    const sf::Vector2f inRect =
        startCorner(AnimationFactory::createAnimation(0, sf::FloatRect(100, 50, 32, 32)));
    EXPECT_FLOAT_EQ(inRect.x, 108.f);
    EXPECT_FLOAT_EQ(inRect.y, 58.f);

    // The figure spans 68 to 132, so its centre is 100; half the fireball's 16 taken off gives 92,
    // which is 68 + 24.
    const sf::Vector2f onOne = startCorner(AnimationFactory::createAnimation(0, fighterAt(68, 68)));
    EXPECT_FLOAT_EQ(onOne.x, 68.f + 24.f);
    EXPECT_FLOAT_EQ(onOne.y, 68.f + 24.f);

    // Centres (100, 100) and (200, 140): the fireball is centred on (150, 120).
    const std::vector<Entity*> two = {fighterAt(68, 68), fighterAt(168, 108)};
    const sf::Vector2f onTwo = startCorner(AnimationFactory::createAnimation(0, two));
    EXPECT_FLOAT_EQ(onTwo.x, 142.f);
    EXPECT_FLOAT_EQ(onTwo.y, 112.f);
}

TEST_F(AnimationFactoryTest, TheFireballSwellsToThreeTimesItsSizeAndIsGoneAfterItsTime) {
    std::unique_ptr<Animation> fireball(
        AnimationFactory::createAnimation(0, sf::FloatRect(100, 50, 32, 32)));
    fireball->setLayer(&layer);
    fireball->update(0.1f);
    fireball->update(0.1f);
    ASSERT_EQ(layer.count(), 1u);
    // Three times 16 about the centre (116, 66).
    EXPECT_NEAR(layer.firstCorner().x, 116.f - 24.f, 1e-3);
    EXPECT_NEAR(layer.firstCorner().y, 66.f - 24.f, 1e-3);
    // A finished animation still has its child in the layer; destroying it is what empties the
    // layer.
    EXPECT_TRUE(fireball->isFinished());
    fireball.reset();
    EXPECT_EQ(layer.count(), 0u);
}

TEST_F(AnimationFactoryTest, NobodyToHitShowsNothing) {
    EXPECT_EQ(AnimationFactory::createAnimation(0, std::vector<Entity*>{}), nullptr);
    EXPECT_EQ(AnimationFactory::createAnimation(0, static_cast<Entity*>(nullptr)), nullptr);
}

TEST_F(AnimationFactoryTest, AFighterWithoutAFigureIsTakenToStandAtTheOrigin) {
    // No setNode call here, so the 64 x 64 picture starts at (0, 0) and the corner is (64 - 16) /
    // 2 = 24.
    Entity loner(0);
    const sf::Vector2f corner = startCorner(AnimationFactory::createAnimation(0, &loner));
    EXPECT_FLOAT_EQ(corner.x, 24.f);
    EXPECT_FLOAT_EQ(corner.y, 24.f);
}

} // namespace
