// The screenshot taker watching a scripted game: each picture must be the
// frame that showed its screen, taken once what moves has moved.
#include "app/ScreenshotTaker.h"
#include "core/InvalidArgumentException.h"
#include "core/StreamRedirect.h"
#include "enemies/EnemyFactory.h"
#include "rules/AnimationFactory.h"
#include "rules/Entity.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameOver.h"
#include "scenes/SceneManagerMainMenu.h"
#include "scenes/SceneManagerRecords.h"
#include "scenes/SceneManagerRunSummary.h"
#include "support/ScriptedGame.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The plain colours of the test pictures.
const sf::Color menuColour(220, 200, 160);
const sf::Color gameOverColour(128, 0, 0);
const sf::Color victoryColour(240, 200, 60);
const sf::Color fireballColour(255, 128, 0);
const int fireballSide = 16;

// Every test here works the same way: the fixture hooks a taker to the controller, the test pushes
// scenes and ticks, and the picture files in the folder show what was taken and when.
class ScreenshotTaking : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        folder = fs::temp_directory_path() /
                 ("cavecrawl-screens-" + std::to_string(::getpid()) + "-" + test->name());
        taker = std::make_unique<ScreenshotTaker>(folder);
        // The active scene is asked for anew in each drawn frame, so a scene pushed or closed
        // between ticks needs no word to the taker.
        controller().setFrameDrawnCallback(
            [this] { taker->look(controller().getActiveScene(), target); });
        controller().seedRun(3);
    }

    void TearDown() override {
        // The callback holds this fixture and its taker, so it must be gone before either is
        // destroyed.
        controller().setFrameDrawnCallback(nullptr);
        ScriptedGame::TearDown();
        fs::remove_all(folder);
    }

    bool has(const std::string& screen) const { return fs::exists(file(screen)); }

    // A failed load is an EXPECT because gtest's fatal assertions only work in functions that
    // return void. The caller then gets an empty image, with no pixels to read.
    sf::Image picture(const std::string& screen) const {
        sf::Image image;
        EXPECT_TRUE(image.loadFromFile(file(screen).string())) << screen;
        return image;
    }

    fs::path file(const std::string& screen) const { return folder / (screen + ".png"); }

    // Null when the tap on the menu did not lead to the dungeon, so callers assert the result
    // before they use it.
    SceneManagerDungeon* startGame() {
        pushScene<SceneManagerMainMenu>(&target, 640, 480);
        tap(sf::Keyboard::Space);
        return dynamic_cast<SceneManagerDungeon*>(controller().getActiveScene());
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            controller().tick();
        }
    }

    // The game's diagnostic lines are no part of these tests.
    const StreamRedirect quiet{std::cout};
    fs::path folder;
    std::unique_ptr<ScreenshotTaker> taker;
};

