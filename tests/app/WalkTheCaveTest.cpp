// A whole run on foot: from the main menu into the cave, down the stairs of
// every level to the last and back up to the first, steering the party along
// shortest paths with the arrow keys.
#include "core/DungeonConfiguration.h"
#include "core/StreamRedirect.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerMainMenu.h"
#include "scenes/SceneManagerMessage.h"
#include "support/RecordingGame.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <ctime>
#include <deque>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Key = sf::Keyboard::Key;
using Cell = sf::Vector2i;

// The cells from one cell to another over open floor, both included; empty
// when there is no way.
std::vector<Cell> shortestPath(const Map& map, Cell from, Cell to) {
    const int width = static_cast<int>(map.getWidth());
    const int height = static_cast<int>(map.getHeight());
    std::vector<std::vector<Cell>> previous(width, std::vector<Cell>(height, Cell(-1, -1)));
    std::deque<Cell> queue{from};
    previous[from.x][from.y] = from;
    const Cell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        if (cell == to) {
            break;
        }
        for (const Cell& step : steps) {
            const Cell next = cell + step;
            if (next.x < 0 || next.y < 0 || next.x >= width || next.y >= height ||
                previous[next.x][next.y] != Cell(-1, -1) ||
                map.isBlocked(static_cast<unsigned>(next.x), static_cast<unsigned>(next.y))) {
                continue;
            }
            previous[next.x][next.y] = cell;
            queue.push_back(next);
        }
    }
    if (previous[to.x][to.y] == Cell(-1, -1)) {
        return {};
    }
    std::vector<Cell> path{to};
    while (path.back() != from) {
        path.push_back(previous[path.back().x][path.back().y]);
    }
    return {path.rbegin(), path.rend()};
}

class WalkTheCave : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        // Wandering enemies may cross the path; their battles end at once.
        game = installRecordingGame(context.get(), &target, true);
        // 16 pixels a frame, exactly: the feet come to rest on cell centres.
        clock.setStep(sf::seconds(1.f / 16.f));
    }

    SceneManagerDungeon* level() {
        return dynamic_cast<SceneManagerDungeon*>(controller().getActiveScene());
    }

    sf::Vector2f feet() {
        const sf::FloatRect box = level()->getPartyNode()->getGlobalBounds();
        return {box.left, box.top};
    }

    Cell feetCell() {
        const sf::Vector2f at = feet();
        return Cell(static_cast<int>(at.x + 8.f) / 32, static_cast<int>(at.y + 8.f) / 32);
    }

    // Holds the arrow key towards the next cell's centre until the feet
    // stand on it.
    void stepTo(Cell next) {
        const sf::Vector2f goal(32.f * next.x + 8.f, 32.f * next.y + 8.f);
        const Key key = goal.x > feet().x   ? Key::Right
                        : goal.x < feet().x ? Key::Left
                        : goal.y > feet().y ? Key::Down
                                            : Key::Up;
        keys.press(key);
        for (int frame = 0; frame < 4 && feet() != goal; ++frame) {
            controller().tick();
            closeMessage(key);
        }
        keys.release(key);
        ASSERT_EQ(feet(), goal) << "stuck on the way to " << next.x << " " << next.y;
    }

    // The word on the bag that the first wanderer in view brings: read, the
    // walk goes on with the key pressed anew.
    void closeMessage(Key walking) {
        if (dynamic_cast<SceneManagerMessage*>(controller().getActiveScene()) == nullptr) {
            return;
        }
        keys.release(walking);
        tap(Key::Space);
        keys.press(walking);
    }

    void walkTo(Cell goal) {
        const std::vector<Cell> path = shortestPath(level()->getMap(), feetCell(), goal);
        ASSERT_FALSE(path.empty()) << "no way to " << goal.x << " " << goal.y;
        for (std::size_t i = 1; i < path.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(stepTo(path[i]));
        }
    }

    void takeStairs(bool down) {
        const Map& map = level()->getMap();
        ASSERT_NO_FATAL_FAILURE(
            walkTo(down ? Cell(map.endX, map.endY) : Cell(map.startX, map.startY)));
        tap(Key::Space);
    }

    RecordingGame* game = nullptr;
    std::ostringstream output;
};

TEST_F(WalkTheCave, FromTheMainMenuDownToTheLastLevelAndBackUp) {
    const StreamRedirect quiet(std::cout, output);
    pushScene<SceneManagerMainMenu>(&target, 640, 480);
    controller().tick();
    const auto before = static_cast<int>(std::time(nullptr));
    tap(Key::Space);
    ASSERT_EQ(controller().getDungeonLevel(), 1);
    ASSERT_NE(level(), nullptr);

    Party* party = controller().getParty();
    ASSERT_NE(party, nullptr);
    ASSERT_EQ(party->getMembers().size(), 2u);
    for (const PartyMember* member : party->getMembers()) {
        EXPECT_EQ(member->getTeamId(), 0);
    }
    EXPECT_EQ(party->getInventory().size(), 3u);
    DungeonConfiguration* dungeon = controller().getDungeonConfiguration();
    EXPECT_EQ(dungeon->getLevelCount(), 5);
    EXPECT_GE(dungeon->getSeedBase(), before);
    EXPECT_LE(dungeon->getSeedBase(), static_cast<int>(std::time(nullptr)));
    EXPECT_EQ(level()->getSeed(), dungeon->getSeed(1));

    std::vector<SceneManagerDungeon*> levels{level()};
    for (int depth = 2; depth <= 5; ++depth) {
        ASSERT_NO_FATAL_FAILURE(takeStairs(true));
        ASSERT_EQ(controller().getDungeonLevel(), depth);
        ASSERT_EQ(level()->getSeed(), dungeon->getSeed(depth));
        levels.push_back(level());
    }
    // Below the last level the controller's descent leads nowhere (its
    // stairs lead out of the caves once the guardian beside them fell).
    controller().descendLevel();
    controller().tick();
    EXPECT_EQ(controller().getDungeonLevel(), 5);
    EXPECT_EQ(level(), levels[4]);

    for (int depth = 4; depth >= 1; --depth) {
        ASSERT_NO_FATAL_FAILURE(takeStairs(false));
        ASSERT_EQ(controller().getDungeonLevel(), depth);
        ASSERT_EQ(level(), levels[static_cast<std::size_t>(depth - 1)]);
    }
    ASSERT_NO_FATAL_FAILURE(takeStairs(false));
    EXPECT_EQ(controller().getDungeonLevel(), 1);
    EXPECT_EQ(level(), levels[0]);

    // Back at the main menu a new run starts afresh on level 1.
    controller().returnToMainMenu();
    controller().tick();
    tap(Key::Space);
    EXPECT_EQ(controller().getDungeonLevel(), 1);
    EXPECT_NE(controller().getParty(), party);
    EXPECT_NE(controller().getDungeonConfiguration(), dungeon);
    EXPECT_EQ(controller().getParty()->getInventory().size(), 3u);
}

} // namespace
