// Walking on a map: keys, facing, whole steps, the camera, the events.
#include "core/DungeonConfiguration.h"
#include "core/StreamRedirect.h"
#include "dungeon/MapEventChest.h"
#include "dungeon/MapEventStairs.h"
#include "rules/CharacterClass.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerGameMenu.h"
#include "scenes/SceneManagerMessage.h"
#include "scenes/WalkScene.h"
#include "support/RecordingGame.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

using Key = sf::Keyboard::Key;
// What a frame of the fixture's clock walks.
const float step = 256.f * sf::seconds(1.f / 60.f).asSeconds();

// Fixture for walking tests: pushes a map scene built from text rows and runs it one frame at a
// time with an exact set of held keys. The installed game notes the messages shown, so that tests
// can count and read them.
class Walking : public ScriptedGame {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        // Comes after the base SetUp, whose context and target it is given.
        game = installRecordingGame(context.get(), &target);
    }

    WalkScene* pushWalk(const std::vector<std::string>& rows) {
        return pushScene<WalkScene>(&target, rows);
    }

    // One frame with exactly these keys held.
    void hold(const std::vector<Key>& held) {
        // Releasing first means that a key missing from the list is up in this frame, so hold({})
        // is a frame without keys. A key listed in two calls running is still down at the second
        // tick and counts as held, not as pressed anew.
        keys.releaseAll();
        for (const Key key : held) {
            keys.press(key);
        }
        controller().tick();
    }

    RecordingGame* game = nullptr;
};

TEST_F(Walking, ANewPartyFacesDown) {
    WalkScene* scene = pushWalk(openRoom(5, 5));
    controller().tick();
    EXPECT_EQ(scene->getFacing(), SceneManagerMoveable::Down);
}

// One row of the facing table. Each inner list is the set of keys held for one frame: the first
// frame brings about the starting direction, the last one holds the keys under test.
struct FacingCase {
    const char* name;
    std::vector<std::vector<Key>> frames;
    // Counts clockwise from up: 0 up, 1 right, 2 down, 3 left.
    int facing;
};

// PrintToStringParamName builds the test name from this output, so the names in the table must be
// unique and made of letters, digits or underscores.
std::ostream& operator<<(std::ostream& out, const FacingCase& facing) {
    return out << facing.name;
}

class Facing : public Walking, public testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, FollowsTheHeldKeys) {
    WalkScene* scene = pushWalk(openRoom(12, 12));
    // The middle of a large room, so that no wall stops the steps taken while turning.
    scene->standOn(6, 6);
    for (const std::vector<Key>& held : GetParam().frames) {
        hold(held);
    }
    EXPECT_EQ(scene->getFacing(), GetParam().facing);
}

const Key up = Key::Up;
const Key down = Key::Down;
const Key left = Key::Left;
const Key right = Key::Right;

// Together the rows state one rule: while the key of the present facing is held, the facing stays;
// otherwise horizontal goes before vertical, left before right and up before down. Facing right
// with left, right and up held stays 1, whereas facing down with left and right held turns to 3.
INSTANTIATE_TEST_SUITE_P(
    Table, Facing,
    testing::Values(FacingCase{"UpAndRightWhileFacingUpStaysUp", {{up}, {up, right}}, 0},
                    FacingCase{"UpAndRightWhileFacingLeftTurnsRight", {{left}, {up, right}}, 1},
                    FacingCase{"LeftAndRightTogetherTurnLeft", {{down}, {left, right}}, 3},
                    FacingCase{"UpAndDownTogetherTurnUp", {{right}, {up, down}}, 0},
                    FacingCase{"HorizontalWinsOverVertical", {{down}, {up, right}}, 1},
                    FacingCase{"HeldFacingKeyKeepsItAmongOthers", {{right}, {left, right, up}}, 1},
                    FacingCase{"NoKeysKeepTheFacing", {{left}, {}}, 3},
                    FacingCase{"SingleKeyTurns", {{up}, {down}}, 2}),
    testing::PrintToStringParamName());

TEST_F(Walking, HeldKeysMoveByTheFrameTimeOnEachAxis) {
    WalkScene* scene = pushWalk(openRoom(12, 12));
    scene->standOn(6, 6);
    const sf::Vector2f start = scene->feet();
    // A frame of 1/60 second walks 256 / 60, about 4.27 pixels. The next frame with down and left
    // takes that x step back and adds a full y step, so a diagonal is not shortened.
    hold({right});
    EXPECT_FLOAT_EQ(scene->feet().x, start.x + step);
    hold({down, left});
    EXPECT_FLOAT_EQ(scene->feet().x, start.x);
    EXPECT_FLOAT_EQ(scene->feet().y, start.y + step);
    // Opposite keys cancel out on both axes, so the feet stay where the last frame left them.
    hold({left, right, up, down});
    EXPECT_FLOAT_EQ(scene->feet().x, start.x);
    EXPECT_FLOAT_EQ(scene->feet().y, start.y + step);

    // Half a second walks 256 * 0.5 = 128 pixels in a single frame, which shows that the distance
    // follows the clock and not the number of frames. The room is high enough for it: from row 6
    // the feet end well below the top wall.
    clock.setStep(sf::seconds(0.5f));
    hold({up});
    EXPECT_FLOAT_EQ(scene->feet().y, start.y + step - 128.f);
}

