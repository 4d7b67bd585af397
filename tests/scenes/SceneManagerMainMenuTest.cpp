/*
 * Checks the main menu from its labels to the pixels it draws and the games it starts. Most tests
 * push a menu onto the fixture's controller, send it key taps and read back what happened. A
 * recording subclass logs the chosen entry and does nothing else, while the plain scene is used
 * where the real effect matters: a window closing, a run being created. The saved-run tests hand
 * the menu callables over local state, change that state and tick, because the menu takes up the
 * change during a frame.
 */
#include "core/DungeonConfiguration.h"
#include "core/Random.h"
#include "core/TextureList.h"
#include "rules/NewRun.h"
#include "scenes/SceneManagerMainMenu.h"
#include "support/PartyPrint.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The fixture pictures: main-menu.png is 400 by 200, menu-selected.png 384 by 79.
const sf::Color pictureColour(220, 200, 160);
const sf::Color cursorColour(240, 180, 60);

// A main menu that notes which entry was chosen instead of acting on it.
class RecordingMainMenu : public SceneManagerMainMenu {
public:
    explicit RecordingMainMenu(sf::RenderTarget* target) : SceneManagerMainMenu(target, 640, 480) {}

    // These overrides neither leave the scene nor change the run, so several entries can be chosen
    // in a row and the log keeps their order.
    void startGame() override { log.push_back("start"); }
    void continueGame() override { log.push_back("continue"); }
    void openOptions() override { log.push_back("options"); }
    void openRecords() override { log.push_back("records"); }
    void quit() override { log.push_back("quit"); }

    using SceneManagerMainMenu::getMenu;
    std::vector<std::string> log;
};

using MainMenu = ScriptedGame;

// The scene is built but never pushed or ticked, so the labels have to be there from construction
// on.
TEST_F(MainMenu, EntriesAreTheLocalizedTexts) {
    RecordingMainMenu scene(&target);
    const MenuNode* menu = scene.getMenu();
    ASSERT_EQ(menu->getOptionCount(), 4u);
    EXPECT_EQ(menu->getLabel(0), "Enter the Cave");
    EXPECT_EQ(menu->getLabel(1), "Options");
    EXPECT_EQ(menu->getLabel(2), "Records");
    EXPECT_EQ(menu->getLabel(3), "Quit");
    for (std::size_t entry = 0; entry < 4; ++entry) {
        EXPECT_TRUE(menu->isOptionEnabled(entry)) << entry;
    }
    // The row height equals the height of menu-selected.png, so the cursor picture covers exactly
    // one row.
    EXPECT_EQ(menu->getLineHeight(), 79);
    EXPECT_EQ(menu->getCharacterSize(), 45);
    EXPECT_FALSE(scene.isFinished());
}

TEST_F(MainMenu, WithoutTextTableTheEntriesReadTheirKeys) {
    // The pictures are loaded (and kept) before leaving the asset folder.
    TextureList::getTexture(TextureId::MainMenu);
    // Both pictures must be in the texture list by now, as the scene is built in a folder that
    // does not hold them.
    TextureList::getTexture(TextureId::MenuSelected);
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cavecrawl-notexts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    RecordingMainMenu scene(&target);
    // The working directory belongs to the whole process, so it goes back to the assets before the
    // checks, and before the folder is removed from under it.
    std::filesystem::current_path(CAVECRAWL_TEST_ASSETS);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(scene.getMenu()->getLabel(0), "menu.startDungeon");
    EXPECT_EQ(scene.getMenu()->getLabel(1), "menu.options");
    EXPECT_EQ(scene.getMenu()->getLabel(2), "menu.records");
    EXPECT_EQ(scene.getMenu()->getLabel(3), "menu.quit");
}

// One row of the key table: the keys tapped in order, and the entries the menu should have logged
// by the end. An empty log means that nothing was chosen.
struct EntryCase {
    const char* name;
    std::vector<sf::Keyboard::Key> taps;
    std::vector<std::string> log;
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its name.
std::ostream& operator<<(std::ostream& out, const EntryCase& entryCase) {
    return out << entryCase.name;
}

class MainMenuEntries : public ScriptedGame, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MainMenuEntries, KeysChooseTheEntries) {
    auto* scene = pushScene<RecordingMainMenu>(&target);
    for (const sf::Keyboard::Key key : GetParam().taps) {
        tap(key);
    }
    EXPECT_EQ(scene->log, GetParam().log);
    // The recorded choices do nothing, so a change of the active scene could only come from the
    // keys themselves, for example Cancel leaving the menu.
    EXPECT_EQ(controller().getActiveScene(), scene);
}

