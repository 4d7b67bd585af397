// A dungeon level: how it is built, what it holds and how it runs.
#include "core/DungeonConfiguration.h"
#include "core/GenericException.h"
#include "core/Random.h"
#include "core/StreamRedirect.h"
#include "dungeon/MapEventChest.h"
#include "dungeon/MapEventEnemy.h"
#include "dungeon/MapEventStairs.h"
#include "rules/CharacterClass.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenegraph/AnimatedNode.h"
#include "scenegraph/TextNode.h"
#include "scenes/LevelBanner.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameMenu.h"
#include "support/ProcessRun.h"
#include "support/RecordingGame.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Key = sf::Keyboard::Key;

// A level whose hidden parts the tests may reach.
class OpenDungeon : public SceneManagerDungeon {
public:
    using SceneManager::getCameraCenter;
    using SceneManager::getWorldRoot;
    using SceneManager::hasVisibleChanges;
    using SceneManagerDungeon::SceneManagerDungeon;
    using SceneManagerDungeon::spawnEnemy;
};

// Gives each test a party of two and a game that records battles. Levels are pushed straight
// through pushLevel, or through the controller where a test needs stairs and depths.
class Dungeon : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        // Without a third argument a started battle stays on top of the level; a test that wants
        // it over at once installs the game again with true.
        installRecordingGame(context.get(), &target);
        auto* party = new Party();
        for (int i = 0; i < 2; ++i) {
            party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember())
                ->setTeamId(0);
        }
        controller().setParty(party);
    }

    OpenDungeon* pushLevel(int seed, int width = 30, int height = 30) {
        // What building prints is kept in output, since some tests read the chest and spawn lines
        // from it afterwards.
        const StreamRedirect quiet(std::cout, output);
        return pushScene<OpenDungeon>(&target, 640, 480, width, height, seed);
    }

    static sf::Vector2i feetCell(SceneManagerMoveable& scene) {
        // The feet box is 16 pixels square, so adding 8 gives its middle. Feet at 104 give (104 +
        // 8) / 32 = 3.5, cell 3; floor also rounds a position just left of the map down to cell
        // -1, where a plain cast would give 0.
        const sf::FloatRect feet = scene.getPartyNode()->getGlobalBounds();
        return {static_cast<int>(std::floor((feet.left + 8.f) / 32.f)),
                static_cast<int>(std::floor((feet.top + 8.f) / 32.f))};
    }

    static void putFeetOn(SceneManagerMoveable& scene, int x, int y) {
        // The transform is built afresh, so it does not matter where the party stood before. The
        // lift of 14 pixels puts the feet box 8 inside the cell, as at the start of a level.
        sf::Transform transform;
        transform.translate(32.f * x, 32.f * y - 14.f);
        scene.getPartyNode()->setTransform(transform);
    }

    // Gathers the events of one type in the order the level holds them. The pointers are borrowed:
    // one is dangling once its event leaves the level, for instance after a battle.
    template <typename Event> static std::vector<Event*> eventsOf(SceneManagerMoveable& scene) {
        std::vector<Event*> found;
        for (const auto& event : scene.getEvents()) {
            if (auto* wanted = dynamic_cast<Event*>(event.get())) {
                found.push_back(wanted);
            }
        }
        return found;
    }

    // The part of the world the camera shows.
    static sf::FloatRect view(OpenDungeon& level) {
        const sf::Vector2f centre = level.getCameraCenter();
        // The centre is floored before half the 640 by 480 window is taken off, as the view is
        // drawn on whole pixels.
        return {std::floor(centre.x) - 320.f, std::floor(centre.y) - 240.f, 640.f, 480.f};
    }

    static sf::FloatRect figureOf(MapEventEnemy& enemy) {
        auto* figure = dynamic_cast<AnimatedNode*>(enemy.getNode());
        return figure != nullptr ? figure->getSpriteBounds() : sf::FloatRect();
    }

    std::ostringstream output;
};