// There is no sliding along the wall: if the diagonal goal is blocked, neither axis moves. The two
// single-key cases start from the same pixel and get their full step, so it is the combination
// that is refused and not one of the directions.
TEST_F(Walking, ADiagonalIntoAWallCornerBlocksTheWholeStep) {
    // The feet stand in the bottom-right corner of cell (1, 1); right of it
    // and below it is floor, diagonally is wall.
    const std::vector<std::string> corner{"####", "#..#", "#.##", "####"};
    struct Case {
        std::vector<Key> held;
        sf::Vector2f moved;
    };
    const Case cases[] = {
        {{right, down}, {0.f, 0.f}}, {{right}, {step, 0.f}}, {{down}, {0.f, step}}};
    // Every case gets a scene of its own, so the step of one does not carry over into the next.
    for (const Case& move : cases) {
        WalkScene* scene = pushWalk(corner);
        scene->placeFeet(47.f, 47.f);
        hold(move.held);
        EXPECT_FLOAT_EQ(scene->feet().x, 47.f + move.moved.x);
        EXPECT_FLOAT_EQ(scene->feet().y, 47.f + move.moved.y);
    }
}

// One row of the camera table: the map size in cells, where the feet are put before the step, the
// key held for one frame and the camera centre expected after it.
struct CameraCase {
    const char* name;
    int mapWidth;
    int mapHeight;
    sf::Vector2f feet;
    Key key;
    sf::Vector2f camera;
};

std::ostream& operator<<(std::ostream& out, const CameraCase& camera) {
    return out << camera.name;
}

class Camera : public Walking, public testing::WithParamInterface<CameraCase> {};

// A 30 by 30 map is 960 pixels a side: the centre runs from (320, 240) to (640, 720).
TEST_P(Camera, FollowsTheFeetWithinTheMap) {
    const CameraCase& camera = GetParam();
    // openRoom takes the size of the floor; the walls around it add one cell on each side, hence
    // the 2 taken off.
    WalkScene* scene = pushWalk(openRoom(camera.mapWidth - 2, camera.mapHeight - 2));
    scene->placeFeet(camera.feet.x, camera.feet.y);
    // The step is needed: the camera follows when the party moves, and placing the feet alone does
    // not bring it along.
    hold({camera.key});
    EXPECT_FLOAT_EQ(scene->getCameraCenter().x, camera.camera.x);
    EXPECT_FLOAT_EQ(scene->getCameraCenter().y, camera.camera.y);
}

// Each axis is limited by itself. LeftEdgeOnly walks from x = 100 to about 95.7, which is raised
// to 320, while y = 500 is within 240 to 720 and stays. A map 10 cells wide measures 320 pixels,
// less than the 640 of the view, so its right limit of 320 - 320 = 0 lies left of the left limit;
// the left limit wins and x is 320 wherever the feet are.
INSTANTIATE_TEST_SUITE_P(
    Table, Camera,
    testing::Values(CameraCase{"Middle", 30, 30, {480.f, 500.f}, right, {480.f + step, 500.f}},
                    CameraCase{"TopLeftCorner", 30, 30, {40.f, 40.f}, down, {320.f, 240.f}},
                    CameraCase{"BottomRightCorner", 30, 30, {900.f, 900.f}, up, {640.f, 720.f}},
                    CameraCase{"LeftEdgeOnly", 30, 30, {100.f, 500.f}, left, {320.f, 500.f}},
                    CameraCase{"BottomEdgeOnly", 30, 30, {500.f, 880.f}, down, {500.f, 720.f}},
                    CameraCase{
                        "NarrowMapKeepsTheLeftLimit", 10, 30, {40.f, 500.f}, right, {320.f, 500.f}},
                    CameraCase{"NarrowMapFarRight", 10, 30, {260.f, 500.f}, left, {320.f, 500.f}}),
    testing::PrintToStringParamName());

TEST_F(Walking, TheCameraStaysWhileThePartyCannotMove) {
    WalkScene* scene = pushWalk(openRoom(28, 28));
    scene->placeFeet(480.f, 500.f);
    hold({right});
    const sf::Vector2f camera = scene->getCameraCenter();
    // Against the top wall.
    scene->placeFeet(480.f, 32.f);
    hold({up});
    EXPECT_EQ(scene->getCameraCenter(), camera);
}