// The cursor starts on entry 0. Three Downs reach Quit at 3, and in DownStopsAtQuit a fourth must
// stay there: wrapping round would log "start" instead of "quit". The names become part of the
// test names, so they must be unique and free of spaces.
const EntryCase entryCases[] = {
    {"ConfirmStartsAGame", {sf::Keyboard::Space}, {"start"}},
    {"DownThenConfirmOpensTheOptions", {sf::Keyboard::Down, sf::Keyboard::Space}, {"options"}},
    {"DownTwiceThenConfirmOpensTheRecords",
     {sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Space},
     {"records"}},
    {"DownThreeTimesThenConfirmQuits",
     {sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Space},
     {"quit"}},
    {"DownStopsAtQuit",
     {sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Down,
      sf::Keyboard::Space},
     {"quit"}},
    {"UpGoesBackToStart", {sf::Keyboard::Down, sf::Keyboard::Up, sf::Keyboard::Space}, {"start"}},
    {"CancelLeftAndRightDoNothing",
     {sf::Keyboard::Delete, sf::Keyboard::Left, sf::Keyboard::Right},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Keys, MainMenuEntries, ::testing::ValuesIn(entryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The 400 by 200 picture in a 640 by 480 scene leaves (640 - 400) / 2 = 120 columns and (480 -
// 200) / 2 = 140 rows on each side. Rows are 79 high, so the first covers y 140 to 218 and the
// second 219 to 297. The cursor covers x 120 to 503, which is why x = 510 shows the bare picture.
TEST_F(MainMenu, PictureIsCentredWithTheCursorUnderTheSelectedEntry) {
    pushScene<SceneManagerMainMenu>(&target, 640, 480);
    controller().tick();
    sf::Image image = frame();
    // The picture spans (120, 140) to (520, 340); the cursor picture its first 384 columns.
    EXPECT_EQ(image.getPixel(119, 145), sf::Color::Black);
    EXPECT_EQ(image.getPixel(121, 141), cursorColour);
    EXPECT_EQ(image.getPixel(121, 218), cursorColour);
    EXPECT_EQ(image.getPixel(121, 219), pictureColour) << "rows are 79 apart";
    EXPECT_EQ(image.getPixel(510, 145), pictureColour)
        << "the menu is 16 narrower than the picture";
    EXPECT_EQ(image.getPixel(519, 339), pictureColour);
    EXPECT_EQ(image.getPixel(520, 339), sf::Color::Black);

    // Counts over the first row's label area instead of testing one pixel, because the exact shape
    // of the letters depends on the font rendering.
    int blackInFirstRow = 0;
    for (unsigned y = 148; y < 219; ++y) {
        for (unsigned x = 128; x < 504; ++x) {
            blackInFirstRow += image.getPixel(x, y) == sf::Color::Black ? 1 : 0;
        }
    }
    EXPECT_GT(blackInFirstRow, 0) << "black labels over the cursor";
    EXPECT_EQ(image.getPixel(127, 160), cursorColour) << "labels start 8 to the right";

    // One Down moves the cursor by a full row: the first row is bare again, and y 219 to 297 is
    // now covered.
    tap(sf::Keyboard::Down);
    image = frame();
    EXPECT_EQ(image.getPixel(121, 141), pictureColour);
    EXPECT_EQ(image.getPixel(121, 219), cursorColour);
    EXPECT_EQ(image.getPixel(121, 297), cursorColour);
    EXPECT_EQ(image.getPixel(121, 298), pictureColour);
}

// Uses the plain scene on a real window, since the recording menu would only log the choice. The
// first half starts a game, so that the window is known to close through Quit and not through just
// any entry.
TEST_F(MainMenu, QuitClosesTheGameWindow) {
    sf::RenderWindow window(sf::VideoMode(640, 480), "Cave Crawl");
    controller().setRenderTarget(&window);
    pushScene<SceneManagerMainMenu>(&window, 640, 480);

    tap(sf::Keyboard::Space);
    EXPECT_TRUE(window.isOpen()) << "starting a game leaves the window open";
    EXPECT_EQ(controller().getDungeonLevel(), 1);
    // Back to the menu pushed above, where three Downs lead from the first entry to Quit.
    controller().returnToMainMenu();
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Down);
    EXPECT_TRUE(window.isOpen());
    tap(sf::Keyboard::Space);
    EXPECT_FALSE(window.isOpen());
    // The window is a local of this test, so the controller gets the fixture's target back before
    // the window is destroyed.
    controller().setRenderTarget(&target);
}

// A kept run puts Continue first, and a new run asks before abandoning it.
class MainMenuWithKeptRun : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        // The scene must exist before the callables are set, because the one that abandons the run
        // writes to its log.
        scene = pushScene<RecordingMainMenu>(&target);
        // The first callable tells whether a run is kept, the third gives the run up and the
        // fourth returns the note to show, here none. They capture the fixture and not a copy of
        // the flag, so a test can change kept later and the menu sees it.
        scene->setSavedRuns({[this] { return kept; }, [] { return std::nullopt; },
                             [this] {
                                 kept = false;
                                 scene->log.push_back("abandon");
                             },
                             [] { return std::string(); }});
    }

    bool kept = true;
    RecordingMainMenu* scene = nullptr;
};

TEST_F(MainMenuWithKeptRun, ContinueComesFirstAndGoesWithTheKeptRun) {
    const MenuNode* menu = scene->getMenu();
    ASSERT_EQ(menu->getOptionCount(), 5u);
    EXPECT_EQ(menu->getLabel(0), "Continue");
    EXPECT_EQ(menu->getLabel(1), "Enter the Cave");
    EXPECT_EQ(menu->getLabel(4), "Quit");
    tap(sf::Keyboard::Space);
    EXPECT_EQ(scene->log, std::vector<std::string>{"continue"});

    // The menu asks again during a tick: Continue goes and the other entries move up by one. The
    // same MenuNode is refilled, so the pointer taken at the start still serves.
    kept = false;
    controller().tick();
    EXPECT_EQ(menu->getOptionCount(), 4u);
    EXPECT_EQ(menu->getLabel(0), "Enter the Cave");
}

// Goes through the question three times: confirming the first answer, cancelling, and moving up to
// the answer that abandons the run. The cursor stays on "Enter the Cave" in between, so a single
// Space brings the question back each time.
TEST_F(MainMenuWithKeptRun, ANewRunAsksAndKeepsTheRunUnlessToldToAbandonIt) {
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Space);
    ASSERT_NE(controller().getActiveScene(), scene) << "no question came";
    // The answer under the cursor at first keeps the run.
    tap(sf::Keyboard::Space);
    EXPECT_EQ(controller().getActiveScene(), scene);
    EXPECT_TRUE(scene->log.empty());

    tap(sf::Keyboard::Space);
    tap(sf::Keyboard::Delete);
    EXPECT_EQ(controller().getActiveScene(), scene) << "Cancel keeps the run too";
    EXPECT_TRUE(scene->log.empty());

    tap(sf::Keyboard::Space);
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Space);
    // The order matters: the old run is given up before the new one starts, and the earlier rounds
    // have left nothing in the log.
    EXPECT_EQ(scene->log, (std::vector<std::string>{"abandon", "start"}));
}

