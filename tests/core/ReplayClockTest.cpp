/*
 * Checks the two clocks that tie keys to frames. The replay clock takes the next frame of a replay
 * on each restart, returns its time and puts its keys into a snapshot key source; the recording
 * clock takes the time from another clock, copies the watched keys from the keyboard into such a
 * snapshot and hands the frame to a writer. In both cases the game would read the snapshot, which
 * changes on restart.
 */
#include "core/FixedFrameClock.h"
#include "core/RecordingFrameClock.h"
#include "core/ReplayFrameClock.h"
#include "core/ReplayWriter.h"
#include "core/ScriptedKeySource.h"
#include "support/KeySets.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ReplayFrameClock, ServesEachFrameOnItsRestartAndNothingAfterTheLast) {
    Replay replay(3u);
    // One run of two equal frames and one single frame make three restarts in all.
    replay.addFrames(sf::microseconds(10), keysOf({sf::Keyboard::Up}), 2);
    replay.addFrames(sf::microseconds(20), keysOf({sf::Keyboard::Space}));
    SnapshotKeySource keys;
    ReplayFrameClock clock(replay, keys);

    const sf::Time expectedTimes[] = {sf::microseconds(10), sf::microseconds(10),
                                      sf::microseconds(20)};
    const sf::Keyboard::Key expectedKeys[] = {sf::Keyboard::Up, sf::Keyboard::Up,
                                              sf::Keyboard::Space};
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(clock.hasFramesLeft());
        EXPECT_EQ(clock.restart(), expectedTimes[frame]);
        EXPECT_TRUE(keys.isKeyPressed(expectedKeys[frame]));
        EXPECT_EQ(keys.getHeld().count(), 1u);
        EXPECT_EQ(clock.getFramesPlayed(), frame + 1);
    }
    EXPECT_FALSE(clock.hasFramesLeft());
    // Past the end a restart takes no time, lets go of the last frame's keys and leaves the count
    // of played frames at 3.
    EXPECT_EQ(clock.restart(), sf::Time::Zero);
    EXPECT_FALSE(keys.isKeyPressed(sf::Keyboard::Space));
    EXPECT_EQ(clock.getFramesPlayed(), 3);
}

TEST(ReplayFrameClock, EmptyReplayHasNoFrames) {
    const Replay replay(0u);
    SnapshotKeySource keys;
    ReplayFrameClock clock(replay, keys);
    EXPECT_FALSE(clock.hasFramesLeft());
    EXPECT_EQ(clock.restart(), sf::Time::Zero);
}

TEST(SnapshotKeySource, KeysOutsideTheKeyboardAreNeverHeld) {
    SnapshotKeySource keys;
    // With every bit set, a yes for Unknown, which is -1, or for KeyCount, one past the last key,
    // could come only from reading outside the set.
    keys.setHeld(KeySet().set());
    EXPECT_FALSE(keys.isKeyPressed(sf::Keyboard::Unknown));
    EXPECT_FALSE(keys.isKeyPressed(sf::Keyboard::KeyCount));
    EXPECT_TRUE(keys.isKeyPressed(sf::Keyboard::Pause));
}

// The game sees, for a whole frame, the watched keys as they were when the
// frame started, and the recording holds exactly that.
TEST(RecordingFrameClock, FreezesTheWatchedKeysAtTheStartOfEachFrame) {
    ScriptedKeySource keyboard;
    FixedFrameClock measured(sf::microseconds(16667));
    SnapshotKeySource keys;
    std::ostringstream text;
    ReplayWriter writer(text, 9u);
    RecordingFrameClock clock(measured, keyboard, {sf::Keyboard::Up, sf::Keyboard::L}, keys,
                              writer);

    keyboard.press(sf::Keyboard::Up);
    // A is held but not watched, so neither the game nor the recording may see it.
    keyboard.press(sf::Keyboard::A);
    EXPECT_EQ(clock.restart(), sf::microseconds(16667));
    // Let go in the middle of the frame: the snapshot keeps Up held until the next restart.
    keyboard.release(sf::Keyboard::Up);
    EXPECT_TRUE(keys.isKeyPressed(sf::Keyboard::Up));
    EXPECT_FALSE(keys.isKeyPressed(sf::Keyboard::A));

    measured.setStep(sf::microseconds(5));
    keyboard.press(sf::Keyboard::L);
    clock.restart();
    EXPECT_FALSE(keys.isKeyPressed(sf::Keyboard::Up));
    EXPECT_TRUE(keys.isKeyPressed(sf::Keyboard::L));
    writer.finish();

    // Up is gone from the second line because it was no longer held when that frame started.
    EXPECT_EQ(text.str(), "cavecrawl-replay 1\nseed 9\n16667 Up\n5 L\nend 2\n");
}

TEST(RecordingFrameClock, WatchesTheSixBindingsTheLevelUpKeyAndMute) {
    const auto keys = RecordingFrameClock::keysTheGameReads();
    // The vectors are compared in order, so a reordered list fails as well.
    EXPECT_EQ(keys, (std::vector<sf::Keyboard::Key>{sf::Keyboard::Up, sf::Keyboard::Down,
                                                    sf::Keyboard::Right, sf::Keyboard::Left,
                                                    sf::Keyboard::Space, sf::Keyboard::Delete,
                                                    sf::Keyboard::L, sf::Keyboard::M}));
}

} // namespace