TEST_F(Dungeon, TheLevelIsBuiltInItsOrder) {
    OpenDungeon* level = pushLevel(42);
    const Map& map = level->getMap();
    EXPECT_EQ(map.getLayerCount(), 5u);
    EXPECT_EQ(feetCell(*level), sf::Vector2i(map.startX, map.startY));
    // The 16 pixel feet box sits in the middle of its 32 pixel cell, 8 pixels from each side.
    EXPECT_EQ(level->getPartyNode()->getGlobalBounds(),
              sf::FloatRect(32.f * map.startX + 8.f, 32.f * map.startY + 8.f, 16.f, 16.f));
    EXPECT_EQ(level->getFacing(), SceneManagerMoveable::Down);

    const auto& events = level->getEvents();
    // The order of the list is part of what is checked: stairs up, stairs down, chest, then the
    // first wanderer.
    ASSERT_EQ(events.size(), 4u);
    auto* up = dynamic_cast<MapEventStairs*>(events[0].get());
    auto* down = dynamic_cast<MapEventStairs*>(events[1].get());
    auto* chest = dynamic_cast<MapEventChest*>(events[2].get());
    auto* enemy = dynamic_cast<MapEventEnemy*>(events[3].get());
    ASSERT_TRUE(up && down && chest && enemy);
    EXPECT_FALSE(up->isGoingDown());
    EXPECT_EQ(std::make_pair(up->getCellX(), up->getCellY()),
              std::make_pair(map.startX, map.startY));
    EXPECT_TRUE(down->isGoingDown());
    EXPECT_EQ(std::make_pair(down->getCellX(), down->getCellY()),
              std::make_pair(map.endX, map.endY));
    ASSERT_TRUE(level->getChestCell().has_value());
    EXPECT_EQ(std::make_pair(chest->getCellX(), chest->getCellY()), *level->getChestCell());
    EXPECT_FALSE(map.isStartOrEnd(chest->getCellX(), chest->getCellY()));
    EXPECT_EQ(enemy->getNode()->getParent(), level->getFiguresLayer());
    EXPECT_EQ(level->getPartyNode()->getParent(), level->getFiguresLayer());

    // Finding the chest's line directly followed by the spawn line shows that the chest is placed
    // before the first wanderer.
    const std::string expected = "Chest at " + std::to_string(chest->getCellX()) + " " +
                                 std::to_string(chest->getCellY()) + "\n";
    EXPECT_NE(output.str().find(expected + "Spawn Enemy\n"), std::string::npos) << output.str();
    EXPECT_GE(level->getSpawnTimer(), 10.f);
    EXPECT_LE(level->getSpawnTimer(), 19.f);
}

TEST_F(Dungeon, TheWorldTreeHoldsGroundFiguresAnimationsAndTops) {
    OpenDungeon* level = pushLevel(42);
    Node* root = level->getWorldRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(level->getGroundLayer()->getParent(), root);
    EXPECT_EQ(level->getFiguresLayer()->getParent(), root);
    EXPECT_EQ(level->getAnimationLayer()->getParent(), root);
    EXPECT_EQ(level->getTopLayer()->getParent(), root);
}

TEST_F(Dungeon, TheSameSeedMakesTheSameLevelAndTheSameDrawsAfterIt) {
    OpenDungeon* first = pushLevel(1000);
    // The draw after building depends on how many draws the level used, so an equal value after
    // the second build points to equal use of the generator, not just to an equal map.
    const int nextDraw = Random::next();
    OpenDungeon* second = pushLevel(1000);
    EXPECT_EQ(Random::next(), nextDraw);
    EXPECT_EQ(first->getMap().getLayer(1), second->getMap().getLayer(1));
    EXPECT_EQ(first->getChestCell(), second->getChestCell());
    EXPECT_EQ(first->getSpawnTimer(), second->getSpawnTimer());
    const auto firstEnemy = eventsOf<MapEventEnemy>(*first);
    const auto secondEnemy = eventsOf<MapEventEnemy>(*second);
    ASSERT_EQ(firstEnemy.size(), 1u);
    ASSERT_EQ(secondEnemy.size(), 1u);
    EXPECT_EQ(firstEnemy[0]->getNode()->getGlobalBounds(),
              secondEnemy[0]->getNode()->getGlobalBounds());
}

// What cavecrawl-level prints for a level.
struct ToolLevel {
    std::vector<std::string> terrain;
    std::string rooms;
    std::string start;
    std::string end;
    std::string chest;
};

ToolLevel runTool(int seed, int width, int height) {
    const ProcessRun run =
        ProcessRun::run(CAVECRAWL_LEVEL_BINARY,
                        {"--seed", std::to_string(seed), "--width", std::to_string(width),
                         "--height", std::to_string(height)},
                        std::filesystem::current_path());
    // EXPECT is used because an ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_EQ(run.status, 0) << run.standardError;
    std::istringstream lines(run.standardOutput);
    ToolLevel level;
    std::string line;
    // Terrain comes first, one line for each row, then the four summary lines in this fixed order.
    // Lines missing from the output leave their strings empty, and the comparison with the scene
    // then fails.
    for (int y = 0; y < height && std::getline(lines, line); ++y) {
        level.terrain.push_back(line);
    }
    std::getline(lines, level.rooms);
    std::getline(lines, level.start);
    std::getline(lines, level.end);
    std::getline(lines, level.chest);
    return level;
}