// Every new run of a seed starts with the party and the dungeon that NewRun
// makes of it: the simulators count on it.
TEST_F(MainMenu, ANewRunStartsAsNewRunMakesIt) {
    auto* menu = pushScene<SceneManagerMainMenu>(&target, 640, 480);
    std::vector<std::string> parties;
    for (const std::uint32_t seed : {1u, 31u, 4000u}) {
        controller().seedRun(seed);
        menu->startGame();
        ASSERT_NE(controller().getParty(), nullptr);
        const std::string started = printParty(*controller().getParty());
        const DungeonConfiguration* dungeon = controller().getDungeonConfiguration();
        EXPECT_EQ(dungeon->getLevelCount(), 5);
        EXPECT_EQ(dungeon->getSeedBase(), static_cast<int>(seed));
        EXPECT_EQ(controller().getDungeonLevel(), 1);

        // Starting the game has drawn from the generator, so it is seeded anew; createParty then
        // draws the same numbers as the run did and must print the same party.
        Random::seed(seed);
        EXPECT_EQ(printParty(*NewRun::createParty()), started) << seed;
        parties.push_back(started);
        controller().returnToMainMenu();
    }
    // Without these two checks the comparison above would also pass if the seed had no effect on
    // the party.
    EXPECT_NE(parties[0], parties[1]);
    EXPECT_NE(parties[1], parties[2]);
}

// Counts the pixels in which two images differ. The bounds come from the first image, so the
// second must be at least as large, as two frames of the same target are.
int pixelsApart(const sf::Image& a, const sf::Image& b) {
    int apart = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y) {
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            apart += a.getPixel(x, y) == b.getPixel(x, y) ? 0 : 1;
        }
    }
    return apart;
}

TEST_F(MainMenu, ANoteSaysWhyNoRunIsKeptWhileNoneIs) {
    auto* scene = pushScene<RecordingMainMenu>(&target);
    controller().tick();
    const sf::Image without = frame();
    // The callable holds this string by reference, so clearing it further down takes the note away
    // without setting the callables again.
    std::string notice = "run.save cannot be read (Permission denied): no run is kept.";
    scene->setSavedRuns(
        {[] { return false; }, [] { return std::nullopt; }, [] {}, [&notice] { return notice; }});
    controller().tick();
    const sf::Image with = frame();
    // A lower bound well above a few stray pixels: it asks for a visible note without fixing its
    // wording or place.
    EXPECT_GT(pixelsApart(without, with), 100);
    EXPECT_EQ(with.getPixel(121, 141), cursorColour) << "the entries stay where they were";
    EXPECT_EQ(scene->getMenu()->getLabel(0), "Enter the Cave") << "nothing to continue";

    notice.clear();
    controller().tick();
    // With the note gone the frame must match the first one pixel for pixel, so nothing of it may
    // linger.
    EXPECT_EQ(pixelsApart(without, frame()), 0);
}

// Here there is no window to close, so quit has to leave the target usable: it can still be made
// active afterwards.
TEST_F(MainMenu, QuitLeavesAnOffScreenTargetAlone) {
    SceneManagerMainMenu scene(&target, 640, 480);
    scene.quit();
    EXPECT_TRUE(target.setActive(true));
}

} // namespace
