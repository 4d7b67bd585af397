#include "app/Application.h"
#include "core/GameController.h"
#include "core/InvalidArgumentException.h"
#include "support/RecordingScene.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>
#include <vector>

namespace {

TEST(FrameLoop, ErrorInsideTheLoopEndsTheGameWithItsMessageOnStandardOutput) {
    sf::RenderWindow window(sf::VideoMode(640, 480), "Cave Crawl");
    GameController& controller = GameController::getInstance();
    controller.setRenderTarget(&window);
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
    const int status = Application().runFrameLoop(window);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not load Texture: texture/bat.png\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames, 3);
}

} // namespace
