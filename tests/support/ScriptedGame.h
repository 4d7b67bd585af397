#pragma once

#include "app/CaveCrawlGame.h"
#include "core/FixedFrameClock.h"
#include "core/GameContext.h"
#include "core/GameController.h"
#include "core/ScriptedKeySource.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// Puts the game controller on a scripted keyboard, a fixed frame time of
// 1/60 s and an off-screen 640 by 480 render target, running Cave Crawl with
// a context of its own.
class ScriptedGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target.create(640, 480));
        controller().setKeySource(&keys);
        controller().setFrameClock(&clock);
        controller().setRenderTarget(&target);
        controller().setGame(std::make_unique<CaveCrawlGame>(context.get()));
    }

    void TearDown() override {
        controller().setKeySource(nullptr);
        controller().setFrameClock(nullptr);
    }

    static GameController& controller() { return GameController::getInstance(); }
    RunTape& tape() { return context.getTape(); }

    // Makes a scene and pushes it; the controller owns it.
    template <typename T, typename... Args> T* pushScene(Args&&... args) {
        auto scene = std::make_unique<T>(std::forward<Args>(args)...);
        T* pushed = scene.get();
        controller().pushScene(std::move(scene));
        return pushed;
    }

    // One frame with the given key held, then one frame with it released.
    void tap(sf::Keyboard::Key key) {
        keys.press(key);
        controller().tick();
        keys.release(key);
        controller().tick();
    }

    sf::Image frame() {
        target.display();
        return target.getTexture().copyToImage();
    }

    ScriptedKeySource keys;
    FixedFrameClock clock;
    sf::RenderTexture target;
    GameContext context{GameController::getInstance()};
};
