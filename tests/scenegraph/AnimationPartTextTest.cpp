/*
 * Checks a text part that appears at an anchor, rises and fades out, driven by absolute times
 * passed to updateAt. The part puts a text node into its layer on starting and takes it out on
 * ending, and getText is null outside that span. The layer is declared before the part, so it
 * outlives it.
 */
#include "scenegraph/AnimationPartText.h"
#include "scenegraph/Node.h"
#include "scenegraph/TextNode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The animation layer of a scene, with its children counted.
class Layer : public Node {
public:
    std::size_t count() const { return getChildren().size(); }
    Node* first() const { return getChildren().front().get(); }
};

TEST(AnimationPartTextTest, RisesOverItsWindowFadesOverTheSecondHalfAndLeaves) {
    Layer layer;
    AnimationPartText part("12", sf::Color(250, 250, 250), 22);
    part.setLayer(&layer);
    part.setTiming(0.f, 1.f);
    part.setAnchor(sf::Vector2f(100.f, 50.f));
    part.setRise(20.f);

    // The first update only starts the part, so the text still stands on its anchor, not yet
    // risen.
    part.updateAt(0.1f);
    ASSERT_EQ(layer.count(), 1u);
    ASSERT_NE(part.getText(), nullptr);
    const sf::FloatRect shown = part.getText()->getGlobalBounds();
    EXPECT_NEAR(shown.left + shown.width / 2.f, 100.f, 0.5f) << "centred on the anchor";
    EXPECT_NEAR(shown.top + shown.height, 50.f, 0.5f) << "standing on the anchor";

    // The height is 50 - 20 * progress: 0.25 gives 45. The alpha stays at 255 up to the half and
    // then falls evenly to 0: at 0.75 half of it is left, 127.5 cut to 127.
    const struct {
        float time;
        float y;
        int alpha;
    } steps[] = {{0.25f, 45.f, 255}, {0.5f, 40.f, 255}, {0.75f, 35.f, 127}, {1.f, 30.f, 0}};
    for (const auto& step : steps) {
        part.updateAt(step.time);
        EXPECT_EQ(layer.first()->getTransform().transformPoint(0.f, 0.f),
                  sf::Vector2f(100.f, step.y))
            << step.time;
        EXPECT_EQ(part.getText()->getColor().a, step.alpha) << step.time;
    }

    part.updateAt(1.1f);
    EXPECT_EQ(layer.count(), 0u);
    EXPECT_EQ(part.getText(), nullptr);
}

// The three later times pass through start, progress and end with no layer set; no text is
// created, and the last call has only to return.
TEST(AnimationPartTextTest, WithoutALayerItRunsUnseen) {
    AnimationPartText part("3", sf::Color::Green, 22);
    part.setTiming(0.f, 1.f);
    part.updateAt(0.5f);
    part.updateAt(0.7f);
    EXPECT_EQ(part.getText(), nullptr);
    part.updateAt(1.5f);
}

} // namespace
