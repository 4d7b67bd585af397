// The frame loop draws only frames whose picture changed. Whole recorded runs
// check that nothing visible slips through: whenever a frame is not drawn,
// drawing it anyway must give the picture already shown.
#include "app/CaveCrawlGame.h"
#include "app/FrameInput.h"
#include "core/GameContext.h"
#include "core/GameController.h"
#include "core/StreamRedirect.h"
#include "scenes/SceneManagerMainMenu.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool samePicture(const sf::Image& a, const sf::Image& b) {
    const std::size_t bytes = std::size_t{a.getSize().x} * a.getSize().y * 4;
    return a.getSize() == b.getSize() &&
           std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr());
}

class Redraw : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The runs were recorded with the game's own pictures, whose sizes
        // place what the keys then reach.
        std::filesystem::current_path(CAVECRAWL_SOURCE_DIR "/assets");
        ASSERT_TRUE(target.create(640, 480));
        GameController& controller = GameController::getInstance();
        controller.setRenderTarget(&target);
        controller.setGame(std::make_unique<CaveCrawlGame>(context.get()));
    }

    void TearDown() override {
        input.uninstall(GameController::getInstance());
        std::filesystem::current_path(CAVECRAWL_TEST_ASSETS);
    }

    sf::Image shown() {
        target.display();
        return target.getTexture().copyToImage();
    }

    sf::RenderTexture target;
    FrameInput input;
    GameContext context{GameController::getInstance()};
};

TEST_P(Redraw, EveryFrameLeftUndrawnLooksAsDrawingItWould) {
    GameController& controller = GameController::getInstance();
    input.loadReplay(std::string(CAVECRAWL_SOURCE_DIR) + "/" + GetParam());
    controller.seedRun(input.getReplaySeed());
    input.install(controller);
    controller.pushScene(std::make_unique<SceneManagerMainMenu>(&target, 640, 480));

    std::ostringstream diagnostics;
    const StreamRedirect quiet(std::cout, diagnostics);
    // Kept as a texture: copying it stays on the graphics side, where reading
    // every drawn frame back would make the run slow.
    sf::Texture lastDrawn;
    int frame = 0;
    int skipped = 0;
    std::vector<int> missed;
    // Where a frame stands complete: a scene that finished in it is still
    // shown, and leaves afterwards.
    controller.setFrameDrawnCallback([&] {
        target.display();
        if (controller.wasFrameDrawn()) {
            lastDrawn = target.getTexture();
            return;
        }
        ++skipped;
        controller.drawFrame();
        if (!samePicture(shown(), lastDrawn.copyToImage())) {
            missed.push_back(frame);
        }
    });
    for (; input.hasFramesLeft() && missed.empty(); ++frame) {
        controller.tick();
    }
    controller.setFrameDrawnCallback(nullptr);
    EXPECT_EQ(missed, std::vector<int>()) << "frames whose change was not drawn";
    EXPECT_GT(skipped, 0) << "no frame was saved";
}

// Walking, the chest's message, a battle with its fireballs, the equipment
// screen and the game-over picture; then battles won and lost over five levels.
INSTANTIATE_TEST_SUITE_P(Recorded, Redraw,
                         ::testing::Values("docs/screens.replay", "tests/app/replays/seed-14.txt"),
                         [](const auto& info) {
                             return std::string(info.param).find("screens") != std::string::npos
                                        ? "Screenshots"
                                        : "Seed14";
                         });

} // namespace
