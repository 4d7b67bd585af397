/*
 * Checks how a scene draws its world and its gui, how it runs its animations, and how it tells the
 * controller that a frame needs drawing. Squares of known colour are drawn and read back as single
 * pixels, while animation parts write what happens to them into a log whose order is compared.
 * Some tests build a scene and call it directly; those about animations advancing and about
 * skipped frames push it on the controller and tick, so that time comes from the scripted clock.
 */
#include "scenegraph/AnimationPart.h"
#include "scenegraph/DrawableNode.h"
#include "scenes/SceneManager.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RectangleShape.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

// The square covers 4 by 4 pixels from (x, y), so the tests look one pixel inside its corner, at
// (101, 101) for one placed at (100, 100). The node is returned as a bare pointer, and the caller
// has to take ownership of it.
DrawableNode* square(float x, float y, sf::Color colour) {
    auto* shape = new sf::RectangleShape(sf::Vector2f(4.f, 4.f));
    shape->setFillColor(colour);
    auto* node = new DrawableNode(shape);
    node->translate(x, y);
    return node;
}

// A scene with a red square at world (100, 100) and a blue one at window (10, 10).
class SquaresScene : public SceneManager {
public:
    // Without a world no world root is set at all, and the scene has only its gui to draw.
    SquaresScene(sf::RenderTarget* target, bool withWorld) : SceneManager(target, 640, 480) {
        if (withWorld) {
            setWorldRoot(std::unique_ptr<Node>(square(100.f, 100.f, sf::Color::Red)));
        }
        getGuiRoot()->addChild(std::unique_ptr<Node>(square(10.f, 10.f, sf::Color::Blue)));
    }

    using SceneManager::getGuiRoot;
    using SceneManager::getWorldRoot;
    using SceneManager::setCameraCenter;
    int updates = 0;

protected:
    void onUpdate() override { ++updates; }
};

// An animation part that only counts what it is told.
class CountingPart : public AnimationPart {
public:
    explicit CountingPart(std::vector<std::string>& log, std::string name)
        : log(log), name(std::move(name)) {}

protected:
    void onStart() override { log.push_back(name + " start"); }
    void onEnd() override { log.push_back(name + " end"); }
    void onProgress(float) override { log.push_back(name + " progress"); }

private:
    std::vector<std::string>& log;
    std::string name;
};

// The part gets the same span as the whole animation, so both reach their end time together. The
// timing is set before the part is moved away, as the local pointer is empty afterwards.
Animation* animationOf(float duration, std::vector<std::string>& log, const std::string& name) {
    auto* animation = new Animation(duration);
    auto part = std::make_unique<CountingPart>(log, name);
    part->setTiming(0.f, duration);
    animation->addPart(std::move(part));
    return animation;
}

using SceneManagerTest = ScriptedGame;

TEST_F(SceneManagerTest, WorldScrollsWithTheCameraAndTheGuiStays) {
    // The camera starts at the middle of the 640 by 480 window, (320, 240), so world and window
    // positions agree until it is moved.
    SquaresScene scene(&target, true);
    target.clear();
    scene.draw();
    sf::Image image = frame();
    EXPECT_EQ(image.getPixel(101, 101), sf::Color::Red);
    EXPECT_EQ(image.getPixel(11, 11), sf::Color::Blue);

    // Floored, the centre lies 10 pixels further down than before, so the red square appears 10
    // pixels higher, from row 90 to 93. The gui square must not move.
    scene.setCameraCenter(sf::Vector2f(320.7f, 250.9f));
    // Wipes the first picture; otherwise its red square would still be found at (101, 101), where
    // black is expected.
    target.clear();
    scene.draw();
    image = frame();
    EXPECT_EQ(image.getPixel(101, 91), sf::Color::Red)
        << "the camera centre is floored to (320, 250)";
    EXPECT_EQ(image.getPixel(101, 101), sf::Color::Black);
    EXPECT_EQ(image.getPixel(11, 11), sf::Color::Blue);
    EXPECT_EQ(target.getView().getCenter(), target.getDefaultView().getCenter())
        << "the default view is restored for whoever draws next";
}

TEST_F(SceneManagerTest, SceneWithoutWorldDrawsOnlyItsGui) {
    SquaresScene scene(&target, false);
    target.clear();
    scene.draw();
    sf::Image image = frame();
    EXPECT_EQ(image.getPixel(101, 101), sf::Color::Black);
    EXPECT_EQ(image.getPixel(11, 11), sf::Color::Blue);
}