// An event that counts its tests and triggers; done on its first trigger
// when asked to.
class CountingEvent : public MapEvent {
public:
    CountingEvent(bool requiresAction, bool doneOnTrigger)
        : MapEvent(requiresAction), doneOnTrigger(doneOnTrigger) {}
    // Reports a hit wherever the party stands, so whether trigger follows depends only on
    // requiresAction and the action key.
    bool checkTrigger(const sf::FloatRect&, int, float) override {
        ++checks;
        return true;
    }
    void trigger() override {
        ++triggers;
        if (doneOnTrigger) {
            setDone();
        }
    }
    int checks = 0;
    int triggers = 0;

private:
    bool doneOnTrigger;
};

// The first event finishes and is taken out while the list is being gone through. The next one
// then moves into its place, and its single check proves that it was neither skipped nor examined
// twice.
TEST_F(Walking, ADoneEventLeavesAndTheNextIsStillExaminedInTheSameFrame) {
    WalkScene* scene = pushWalk(openRoom(5, 5));
    scene->standOn(2, 2);
    scene->addEvent(std::make_unique<CountingEvent>(false, true));
    // The scene owns the events; these pointers are good because neither of the two ever reports
    // itself done. None is kept for the first event, which is gone after one tick.
    auto* next =
        static_cast<CountingEvent*>(scene->addEvent(std::make_unique<CountingEvent>(false, false)));
    auto* withKey =
        static_cast<CountingEvent*>(scene->addEvent(std::make_unique<CountingEvent>(true, false)));
    controller().tick();
    ASSERT_EQ(scene->getEvents().size(), 2u);
    EXPECT_EQ(scene->getEvents()[0].get(), next);
    EXPECT_EQ(next->checks, 1);
    EXPECT_EQ(next->triggers, 1);
    // An event that needs the action key is still tested each frame; it is the trigger that waits
    // for the key.
    EXPECT_EQ(withKey->checks, 1);
    EXPECT_EQ(withKey->triggers, 0);

    hold({Key::Space});
    EXPECT_EQ(next->checks, 2);
    EXPECT_EQ(withKey->triggers, 1);
    // Held, the action key does not fire again.
    hold({Key::Space});
    EXPECT_EQ(withKey->checks, 3);
    EXPECT_EQ(withKey->triggers, 1);
}

TEST_F(Walking, TheChestOpensOnlyFromTheFacingSideAndThenSaysItIsEmpty) {
    // The chest's item goes into the party's inventory, so there has to be a party.
    controller().setParty(new Party());
    // The chest stands on cell (2, 1), its tiles block it.
    WalkScene* scene = pushWalk({"#####", "#.o.#", "#...#", "#####"});
    scene->addEvent(std::make_unique<MapEventChest>(2, 1));
    scene->standOn(2, 2);

    // Facing and action fall into the same frame, so the turn has to be made before the events are
    // examined. The empty frame after it lets go of Space, or the next try would count as the same
    // long press.
    hold({down, Key::Space});
    hold({});
    EXPECT_TRUE(game->messages.empty());
    // The frame before also walked a step, so the feet are put back below the chest and the facing
    // is all that differs between the tries.
    scene->standOn(2, 2);
    hold({left, Key::Space});
    hold({});
    EXPECT_TRUE(game->messages.empty());

    scene->standOn(2, 2);
    hold({up, Key::Space});
    ASSERT_EQ(game->messages.size(), 1u);
    EXPECT_EQ(controller().getParty()->getInventory().size(), 1u);
    EXPECT_NE(dynamic_cast<SceneManagerMessage*>(controller().getActiveScene()), nullptr);
    // The message closes on Cancel; then the empty chest says so, and its
    // message closes as the first did.
    hold({});
    // The frames without keys before and after make this a press of its own, and leave no key held
    // when the walk goes on.
    hold({Key::Delete});
    hold({});
    ASSERT_EQ(controller().getActiveScene(), scene);
    hold({up, Key::Space});
    ASSERT_EQ(game->messages.size(), 2u);
    EXPECT_EQ(game->messages[1], "The chest is empty.");
    EXPECT_NE(dynamic_cast<SceneManagerMessage*>(controller().getActiveScene()), nullptr);
    hold({});
    hold({Key::Space});
    hold({});
    EXPECT_EQ(controller().getActiveScene(), scene);
    // Still one: the second opening gives a message but no second item.
    EXPECT_EQ(controller().getParty()->getInventory().size(), 1u);
}