// The scene's level in the tool's words.
ToolLevel describe(SceneManagerDungeon& level) {
    const Map& map = level.getMap();
    ToolLevel described;
    for (unsigned y = 0; y < map.getHeight(); ++y) {
        std::string row;
        for (unsigned x = 0; x < map.getWidth(); ++x) {
            const int cx = static_cast<int>(x);
            const int cy = static_cast<int>(y);
            // An optional compared with a pair is equal only if it holds a value, so a level
            // without a chest needs no test of its own.
            const bool chest = level.getChestCell() == std::make_pair(cx, cy);
            // The first match wins: the start cell is S whatever its tile. A chest cell is written
            // as floor, since the chest has a line of its own; otherwise tile 1 is '.', tile 3 is
            // 'o' and other tiles are '#'.
            row += cx == map.startX && cy == map.startY ? 'S'
                   : cx == map.endX && cy == map.endY   ? 'E'
                   : chest || map.getTile(x, y) == 1    ? '.'
                   : map.getTile(x, y) == 3             ? 'o'
                                                        : '#';
        }
        described.terrain.push_back(row);
    }
    described.rooms = "rooms: " + std::to_string(map.getRooms().size());
    described.start = "start: " + std::to_string(map.startX) + " " + std::to_string(map.startY);
    described.end = "end: " + std::to_string(map.endX) + " " + std::to_string(map.endY);
    const auto chest = level.getChestCell();
    described.chest =
        chest ? "chest: " + std::to_string(chest->first) + " " + std::to_string(chest->second)
              : "chest: none";
    return described;
}

// Dungeon is a plain fixture, so the parameters are added through WithParamInterface. They are
// seed, width and height; the cases include a negative seed and the small single-room level of
// seed 12.
class ToolAgreement : public Dungeon,
                      public testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(ToolAgreement, TheSceneHoldsTheLevelTheToolPrints) {
    const auto [seed, width, height] = GetParam();
    const ToolLevel printed = runTool(seed, width, height);
    OpenDungeon* level = pushLevel(seed, width, height);
    const ToolLevel held = describe(*level);
    EXPECT_EQ(held.terrain, printed.terrain);
    EXPECT_EQ(held.rooms, printed.rooms);
    EXPECT_EQ(held.start, printed.start);
    EXPECT_EQ(held.end, printed.end);
    EXPECT_EQ(held.chest, printed.chest);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ToolAgreement,
                         testing::Values(std::make_tuple(42, 30, 30), std::make_tuple(7, 30, 30),
                                         std::make_tuple(-5, 30, 30), std::make_tuple(12, 16, 16)));

TEST_F(Dungeon, TheChestNeverStandsOnTheStairs) {
    // Small levels have few rooms and cells, so the stairs get drawn often.
    int levels = 0;
    // The builder is used without a scene. At 8 by 8 cells a seed may give no level at all; the
    // builder then throws and the seed is skipped.
    for (int seed = 1; seed <= 150; ++seed) {
        Map map(8, 8);
        LevelBuilder builder(map, seed);
        const StreamRedirect quiet(std::cout, output);
        try {
            builder.build();
        } catch (const GenericException&) {
            continue;
        }
        ++levels;
        const auto chest = builder.chooseChestCell();
        if (chest) {
            EXPECT_FALSE(map.isStartOrEnd(chest->first, chest->second)) << "seed " << seed;
            EXPECT_EQ(map.getTile(chest->first, chest->second), 1) << "seed " << seed;
        }
    }
    // Guards against a test that passes because nearly all seeds were skipped.
    EXPECT_GT(levels, 50);
}

TEST_F(Dungeon, OnALevelOfOneRoomSeenWholeNoWandererAppears) {
    // Seed 12 at 16 by 16 cells is a single room, and the camera sees all
    // of its floor from the start.
    OpenDungeon* level = pushLevel(12, 16, 16);
    ASSERT_EQ(level->getMap().getRooms().size(), 1u);
    const StreamRedirect quiet(std::cout, output);
    // A spawn that finds no hidden place still restarts the timer, with a value from 10 to 19, and
    // places and prints nothing. output also holds what building wrote, so the last check covers
    // the first wanderer as well.
    for (int i = 0; i < 3; ++i) {
        level->spawnEnemy();
        EXPECT_GE(level->getSpawnTimer(), 10.f);
        EXPECT_LE(level->getSpawnTimer(), 19.f);
    }
    EXPECT_EQ(level->countWanderers(), 0);
    EXPECT_EQ(output.str().find("Spawn Enemy"), std::string::npos);
}

