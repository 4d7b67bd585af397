#include "app/Application.h"
#include "app/GameWindow.h"
#include "core/GameController.h"
#include "core/InvalidArgumentException.h"
#include "support/RecordingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FrameLoop, ErrorInsideTheLoopEndsTheGameWithItsMessageOnStandardOutput) {
    GameWindow window(640, 480, "Cave Crawl", false);
    GameController& controller = GameController::getInstance();
    controller.setRenderTarget(&window.getCanvas());
    std::vector<std::string> log;
    auto scene = std::make_unique<RecordingScene>(log, "battle");
    int frames = 0;
    scene->onUpdateAction = [&frames] {
        if (++frames == 3) {
            throw InvalidArgumentException("Could not load Texture: texture/bat.png");
        }
    };
    controller.pushScene(std::move(scene));

    testing::internal::CaptureStdout();
    Application application;
    // Other tests' windows on the same display may take the focus.
    application.setPausesWithoutFocus(false);
    const int status = application.runFrameLoop(window);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not load Texture: texture/bat.png\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames, 3);
}

// Nothing can change before a key comes, so the loop sleeps until one does
// (or a while has passed) instead of waking sixty times a second: a second
// of play takes far fewer frames. Under load frames only grow longer.
TEST(FrameLoop, AMenuWaitingForAKeyIsNotWokenEveryFrame) {
    GameWindow window(640, 480, "Cave Crawl", false);
    ASSERT_TRUE(window.isWatched());
    GameController& controller = GameController::getInstance();
    controller.setRenderTarget(&window.getCanvas());
    std::vector<std::string> log;
    auto scene = std::make_unique<RecordingScene>(log, "menu");
    scene->waiting = true;
    scene->visibleChanges = false;
    int frames = 0;
    float played = 0.f;
    scene->onUpdateAction = [&] {
        ++frames;
        played += controller.getFrameTime();
        if (played >= 1.f) {
            window.close();
        }
    };
    controller.pushScene(std::move(scene));

    Application application;
    application.setPausesWithoutFocus(false);
    application.runFrameLoop(window);
    EXPECT_LT(frames, 30) << "a second at sixty frames a second takes sixty";
}

} // namespace