// One row of the stairs table: the dungeon's number of levels, the starting depth, the way the
// stairs lead, and whether the press should reach the chest. The level expected afterwards tells
// whether the stairs were taken.
struct StairsCase {
    const char* name;
    int levelCount;
    // Levels gone down before the walk begins, above them.
    int depth;
    bool goesDown;
    bool chestOpens;
    int levelAfter;
};

std::ostream& operator<<(std::ostream& out, const StairsCase& stairs) {
    return out << stairs.name;
}

class StairsBesideTheChest : public Walking, public testing::WithParamInterface<StairsCase> {};

// The party stands on stairs, facing the chest on the next cell, and
// presses Space: stairs that lead nowhere leave the press to the chest.
TEST_P(StairsBesideTheChest, SpaceGoesToTheChestOnlyWhenTheStairsLeadNowhere) {
    const StairsCase& stairs = GetParam();
    controller().setParty(new Party());
    controller().setDungeonConfiguration(new DungeonConfiguration(stairs.levelCount, 700));
    {
        // The inner block limits the redirection of std::cout to the descent, so that output is
        // normal again for the checks.
        std::ostringstream quiet;
        const StreamRedirect redirect(std::cout, quiet);
        for (int level = 0; level < stairs.depth; ++level) {
            controller().descendLevel();
        }
    }
    // Makes sure of the starting point: the count begins at 0 before the first descent, so a depth
    // of 2 stands for two descents.
    ASSERT_EQ(controller().getDungeonLevel(), stairs.depth);
    // In the level's place on the stack, as a level lies there.
    WalkScene* scene = pushWalk({"#####", "#.o.#", "#...#", "#####"});
    // The stairs are added before the chest and so are examined first. They get the first claim on
    // the press, and the chest sees it only if they leave it.
    scene->addEvent(std::make_unique<MapEventStairs>(stairs.goesDown, 2, 2));
    scene->addEvent(std::make_unique<MapEventChest>(2, 1));
    scene->standOn(2, 2);
    {
        std::ostringstream quiet;
        const StreamRedirect redirect(std::cout, quiet);
        hold({up, Key::Space});
    }
    EXPECT_EQ(game->messages.size(), stairs.chestOpens ? 1u : 0u);
    EXPECT_EQ(controller().getDungeonLevel(), stairs.levelAfter);
}

// With 2 levels and the party on level 2, stairs down have nowhere to go: the chest opens and the
// level stays 2. With 5 levels and the party on level 1 the same stairs lead to level 2 and the
// chest stays shut. Going up, level 1 is the end, while level 2 leads back to 1.
INSTANTIATE_TEST_SUITE_P(Cases, StairsBesideTheChest,
                         testing::Values(StairsCase{"UpFromTheFirstLevel", 5, 1, false, true, 1},
                                         StairsCase{"DownFromTheLastLevel", 2, 2, true, true, 2},
                                         StairsCase{"UpFromTheSecondLevel", 5, 2, false, false, 1},
                                         StairsCase{"DownWithALevelBelow", 5, 1, true, false, 2}),
                         testing::PrintToStringParamName());

TEST_F(Walking, CancelOpensTheGameMenuWhichPausesTheWalk) {
    WalkScene* scene = pushWalk(openRoom(12, 12));
    scene->standOn(6, 6);
    hold({Key::Delete});
    ASSERT_NE(dynamic_cast<SceneManagerGameMenu*>(controller().getActiveScene()), nullptr);
    // Taken once the menu is open, so the frames that follow must not move the feet by even a
    // fraction of a step.
    const sf::Vector2f feet = scene->feet();
    hold({right});
    hold({right});
    EXPECT_EQ(scene->feet(), feet);
}

// Three frames with the key held give three levels, so L works on every frame, unlike Space, which
// fires once per press. The last frame without keys must add nothing, and the second member, of
// the same class, shows that the rest of the formation is left out.
TEST_F(Walking, TheLKeyLevelsUpTheFirstOfTheFormationEveryFrameItIsHeld) {
    auto* party = new Party();
    PartyMember* first =
        party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
    PartyMember* second =
        party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
    controller().setParty(party);
    pushWalk(openRoom(5, 5));
    const int level = first->getLevel();
    hold({Key::L});
    hold({Key::L});
    hold({Key::L});
    hold({});
    EXPECT_EQ(first->getLevel(), level + 3);
    EXPECT_EQ(second->getLevel(), level);
}

// No party is set here, so the key has nobody to level up; the walk has to get through the frame
// and stay the active scene.
TEST_F(Walking, TheLKeyWithoutAPartyDoesNothing) {
    WalkScene* scene = pushWalk(openRoom(5, 5));
    hold({Key::L});
    EXPECT_EQ(controller().getActiveScene(), scene);
}

} // namespace