TEST_F(Dungeon, TheSpawnTimerBringsTheNextEnemy) {
    OpenDungeon* level = pushLevel(42);
    const float timer = level->getSpawnTimer();
    controller().tick();
    EXPECT_FLOAT_EQ(level->getSpawnTimer(), timer - 1.f / 60.f);
    // One frame of 1/60 second has already passed, so a step of the full first value carries the
    // timer past zero. The new value is expected to be at least 10 again, with no overshoot taken
    // from it.
    clock.setStep(sf::seconds(timer));
    {
        const StreamRedirect quiet(std::cout, output);
        controller().tick();
    }
    EXPECT_EQ(eventsOf<MapEventEnemy>(*level).size(), 2u);
    EXPECT_GE(level->getSpawnTimer(), 10.f);
    EXPECT_LE(level->getSpawnTimer(), 19.f);
}

TEST_F(Dungeon, TheSpawnTimerStandsStillWhileTheGameMenuIsOpen) {
    OpenDungeon* level = pushLevel(42);
    keys.press(Key::Delete);
    controller().tick();
    keys.release(Key::Delete);
    ASSERT_NE(dynamic_cast<SceneManagerGameMenu*>(controller().getActiveScene()), nullptr);
    const float timer = level->getSpawnTimer();
    for (int frame = 0; frame < 30; ++frame) {
        controller().tick();
    }
    // Exact equality is right here: the timer must not be touched at all, not even by a small
    // step.
    EXPECT_EQ(level->getSpawnTimer(), timer);
    tap(Key::Delete);
    EXPECT_EQ(controller().getActiveScene(), level);
    controller().tick();
    EXPECT_LT(level->getSpawnTimer(), timer);
}

TEST_F(Dungeon, StairsKeepTheLevelsLeftAndTheLastLevelHasNoWayDown) {
    controller().setDungeonConfiguration(new DungeonConfiguration(5, 300));
    const StreamRedirect quiet(std::cout, output);
    controller().descendLevel();
    std::vector<SceneManagerDungeon*> levels;
    auto active = [this] {
        return dynamic_cast<SceneManagerDungeon*>(controller().getActiveScene());
    };
    auto takeStairs = [&](bool down) {
        SceneManagerDungeon* level = active();
        const Map& map = level->getMap();
        putFeetOn(*level, down ? map.endX : map.startX, down ? map.endY : map.startY);
        tap(Key::Space);
    };
    levels.push_back(active());
    for (int depth = 2; depth <= 5; ++depth) {
        takeStairs(true);
        ASSERT_EQ(controller().getDungeonLevel(), depth);
        // The level before stays on the stack, so its address cannot be reused and a different
        // pointer does mean a new scene.
        ASSERT_NE(active(), levels.back());
        // The seed of a level is the configured 300 plus its depth: level 2 has 302 and level 5
        // has 305.
        EXPECT_EQ(active()->getSeed(), 300 + depth);
        levels.push_back(active());
    }
    const int scenes = controller().getSceneCount();
    takeStairs(true);
    EXPECT_EQ(controller().getDungeonLevel(), 5);
    EXPECT_EQ(controller().getSceneCount(), scenes);
    EXPECT_EQ(active(), levels[4]);

    takeStairs(false);
    // Going up brings back the very same scene with the party on the stairs it left by, here the
    // fourth level's way down.
    ASSERT_EQ(active(), levels[3]);
    const Map& fourth = levels[3]->getMap();
    EXPECT_EQ(feetCell(*levels[3]), sf::Vector2i(fourth.endX, fourth.endY));
    takeStairs(false);
    EXPECT_EQ(active(), levels[2]);
    EXPECT_EQ(controller().getDungeonLevel(), 3);
    takeStairs(true);
    EXPECT_EQ(active(), levels[3]);
    // Where the party left it: on its way up.
    EXPECT_EQ(feetCell(*levels[3]), sf::Vector2i(fourth.startX, fourth.startY));
    takeStairs(true);
    EXPECT_EQ(active(), levels[4]);
    EXPECT_EQ(controller().getDungeonLevel(), 5);
}

TEST_F(Dungeon, AnEnemyOnThePartyStartsABattleInItsFirstFrame) {
    RecordingGame* game = installRecordingGame(context.get(), &target);
    controller().setParty(new Party());
    OpenDungeon* level = pushLevel(42);
    const std::size_t eventsBefore = level->getEvents().size();
    // Every wandering enemy so far stands elsewhere; move one onto the party.
    MapEventEnemy* enemy = eventsOf<MapEventEnemy>(*level).at(0);
    enemy->getNode()->setTransform(level->getPartyNode()->getTransform());
    // Kept for the check after the tick, when the figure is expected to be gone; there the pointer
    // just serves as the key to look for, and null means no such child.
    Node* figure = enemy->getNode();
    controller().tick();
    ASSERT_EQ(game->battles.size(), 1u);
    EXPECT_EQ(level->getEvents().size(), eventsBefore - 1);
    EXPECT_EQ(level->getFiguresLayer()->removeChild(figure), nullptr);
    EXPECT_NE(controller().getActiveScene(), level);
}