TEST_F(SceneManagerTest, FinishedAnimationsAreRemovedAndEveryOtherAdvancesOnce) {
    std::vector<std::string> log;
    auto* scene = pushScene<SquaresScene>(&target, true);
    // One tick is now exactly the length of a and b and a tenth of c.
    clock.setStep(sf::seconds(0.1f));
    scene->addAnimation(animationOf(0.1f, log, "a"));
    scene->addAnimation(animationOf(0.1f, log, "b"));
    scene->addAnimation(animationOf(1.0f, log, "c"));
    // A null animation must be accepted and leave no trace in the log.
    scene->addAnimation(nullptr);

    // Two neighbours finish in the same pass, so removing a must not make the scene skip b, nor
    // removing b make it skip c.
    controller().tick();
    // a and b finish on their end time: their running parts end as they go.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "b start", "b end", "c start"}));
    EXPECT_EQ(scene->updates, 1);

    log.clear();
    controller().tick();
    EXPECT_EQ(log, (std::vector<std::string>{"c progress"})) << "a and b were deleted";
}

TEST_F(SceneManagerTest, TellsWhetherItsPictureChangedSinceItWasDrawn) {
    struct Case {
        const char* name;
        std::function<void(SquaresScene&)> change;
        bool changed;
    };
    // Declared outside the loop so that it outlives the scene of each case, whose animation part
    // keeps a reference to it.
    std::vector<std::string> log;
    const Case cases[] = {
        {"nothing", [](SquaresScene&) {}, false},
        {"the camera within its pixel",
         [](SquaresScene& s) { s.setCameraCenter(sf::Vector2f(320.5f, 240.9f)); }, false},
        {"the camera to the next pixel",
         [](SquaresScene& s) { s.setCameraCenter(sf::Vector2f(321.f, 240.f)); }, true},
        {"the world in view", [](SquaresScene& s) { s.getWorldRoot()->translate(2.f, 0.f); }, true},
        {"the gui", [](SquaresScene& s) { s.getGuiRoot()->translate(0.f, 3.f); }, true},
        {"an animation running",
         [&log](SquaresScene& s) { s.addAnimation(animationOf(1.f, log, "a")); }, true},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps one change from showing up in the next, and drawing it
        // once gives the state that later changes are measured against.
        SquaresScene scene(&target, true);
        scene.draw();
        EXPECT_FALSE(scene.hasVisibleChanges()) << c.name << ": just drawn";
        // No frame runs between the change and the question. The camera at (320.5, 240.9) still
        // floors to (320, 240) and counts as unchanged, while 321 is a new pixel; an added
        // animation counts at once, before it has advanced.
        c.change(scene);
        EXPECT_EQ(scene.hasVisibleChanges(), c.changed) << c.name;
    }
}

// Goes through the reasons for drawing one at a time: a new scene, a change, the heartbeat,
// drawing always and a single request.
TEST_F(SceneManagerTest, TheControllerDrawsChangedFramesAndAHeartbeat) {
    auto* scene = pushScene<SquaresScene>(&target, true);
    controller().tick();
    EXPECT_TRUE(controller().wasFrameDrawn()) << "a new scene";
    controller().tick();
    EXPECT_FALSE(controller().wasFrameDrawn()) << "nothing changed";
    scene->getGuiRoot()->translate(1.f, 0.f);
    controller().tick();
    EXPECT_TRUE(controller().wasFrameDrawn()) << "the gui moved";

    // Nothing changes during these 120 frames, so what is drawn comes from the heartbeat alone: 3
    // or 4 frames in two seconds, roughly one every half second.
    int drawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        controller().tick();
        drawn += controller().wasFrameDrawn() ? 1 : 0;
    }
    EXPECT_GE(drawn, 3) << "two seconds idle still draw now and then";
    EXPECT_LE(drawn, 4);

    // With the heartbeat off, an idle scene must not be drawn even once over the same stretch.
    controller().setHeartbeat(false);
    drawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        controller().tick();
        drawn += controller().wasFrameDrawn() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 0) << "the window tells when it must be shown again";
    controller().setHeartbeat(true);

    controller().setRedrawAlways(true);
    controller().tick();
    EXPECT_TRUE(controller().wasFrameDrawn());
    controller().setRedrawAlways(false);
    // Drawing always is switched off again first, so that this frame can be put down to the
    // request.
    controller().requestRedraw();
    controller().tick();
    EXPECT_TRUE(controller().wasFrameDrawn()) << "asked for, say after a resize";
}

// Traces a window from 0 to 0.2. Time 0 does not start the part; 0.1 starts it without reporting
// progress; 0.15 and 0.2 report progress, as the end time still belongs to the window; 0.25 ends
// it, and 0.3 must add nothing more.
TEST(AnimationPart, StartsAndEndsStrictlyAfterItsWindow) {
    std::vector<std::string> log;
    CountingPart part(log, "p");
    part.setTiming(0.f, 0.2f);
    part.updateAt(0.f);
    EXPECT_TRUE(log.empty()) << "a time of 0 leaves a waiting part waiting";
    part.updateAt(0.1f);
    part.updateAt(0.15f);
    part.updateAt(0.2f);
    part.updateAt(0.25f);
    part.updateAt(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"p start", "p progress", "p progress", "p end"}));
}

} // namespace
