#pragma once

#include "core/FixedFrameClock.h"
#include "core/GameContext.h"
#include "core/GameController.h"
#include "core/ScriptedKeySource.h"

#include <SFML/Graphics/RenderTexture.hpp>

// The game controller as the frame benchmarks use it: Cave Crawl on a
// 640 x 480 render texture, a scripted keyboard, a fixed frame time of 1/60 s
// and a new game's party (two class-0 members and three pieces of equipment).
// The controller is process-wide, so there is one screen too; each benchmark
// pushes its scenes on top and measures while they are on top.
class BenchScreen {
public:
    static BenchScreen& get();

    BenchScreen(const BenchScreen&) = delete;
    BenchScreen& operator=(const BenchScreen&) = delete;

    // One tap: a frame with the key held, then one with it released.
    void tap(sf::Keyboard::Key key);
    // One whole frame: update and draw into the render texture.
    void frame();
    // The scene on top of the stack, as its own class.
    template <typename T> T* getActive() const {
        return dynamic_cast<T*>(GameController::getInstance().getActiveScene());
    }
    // The context the screen's scenes get.
    GameContext& getContext();

private:
    BenchScreen();
    static void startParty();

    ScriptedKeySource keys;
    FixedFrameClock clock;
    sf::RenderTexture renderTexture;
    GameContext context{GameController::getInstance()};
};