TEST_F(Dungeon, LevelsThatCannotBeBuiltEndTheGameWithAGenericError) {
    const StreamRedirect quiet(std::cout, output);
    for (const auto& [width, height] : {std::make_pair(0, 5), std::make_pair(-3, 30),
                                        std::make_pair(1, 1), std::make_pair(2, 2)}) {
        // The constructor itself is expected to throw, so the scene is built directly and does not
        // reach the stack.
        EXPECT_THROW(OpenDungeon(&target, 640, 480, width, height, 9), GenericException)
            << width << " by " << height;
    }
}

TEST_F(Dungeon, TheViewStandsOnWholePixelsAtAFractionalPosition) {
    OpenDungeon* level = pushLevel(42);
    // Walk until a step was taken: 256 / 60 pixels leaves fractions.
    keys.press(Key::Right);
    keys.press(Key::Down);
    controller().tick();
    keys.releaseAll();
    // If a wall blocks the first direction, the five frames the opposite way can still move the
    // party.
    keys.press(Key::Left);
    keys.press(Key::Up);
    for (int frame = 0; frame < 5; ++frame) {
        controller().tick();
    }
    keys.releaseAll();
    const sf::FloatRect feet = level->getPartyNode()->getGlobalBounds();
    const sf::Vector2f camera = level->getCameraCenter();
    const bool fractional = feet.left != std::floor(feet.left) || feet.top != std::floor(feet.top);
    ASSERT_TRUE(fractional) << feet.left << " " << feet.top;

    // Below one half, floor and rounding agree and the test could not tell them apart; at 100.6
    // they give 100 and 101.
    ASSERT_TRUE(camera.x - std::floor(camera.x) >= 0.5f || camera.y - std::floor(camera.y) >= 0.5f)
        << "a fraction that rounding would move: " << camera.x << " " << camera.y;

    target.clear();
    level->draw();
    const sf::Image image = frame();
    // Tile quarters are 16 pixels: with the view on whole pixels every edge
    // between an empty place (black) and a tile falls on that grid.
    const int originX = static_cast<int>(std::floor(camera.x)) - 320;
    // Adding the origin turns a picture column or row into a world position, which can then be
    // tested against the 16 pixel grid.
    const int originY = static_cast<int>(std::floor(camera.y)) - 240;
    const auto isEmpty = [](const sf::Color& c) { return c.r == 0 && c.g == 0 && c.b == 0; };
    // Pixels with more red than this are left out, so an edge between black and something bright
    // does not count as a tile's edge.
    const auto isTile = [&](const sf::Color& c) { return !isEmpty(c) && c.r < 100; };
    const auto isEdge = [&](const sf::Color& a, const sf::Color& b) {
        return (isEmpty(a) && isTile(b)) || (isTile(a) && isEmpty(b));
    };
    int edges = 0;
    // Both loops start at 1 because each pixel is compared with its left and upper neighbour; rows
    // from 430 on, near the bars, are left out.
    for (unsigned y = 1; y < 430; ++y) {
        for (unsigned x = 1; x < 640; ++x) {
            const sf::Color here = image.getPixel(x, y);
            if (isEdge(image.getPixel(x - 1, y), here)) {
                ++edges;
                ASSERT_EQ((static_cast<int>(x) + originX) % 16, 0) << "column " << x;
            }
            if (isEdge(image.getPixel(x, y - 1), here)) {
                ++edges;
                ASSERT_EQ((static_cast<int>(y) + originY) % 16, 0) << "row " << y;
            }
        }
    }
    // A picture without edges would pass the loops unseen, so at least one is demanded.
    EXPECT_GT(edges, 0);
}