// Only exact matches count: a pixel blended with what lies behind it is left out, so the result
// can be smaller than the area drawn.
int countPixels(const sf::Image& image, const sf::Color& colour) {
    int count = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y) {
        for (unsigned x = 0; x < image.getSize().x; ++x) {
            count += image.getPixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// A fresh press closes the game-over picture in the frame it comes: the
// picture is taken before, and the main menu only after it.
TEST_F(ScreenshotTaking, GameOverIsTakenFromTheFrameThatShowedIt) {
    // The menu lies under the picture, so closing the picture uncovers it without a further push.
    pushScene<SceneManagerMainMenu>(&target, 640, 480);
    pushScene<SceneManagerGameOver>(&target, 640, 480);
    // One frame with no key held comes first: it shows the picture, and makes the Space after it a
    // fresh press.
    controller().tick();
    keys.press(sf::Keyboard::Space);
    controller().tick();
    keys.release(sf::Keyboard::Space);

    ASSERT_TRUE(dynamic_cast<SceneManagerMainMenu*>(controller().getActiveScene()) != nullptr);
    EXPECT_EQ(picture("game-over").getPixel(320, 240), gameOverColour);
    EXPECT_FALSE(has("main-menu")) << "the main menu was not on top in those frames";

    // The menu came on top within the last tick, so it takes one more before a frame of its own is
    // drawn.
    controller().tick();
    const sf::Image menu = picture("main-menu");
    EXPECT_EQ(menu.getPixel(125, 330), menuColour);
    EXPECT_EQ(menu.getPixel(5, 5), sf::Color::Black);
    // Two of the usual ten screens were taken, so eight are left. The victory, its summary and the
    // records were not shown either, but are not reported as missing from a run that ended in the
    // game over.
    EXPECT_EQ(
        taker->getScreensNotShown(),
        (std::vector<std::string>{"options", "dungeon", "chest", "battle-fireball",
                                  "battle-numbers", "battle-victory", "equipment", "run-summary"}));
    EXPECT_TRUE(taker->getWriteFailures().empty());
}

// A run ends one way: a won run shows the victory, its summary and the
// records instead of the game over and a lost run's summary, and misses none
// of those.
TEST_F(ScreenshotTaking, AWonRunIsTakenWithoutTheGameOverScreens) {
    RunRecord won;
    won.outcome = RunRecord::Outcome::Won;
    RunRecord lost;
    lost.outcome = RunRecord::Outcome::Lost;
    pushScene<SceneManagerMainMenu>(&target, 640, 480);
    pushScene<SceneManagerRecords>(&target, 640, 480, std::vector<RunRecord>{won}, KeyBindings());
    controller().tick();
    // The scenes pile up without being closed; each needs a tick while it is on top, since the
    // taker is only handed the active one.
    pushScene<SceneManagerRunSummary>(&target, 640, 480, lost, KeyBindings());
    controller().tick();
    EXPECT_TRUE(has("run-summary")) << "the summary of a lost run is no victory's";
    EXPECT_FALSE(has("victory-summary"));
    // The same scene class as before: only the outcome in its record decides which of the two
    // names the picture gets.
    pushScene<SceneManagerRunSummary>(&target, 640, 480, won, KeyBindings());
    controller().tick();
    pushScene<SceneManagerGameOver>(&target, 640, 480, TextureId::Victory);
    controller().tick();

    EXPECT_EQ(picture("victory").getPixel(320, 240), victoryColour);
    EXPECT_TRUE(has("victory-summary"));
    EXPECT_TRUE(has("records"));
    EXPECT_FALSE(has("game-over"));
    // The main menu is still missing although it was pushed first: the records covered it before
    // the first tick. The game over is not asked for, as the victory stands in its place.
    EXPECT_EQ(
        taker->getScreensNotShown(),
        (std::vector<std::string>{"main-menu", "options", "dungeon", "chest", "battle-fireball",
                                  "battle-numbers", "battle-victory", "equipment"}));
}

TEST_F(ScreenshotTaking, FireballIsTakenOnceItHasMoreThanDoubled) {
    ASSERT_NE(startGame(), nullptr);
    Entity* bat = EnemyFactory::create(0);
    bat->setTeamId(1);
    controller().startBattle({bat});
    auto* battle = dynamic_cast<SceneManagerBattle*>(controller().getActiveScene());
    ASSERT_NE(battle, nullptr);
    // Before the first turn: the battle waits for it, so it is the only one.
    battle->addAnimation(AnimationFactory::createAnimation(0, sf::FloatRect(300, 200, 16, 16)));

    // The count is exact: after seven frames the fireball is still too small, and the eighth gives
    // the picture. A change to the animation's speed or to the length of a tick can move this
    // edge.
    run(7);
    EXPECT_FALSE(has("battle-fireball"));
    run(1);
    ASSERT_TRUE(has("battle-fireball"));
    // The fireball's side starts at 16, so twice that side covers 4 * 16 * 16 = 1024 pixels, and
    // the picture must show more.
    EXPECT_GT(countPixels(picture("battle-fireball"), fireballColour),
              4 * fireballSide * fireballSide);
}

TEST_F(ScreenshotTaking, DungeonIsTakenOnceThePartyHasWalkedOffTheStairs) {
    SceneManagerDungeon* level = startGame();
    ASSERT_NE(level, nullptr);
    // Waiting alone must not be enough, however many frames pass: the party has to move.
    run(30);
    EXPECT_FALSE(has("dungeon")) << "still on the up stairs";

    // Moving the node itself puts the party exactly one cell of 32 to the right, with no walking
    // frames in between. The second move, one cell down, leaves it diagonally off the stairs at
    // (32, 32).
    level->getPartyNode()->translate(32.f, 0.f);
    controller().tick();
    EXPECT_FALSE(has("dungeon")) << "one cell away";

    level->getPartyNode()->translate(0.f, 32.f);
    controller().tick();
    EXPECT_TRUE(has("dungeon"));
}

// The new party carries three pieces, none worn: opening the first member's
// list tries the first one on.
TEST_F(ScreenshotTaking, EquipmentIsTakenWhileAPieceIsTriedOn) {
    ASSERT_NE(startGame(), nullptr);
    tap(sf::Keyboard::Delete);
    tap(sf::Keyboard::Space);
    EXPECT_FALSE(has("equipment")) << "the member list alone";

    tap(sf::Keyboard::Space);
    EXPECT_TRUE(has("equipment"));
}

TEST_F(ScreenshotTaking, FolderIsCreatedOrNamedWhenItCannotBe) {
    const fs::path nested = folder / "a" / "b";
    // The braces matter: with parentheses this line would declare a variable called nested and
    // never pass the path. Constructing the taker is enough to make both missing levels.
    ScreenshotTaker{nested};
    EXPECT_TRUE(fs::is_directory(nested));

    // This file can be written because the taker made in SetUp has already created the folder
    // around it.
    const fs::path plainFile = folder / "file";
    std::ofstream(plainFile) << "not a folder";
    try {
        ScreenshotTaker{plainFile / "pictures"};
        FAIL() << "a folder inside a file";
    } catch (const InvalidArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), (plainFile / "pictures").string() +
                                                 ": cannot create the folder for the screenshots");
    }
}

} // namespace
