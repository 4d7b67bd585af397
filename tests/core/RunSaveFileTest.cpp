/*
 * Holds one small run both as an object and as the exact text it is saved as, and checks writing
 * and reading against that pair. The refusal tests change one spot of the text and expect an
 * exception that begins with the file name and line number. The object and the text must be
 * changed together, and a line added to the text shifts the line numbers the refusals expect.
 */
#include "core/InvalidArgumentException.h"
#include "core/RunSaveFile.h"
#include "support/KeySets.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

RunSave keptRun() {
    RunSave save;
    save.gameVersion = "0.1.0";
    save.randomState = 2864148073u;
    save.engineState = "1059386466";
    // Negative, to show that the text holds the seed base as an unsigned 32-bit number: 4294967296
    // - 2147483000 = 2147484296. The same number appears again as the replay's seed.
    save.seedBase = -2147483000;
    // Written as one digit per flag, so the fifth flag gives 000010.
    save.latched = {false, false, false, false, true, false};
    save.check = "random 93847 level 2 scenes 3, scene dungeon, party Entity (health 10)";
    save.frames = Replay(static_cast<std::uint32_t>(save.seedBase));
    // Equal frames in a row share one line with a count, "16667 - *3", where the dash stands for
    // no keys. The single frame after them has no count, and the end line gives the total, 3 + 1 =
    // 4.
    save.frames.addFrames(sf::microseconds(16667), KeySet(), 3);
    save.frames.addFrames(sf::microseconds(16802), keysOf({sf::Keyboard::Down}));
    return save;
}

const std::string keptText = "cavecrawl-save 1\n"
                             "game 0.1.0\n"
                             "random 2864148073\n"
                             "engine 1059386466\n"
                             "seed-base 2147484296\n"
                             "latched 000010\n"
                             "check random 93847 level 2 scenes 3, scene dungeon, party Entity "
                             "(health 10)\n"
                             "cavecrawl-replay 1\n"
                             "seed 2147484296\n"
                             "16667 - *3\n"
                             "16802 Down\n"
                             "end 4\n";

TEST(RunSaveFile, WritesTheStartTheCheckAndEveryFrame) {
    EXPECT_EQ(RunSaveFile::toText(keptRun()), keptText);
}

TEST(RunSaveFile, ReadsBackWhatItWrote) {
    std::istringstream text(keptText);
    const RunSave save = RunSaveFile::read(text, "run.save");
    const RunSave expected = keptRun();
    EXPECT_EQ(save.gameVersion, expected.gameVersion);
    EXPECT_EQ(save.randomState, expected.randomState);
    EXPECT_EQ(save.engineState, expected.engineState);
    EXPECT_EQ(save.seedBase, expected.seedBase);
    EXPECT_EQ(save.latched, expected.latched);
    EXPECT_EQ(save.check, expected.check);
    EXPECT_EQ(save.frames.getFrameCount(), 4);
    EXPECT_EQ(save.frames.getSeed(), expected.frames.getSeed());
    EXPECT_EQ(save.frames.getRuns().back().keys, keysOf({sf::Keyboard::Down}));
}

// Only the version is read, so a format number that a full read would refuse still yields one. A
// text that is no save, or is empty, gives no value instead of an exception.
TEST(RunSaveFile, TellsTheGameVersionFromTheFirstTwoLinesOfAnyFormat) {
    std::istringstream later("cavecrawl-save 7\ngame 2.0.0\nsomething new\n");
    EXPECT_EQ(RunSaveFile::gameVersionOf(later), "2.0.0");
    std::istringstream replay("cavecrawl-replay 1\nseed 4\n");
    EXPECT_EQ(RunSaveFile::gameVersionOf(replay), std::nullopt);
    std::istringstream empty("");
    EXPECT_EQ(RunSaveFile::gameVersionOf(empty), std::nullopt);
}

struct Damage {
    const char* name;
    std::string from;
    std::string to;
    // The message names the file and this line.
    const char* where;
};

class DamagedSave : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, IsRefusedNamingTheFileAndLine) {
    std::string text = keptText;
    const Damage& damage = GetParam();
    const std::size_t at = text.find(damage.from);
    // Without this, an entry whose text no longer occurs would leave the save whole and test
    // nothing.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, damage.from.size(), damage.to);
    std::istringstream in(text);
    try {
        RunSaveFile::read(in, "run.save");
        FAIL() << "read a damaged save";
    } catch (const InvalidArgumentException& error) {
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test.
        EXPECT_EQ(std::string(error.what()).rfind(damage.where, 0), 0u) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedSave,
    ::testing::Values(Damage{"OtherFormat", "cavecrawl-save 1", "cavecrawl-save 2", "run.save:1: "},
                      Damage{"NotASave", "cavecrawl-save 1", "hello", "run.save:1: "},
                      Damage{"NoRandom", "random 2864148073", "random", "run.save:3: "},
                      Damage{"RandomTooLarge", "2864148073", "4294967296", "run.save:3: "},
                      Damage{"BadEngine", "engine 1059386466", "engine x", "run.save:4: "},
                      Damage{"EngineWithMore", "1059386466", "1059386466In", "run.save:4: "},
                      Damage{"BadLatch", "latched 000010", "latched 0a", "run.save:6: "},
                      Damage{"FrameCountWrong", "end 4", "end 5", "run.save:12: "},
                      Damage{"CutBeforeTheEnd", "end 4\n", "", "run.save:12: "},
                      Damage{"CutInTheHeader", "check random", "", "run.save:7: "},
                      Damage{"BadKey", "16802 Down", "16802 Sideways", "run.save:11: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever a save's lines end with, what is read writes back to a text that
// reads the same.
TEST(RunSaveFile, LinesEndedWithCarriageReturnsWriteBackAsRead) {
    std::string text = keptText;
    const std::size_t checkEnd = text.find('\n', text.find("check "));
    // Two of them, because a reader that dropped just one would write the other back, and the
    // first comparison would fail.
    text.insert(checkEnd, "\r\r");
    std::istringstream in(text);
    const std::string written = RunSaveFile::toText(RunSaveFile::read(in, "run.save"));
    EXPECT_EQ(written, keptText);
    std::istringstream again(written);
    EXPECT_EQ(RunSaveFile::toText(RunSaveFile::read(again, "run.save")), written);
}

TEST(RunSaveFile, ACutHeaderIsRefused) {
    std::istringstream text("cavecrawl-save 1\ngame 0.1.0\n");
    EXPECT_THROW(RunSaveFile::read(text, "run.save"), InvalidArgumentException);
}

} // namespace