// Whether the drawn layer holds a whole tile of the sheet at the cell.
bool drawsTileAt(const TileMap& tileMap, unsigned tile, int x, int y) {
    const sf::VertexArray& quads = tileMap.getVertices();
    // The sheet has 32 tiles to a row, each 32 pixels wide: tile 70 is in column 6 of row 2, at
    // (192, 64). The division has to stay an integer one.
    const sf::Vector2f sheet(static_cast<float>(tile % 32 * 32),
                             static_cast<float>(tile / 32 * 32));
    const sf::Vector2f cell(32.f * static_cast<float>(x), 32.f * static_cast<float>(y));
    // A tile is four vertices. Writing i + 3 < count keeps an empty array out, where count - 3
    // would wrap around.
    for (std::size_t i = 0; i + 3 < quads.getVertexCount(); i += 4) {
        // The opposite corner is compared too: a quarter tile of 16 pixels can start at the same
        // point of the sheet, but does not end 32 further on.
        if (quads[i].position == cell && quads[i].texCoords == sheet &&
            quads[i + 2].texCoords == sheet + sf::Vector2f(32.f, 32.f)) {
            return true;
        }
    }
    return false;
}

TEST_F(Dungeon, TheChestShowsItselfOpenOnceItGaveItsItem) {
    OpenDungeon* level = pushLevel(42);
    ASSERT_TRUE(level->getChestCell().has_value());
    const auto [x, y] = *level->getChestCell();
    const auto cellX = static_cast<unsigned>(x);
    const auto cellY = static_cast<unsigned>(y);
    const unsigned objects = MapFillDungeon::ObjectLayer;
    const int terrain = level->getMap().getTile(cellX, cellY);
    EXPECT_EQ(level->getMap().getLayerTile(cellX, cellY, objects), MapFillDungeon::chestTile);
    EXPECT_TRUE(drawsTileAt(level->getTileMap(objects), MapFillDungeon::chestTile, x, y));
    // Drawing settles the changes left from building, so a change seen after the trigger comes
    // from the chest.
    level->draw();
    ASSERT_FALSE(level->hasVisibleChanges());

    MapEventChest* chest = eventsOf<MapEventChest>(*level).at(0);
    {
        const StreamRedirect quiet(std::cout, output);
        chest->trigger();
    }
    EXPECT_EQ(level->getMap().getLayerTile(cellX, cellY, objects), MapFillDungeon::openedChestTile);
    EXPECT_TRUE(drawsTileAt(level->getTileMap(objects), MapFillDungeon::openedChestTile, x, y));
    EXPECT_FALSE(drawsTileAt(level->getTileMap(objects), MapFillDungeon::chestTile, x, y));
    EXPECT_EQ(level->getMap().getTile(cellX, cellY), terrain) << "it stands where it stood";
    EXPECT_TRUE(level->hasVisibleChanges()) << "the next frame shows it open";
}

TEST_F(Dungeon, NeverMoreThanFourWanderersAndARefusedSpawnOnlyRestartsTheTimer) {
    OpenDungeon* level = pushLevel(42);
    ASSERT_EQ(level->countWanderers(), 1);
    {
        const StreamRedirect quiet(std::cout, output);
        // One wanderer is there from building, so three successful spawns fill the level and the
        // rest are refused.
        for (int spawn = 0; spawn < 6; ++spawn) {
            level->spawnEnemy();
            EXPECT_LE(level->countWanderers(), SceneManagerDungeon::maxWanderers);
        }
    }
    ASSERT_EQ(level->countWanderers(), 4);
    std::ostringstream refused;
    Random::seed(4242);
    {
        const StreamRedirect capture(std::cout, refused);
        level->spawnEnemy();
    }
    // The seed is set again, one number is drawn for the timer, and the next has to equal the one
    // drawn after the refusal; a number used for a place or an enemy would have shifted the
    // sequence.
    const int afterRefusal = Random::next();
    Random::seed(4242);
    const float timer = static_cast<float>(Random::next() % 10 + 10);
    EXPECT_EQ(afterRefusal, Random::next()) << "one draw, the timer's";
    EXPECT_EQ(level->getSpawnTimer(), timer);
    EXPECT_EQ(level->countWanderers(), 4);
    EXPECT_EQ(refused.str(), "") << "no wanderer, no word of one";
}

TEST_F(Dungeon, AWandererTakenByABattleMakesRoomForTheNextSpawn) {
    RecordingGame* game = installRecordingGame(context.get(), &target, true);
    OpenDungeon* level = pushLevel(42);
    {
        const StreamRedirect quiet(std::cout, output);
        while (level->countWanderers() < SceneManagerDungeon::maxWanderers) {
            level->spawnEnemy();
        }
        MapEventEnemy* enemy = eventsOf<MapEventEnemy>(*level).at(0);
        enemy->getNode()->setTransform(level->getPartyNode()->getTransform());
        controller().tick();
        ASSERT_EQ(game->battles.size(), 1u);
        EXPECT_EQ(level->countWanderers(), 3);
        // Half a second more than the timer makes it run out in the next frame. If the second long
        // frame ran the timer out again, the limit would still hold the count at four.
        clock.setStep(sf::seconds(level->getSpawnTimer() + 0.5f));
        controller().tick();
        controller().tick();
    }
    EXPECT_EQ(level->countWanderers(), 4);
}

class WanderersOutOfView : public Dungeon, public testing::WithParamInterface<int> {};

TEST_P(WanderersOutOfView, EveryWandererAppearsWhereThePartyCannotSeeIt) {
    OpenDungeon* level = pushLevel(GetParam());
    const StreamRedirect quiet(std::cout, output);
    // With the one from building, three spawns reach the limit of four, so each of them has to
    // succeed for the size check to hold.
    for (int spawn = 0; spawn < 3; ++spawn) {
        level->spawnEnemy();
    }
    const auto enemies = eventsOf<MapEventEnemy>(*level);
    ASSERT_EQ(enemies.size(), 4u);
    for (MapEventEnemy* enemy : enemies) {
        const sf::FloatRect figure = figureOf(*enemy);
        // An empty rectangle intersects nothing and would pass unnoticed, so the figure has to
        // have a width first.
        ASSERT_GT(figure.width, 0.f);
        EXPECT_FALSE(figure.intersects(view(*level)))
            << figure.left << " " << figure.top << " in view of the party";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WanderersOutOfView, testing::Values(42, 7, -5, 1000, 3, 26));

struct FacingCase {
    const char* name;
    // One entry for each frame, listing the keys held during it; an empty entry is a frame with no
    // key down.
    std::vector<std::vector<Key>> frames;
    bool facesLeft;
};

// This text also becomes part of the test's name through PrintToStringParamName, so a name may
// hold letters, digits and underscores and nothing else, and has to be unique.
std::ostream& operator<<(std::ostream& out, const FacingCase& facing) {
    return out << facing.name;
}

class PartyFigureFacing : public Dungeon, public testing::WithParamInterface<FacingCase> {};

TEST_P(PartyFigureFacing, TurnsToTheSideItLastWalkedToWithItsFeetInPlace) {
    OpenDungeon* level = pushLevel(42);
    auto* figure = dynamic_cast<AnimatedNode*>(level->getPartyNode());
    ASSERT_NE(figure, nullptr);
    for (const auto& held : GetParam().frames) {
        keys.releaseAll();
        for (const Key key : held) {
            keys.press(key);
        }
        const sf::FloatRect feet = level->getPartyNode()->getGlobalBounds();
        const sf::FloatRect sprite = figure->getSpriteBounds();
        controller().tick();
        // Whatever the turn, the feet and the picture moved by the same step.
        const sf::FloatRect movedFeet = level->getPartyNode()->getGlobalBounds();
        const sf::FloatRect movedSprite = figure->getSpriteBounds();
        // Mirroring the picture about a line other than the one through its middle would move it
        // sideways on the turn, and the two steps would differ.
        EXPECT_EQ(movedFeet.left - feet.left, movedSprite.left - sprite.left);
        EXPECT_EQ(movedFeet.top - feet.top, movedSprite.top - sprite.top);
        EXPECT_EQ(movedFeet.width, 16.f);
    }
    keys.releaseAll();
    EXPECT_EQ(level->isPartyFacingLeft(), GetParam().facesLeft);
    EXPECT_EQ(figure->isMirrored(), GetParam().facesLeft);
}

// UpAndLeftWhileFacingUp adds Left while Up is still held from the frame before, and the figure is
// expected not to turn. Once Left alone has turned it, a step up or down keeps it turned.
INSTANTIATE_TEST_SUITE_P(
    Keys, PartyFigureFacing,
    testing::Values(FacingCase{"AsDrawnBeforeAnyStep", {{}}, false},
                    FacingCase{"Left", {{Key::Left}}, true},
                    FacingCase{"LeftThenUpKeepsLeft", {{Key::Left}, {Key::Up}}, true},
                    FacingCase{"LeftThenDownKeepsLeft", {{Key::Left}, {}, {Key::Down}}, true},
                    FacingCase{"LeftThenRight", {{Key::Left}, {Key::Right}}, false},
                    FacingCase{"UpAndLeftWhileFacingUp", {{Key::Up}, {Key::Up, Key::Left}}, false},
                    FacingCase{"RightThenLeftAgain", {{Key::Right}, {}, {Key::Left}}, true}),
    testing::PrintToStringParamName());

TEST_F(Dungeon, EveryArrivalNamesTheLevelInABannerAndBesideTheBars) {
    controller().setDungeonConfiguration(new DungeonConfiguration(5, 300));
    const StreamRedirect quiet(std::cout, output);
    struct Arrival {
        int move;
        const char* title;
        const char* note;
    };
    // +1 goes down a level and -1 goes up. Levels 1, 2 and 4 are entered twice, so the banner has
    // to come back for a level that already exists.
    const Arrival arrivals[] = {
        {+1, "Level 1 of 5", ""},
        {+1, "Level 2 of 5", ""},
        {-1, "Level 1 of 5", ""},
        {+1, "Level 2 of 5", ""},
        {+1, "Level 3 of 5", ""},
        {+1, "Level 4 of 5", ""},
        {+1, "Level 5 of 5", "the last level: the way out lies past its guardian"},
        {-1, "Level 4 of 5", ""},
    };
    for (const Arrival& arrival : arrivals) {
        if (arrival.move > 0) {
            controller().descendLevel();
        } else {
            controller().ascendLevel();
        }
        auto* level = dynamic_cast<SceneManagerDungeon*>(controller().getActiveScene());
        ASSERT_NE(level, nullptr) << arrival.title;
        LevelBanner* banner = level->getBanner();
        EXPECT_TRUE(banner->isVisible()) << arrival.title;
        EXPECT_EQ(banner->getTitle(), arrival.title);
        EXPECT_EQ(banner->getNote(), arrival.note);
        // The label joins title and note with a line break, and leaves the break out when there is
        // no note.
        const std::string label = std::string(arrival.title) +
                                  (std::string(arrival.note).empty() ? "" : "\n") + arrival.note;
        EXPECT_EQ(level->getLevelLabel()->getString(), label);
        // The banner goes after its time; the label stays.
        for (int frame = 0; frame < 60 * LevelBanner::shownSeconds - 1; ++frame) {
            controller().tick();
        }
        // The loop stopped one frame short of the banner's time. One more frame reaches it, and
        // the second leaves room for rounding in the summed frame times.
        EXPECT_TRUE(banner->isVisible()) << arrival.title << ": a frame before its time";
        controller().tick();
        controller().tick();
        EXPECT_FALSE(banner->isVisible()) << arrival.title;
        EXPECT_TRUE(level->getLevelLabel()->isVisible());
    }
}

class BannerOffTheParty : public Dungeon, public testing::WithParamInterface<int> {};

// Seed 15 starts the party at the map's top edge, high on the screen.
TEST_P(BannerOffTheParty, TheBannerNeverHidesThePartyOnArrival) {
    OpenDungeon* level = pushLevel(GetParam());
    // pushLevel goes past the controller, so the level is told of the arrival here, and the banner
    // has to be up right after.
    level->enterLevel(1);
    auto* figure = dynamic_cast<AnimatedNode*>(level->getPartyNode());
    ASSERT_NE(figure, nullptr);
    sf::FloatRect party = figure->getSpriteBounds();
    const sf::FloatRect seen = view(*level);
    // The figure is measured in the world and the banner on the screen; taking off the view's
    // corner puts both in screen pixels.
    party.left -= seen.left;
    party.top -= seen.top;
    LevelBanner* banner = level->getBanner();
    ASSERT_TRUE(banner->isVisible());
    EXPECT_FALSE(banner->getArea().intersects(party))
        << "party at " << party.left << " " << party.top << ", banner at " << banner->getArea().top;
    EXPECT_LE(banner->getArea().top + banner->getArea().height, 420.f) << "clear of the bars";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BannerOffTheParty, testing::Values(15, 42, 7, 305));

TEST_F(Dungeon, TheLevelsNameStandsAtTheRightEndOfTheBarsRow) {
    controller().setDungeonConfiguration(new DungeonConfiguration(5, 300));
    {
        const StreamRedirect quiet(std::cout, output);
        controller().descendLevel();
    }
    controller().tick();
    target.clear();
    controller().drawFrame();
    const sf::Image image = frame();
    // Letters are drawn white; the fixture's tiles and bars hold no white.
    int letters = 0;
    int elsewhere = 0;
    // Right of the second member's numbers.
    for (unsigned y = 300; y < 480; ++y) {
        for (unsigned x = 330; x < 640; ++x) {
            const bool white = image.getPixel(x, y) == sf::Color::White;
            // The label may use the box from (520, 438) up to (630, 462). White inside it counts
            // as a letter, white elsewhere in the region as a stray; the conditional below picks
            // which counter is raised.
            const bool inLabel = x >= 520 && x < 630 && y >= 438 && y < 462;
            (white && inLabel ? letters : elsewhere) += white ? 1 : 0;
        }
    }
    EXPECT_GT(letters, 30);
    EXPECT_EQ(elsewhere, 0);
}

} // namespace
