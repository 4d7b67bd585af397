/*
 * Checks the replay text from both sides: what the writer produces for given frames, and what the
 * reader makes of whole, cut and broken text. The writer gathers equal frames into runs and closes
 * the text with a line that counts all frames; the reader expands this again and uses that count
 * to tell a complete replay from a damaged one. Text that merely stops early still gives its whole
 * lines, while a fault in a finished line throws an error that names the file and the line.
 */
#include "core/InvalidArgumentException.h"
#include "core/KeyNames.h"
#include "core/ReplayReader.h"
#include "core/ReplayWriter.h"
#include "support/KeySets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// About a sixtieth of a second: 60 of these make 1000020 microseconds, just over a second, and 59
// make 983353, just under.
const sf::Time step = sf::microseconds(16667);

// Writes seven frames chosen to touch each rule of the format: a run of equal frames, a change of
// keys, a change of time alone, and a frame with two keys that takes no time.
std::string writeSession() {
    std::ostringstream text;
    ReplayWriter writer(text, 1734239999u);
    for (int i = 0; i < 3; ++i) {
        writer.addFrame(step, KeySet());
    }
    writer.addFrame(step, keysOf({sf::Keyboard::Down}));
    writer.addFrame(sf::microseconds(16802), KeySet());
    writer.addFrame(sf::microseconds(16533), KeySet());
    writer.addFrame(sf::microseconds(0), keysOf({sf::Keyboard::Space, sf::Keyboard::L}));
    writer.finish();
    // Added after finish, this frame must leave no trace: the end line still counts 7.
    writer.addFrame(step, KeySet());
    return text.str();
}

TEST(ReplayFormat, WriterKeepsEqualFramesOnOneLineAndKeysOnlyWhenTheyChange) {
    // A lone "-" stands for no keys. It is written when the keys change to none, as after Down,
    // and left out on the next line, where they stay the same. Keys are held as a set, so Space
    // and L, given in that order, come out as "L+Space".
    EXPECT_EQ(writeSession(), "cavecrawl-replay 1\n"
                              "seed 1734239999\n"
                              "16667 - *3\n"
                              "16667 Down\n"
                              "16802 -\n"
                              "16533\n"
                              "0 L+Space\n"
                              "end 7\n");
}

TEST(ReplayFormat, ReaderGivesBackEveryFrameAsWritten) {
    std::istringstream text(writeSession());
    const Replay replay = ReplayReader::read(text, "session.txt");

    EXPECT_EQ(replay.getSeed(), 1734239999u);
    EXPECT_EQ(replay.getFrameCount(), 7);
    const auto& runs = replay.getRuns();
    // Seven frames in five runs: three equal ones, then four of one frame each.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].frameTime, step);
    EXPECT_EQ(runs[0].count, 3);
    EXPECT_EQ(runs[0].keys, KeySet());
    EXPECT_EQ(runs[1].keys, keysOf({sf::Keyboard::Down}));
    EXPECT_EQ(runs[2].frameTime, sf::microseconds(16802));
    // A line without keys holds those of the line before.
    EXPECT_EQ(runs[3].keys, KeySet());
    EXPECT_EQ(runs[3].frameTime, sf::microseconds(16533));
    EXPECT_EQ(runs[4].keys, keysOf({sf::Keyboard::Space, sf::Keyboard::L}));
    EXPECT_EQ(runs[4].frameTime, sf::Time::Zero);
}

TEST(ReplayFormat, FlushKeepsEverythingSoFarAndTheReplayStaysReadable) {
    std::ostringstream text;
    ReplayWriter writer(text, 5u);
    writer.addFrame(step, KeySet());
    writer.addFrame(step, KeySet());
    writer.flush();
    // The flush has to write out the run that is still open. The equal frame added afterwards then
    // starts a run of its own, and the reader counts 2 + 1 = 3.
    EXPECT_EQ(text.str(), "cavecrawl-replay 1\nseed 5\n16667 - *2\n");
    writer.addFrame(step, KeySet());
    writer.finish();

    std::istringstream written(text.str());
    EXPECT_EQ(ReplayReader::read(written, "flushed.txt").getFrameCount(), 3);
}

// A stream that keeps what it held at its last flush: what a killed game
// would have left in the file.
class FlushedText : public std::stringbuf {
public:
    std::string flushed;

protected:
    // Flushing an ostream ends up here. Copying the whole text at this point separates what was
    // flushed from what was merely written; 0 reports success.
    int sync() override {
        flushed = str();
        return 0;
    }
};

struct PlayedFrames {
    const char* name;
    sf::Time frameTime;
    int frames;
    // What the stream held at its last flush.
    std::string flushed;
};

TEST(ReplayFormat, WriterFlushesOnceASecondOfPlay) {
    const std::string start = "cavecrawl-replay 1\nseed 5\n";
    // After 90 frames the last 30 are not yet flushed. After 120 the second line lacks the "-",
    // because the keys have not changed since the first. Frames that take no time never add up to
    // a second, however many there are, so the header alone has been flushed.
    const PlayedFrames cases[] = {
        {"nothing played yet: the header alone", step, 0, start},
        {"just under a second", step, 59, start},
        {"a second of frames", step, 60, start + "16667 - *60\n"},
        {"a second and a half", step, 90, start + "16667 - *60\n"},
        {"two seconds", step, 120, start + "16667 - *60\n16667 *60\n"},
        {"a frame longer than a second", sf::seconds(1.5f), 1, start + "1500000 -\n"},
        {"frames that take no time", sf::Time::Zero, 1000, start},
    };
    for (const PlayedFrames& played : cases) {
        FlushedText buffer;
        std::ostream out(&buffer);
        ReplayWriter writer(out, 5u);
        for (int i = 0; i < played.frames; ++i) {
            writer.addFrame(played.frameTime, KeySet());
        }
        EXPECT_EQ(buffer.flushed, played.flushed) << played.name;

        writer.finish();
        // Reads the full text after finish, not the flushed part, to show that runs split by a
        // flush lose no frames.
        std::istringstream written(buffer.str());
        EXPECT_EQ(ReplayReader::read(written, "flushed.txt").getFrameCount(), played.frames)
            << played.name << ": the split runs read back as the frames played";
    }
}

TEST(ReplayFormat, EveryKeyNameReadsBackAsItsKey) {
    for (int code = 0; code < sf::Keyboard::KeyCount; ++code) {
        const auto key = static_cast<sf::Keyboard::Key>(code);
        EXPECT_EQ(KeyNames::fromName(KeyNames::toName(key)), key) << KeyNames::toName(key);
    }
    EXPECT_EQ(KeyNames::toName(sf::Keyboard::Delete), "Delete");
    EXPECT_EQ(KeyNames::fromName("Num7"), sf::Keyboard::Num7);
    // A key's number is no name, and the case of the letters counts.
    EXPECT_EQ(KeyNames::fromName("101"), std::nullopt);
    EXPECT_EQ(KeyNames::fromName("up"), std::nullopt);
}

struct BrokenReplay {
    const char* name;
    std::string text;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const BrokenReplay& broken) {
    return out << broken.name;
}

class ReplayReaderFaults : public ::testing::TestWithParam<BrokenReplay> {};

TEST_P(ReplayReaderFaults, NameTheFileAndTheLine) {
    std::istringstream text(GetParam().text);
    try {
        ReplayReader::read(text, "replay.txt");
        FAIL() << "no error for " << GetParam().name;
    } catch (const InvalidArgumentException& error) {
        // The expected message need only be the beginning of the real one, so a case can leave out
        // the tail of a longer text.
        EXPECT_EQ(std::string(error.what()).rfind(GetParam().message, 0), 0u) << error.what();
    }
}

const std::string header = "cavecrawl-replay 1\nseed 7\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayReaderFaults,
    ::testing::Values(
        BrokenReplay{"Empty", "", "replay.txt:1: the file is empty"},
        BrokenReplay{"Garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
                     "replay.txt:1: not a Cave Crawl replay"},
        BrokenReplay{"WrongVersion", "cavecrawl-replay 2\nseed 7\nend 0\n",
                     "replay.txt:1: replay version \"2\" is not supported"},
        BrokenReplay{"NoSeed", "cavecrawl-replay 1\n", "replay.txt:2: the replay ends before"},
        BrokenReplay{"BadSeed", "cavecrawl-replay 1\nseed -3\n", "replay.txt:2: expected \"seed"},
        BrokenReplay{"SeedTooLarge", "cavecrawl-replay 1\nseed 4294967296\n",
                     "replay.txt:2: expected \"seed"},
        BrokenReplay{"DamagedBeforeTheCut", header + "16667 Jump\n166",
                     "replay.txt:3: unknown key \"Jump\""},
        BrokenReplay{"EndLineWithoutItsLineEndCountsOtherFrames", header + "16667 *2\nend 3",
                     "replay.txt:4: the end line counts 3 frames but the replay holds 2"},
        BrokenReplay{"EndCountsOtherFrames", header + "16667 - *3\nend 2\n",
                     "replay.txt:4: the end line counts 2 frames but the replay holds 3"},
        BrokenReplay{"BadEnd", header + "end\n", "replay.txt:3: expected \"end N\""},
        BrokenReplay{"TextAfterTheEnd", header + "end 0\n16667\n",
                     "replay.txt:4: text after the \"end\" line"},
        BrokenReplay{"BadFrameTime", header + "16667\n-5 Up\nend 2\n",
                     "replay.txt:4: bad frame time \"-5\""},
        BrokenReplay{"FrameTimeTooLong", header + "3600000001\nend 1\n",
                     "replay.txt:3: bad frame time"},
        BrokenReplay{"UnknownKey", header + "16667 Up+Jump\nend 1\n",
                     "replay.txt:3: unknown key \"Jump\""},
        BrokenReplay{"EmptyKeyName", header + "16667 Up+\nend 1\n",
                     "replay.txt:3: unknown key \"\""},
        BrokenReplay{"ZeroRepeat", header + "16667 Up *0\nend 0\n",
                     "replay.txt:3: bad repeat count \"*0\""},
        BrokenReplay{"HugeRepeat", header + "16667 *99999999999999999999\nend 1\n",
                     "replay.txt:3: bad repeat count"},
        BrokenReplay{"TooManyWords", header + "16667 Up *2 *3\nend 2\n",
                     "replay.txt:3: expected a frame"},
        BrokenReplay{"BlankLine", header + "\nend 0\n", "replay.txt:3: expected a frame"}),
    [](const auto& info) { return std::string(info.param.name); });

// A recording stops wherever the game was killed: at a line end, inside a
// line, or before its first frame.
struct CutReplay {
    const char* name;
    std::string text;
    std::int64_t frames;
    // 0: whole.
    int cutLine;
};

std::ostream& operator<<(std::ostream& out, const CutReplay& cut) {
    return out << cut.name;
}

class ReplayReaderCut : public ::testing::TestWithParam<CutReplay> {};

TEST_P(ReplayReaderCut, KeepsTheWholeLinesAndTellsWhereTheyStop) {
    std::istringstream text(GetParam().text);
    const Replay replay = ReplayReader::read(text, "replay.txt");
    EXPECT_EQ(replay.getFrameCount(), GetParam().frames);
    EXPECT_EQ(replay.isCut(), GetParam().cutLine != 0);
    EXPECT_EQ(replay.getCutLine(), GetParam().cutLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayReaderCut,
    ::testing::Values(
        CutReplay{"AfterWholeLines", header + "16667 - *3\n16667 Down\n", 4, 5},
        CutReplay{"InsideALine", header + "16667 - *3\n166", 3, 4},
        // Cut from "*12": it reads, but it cannot be trusted.
        CutReplay{"InsideALineThatStillReads", header + "16667 - *3\n16667 Up *1", 3, 4},
        CutReplay{"BeforeTheFirstFrame", header, 0, 3},
        CutReplay{"WithWindowsLineEnds", "cavecrawl-replay 1\r\nseed 7\r\n16667 Up\r\n", 1, 4},
        CutReplay{"NotAtAllWhenOnlyTheEndLineEndIsMissing", header + "16667 - *2\nend 2", 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayReader, ACutIsDescribedWithTheFileTheLineAndTheFramesPlayed) {
    std::istringstream text(header + "16667 - *3\n16667 Down\n");
    const Replay replay = ReplayReader::read(text, "run.replay.partial");
    // The line comes from the replay, while the number of frames played is passed in by the
    // caller.
    EXPECT_EQ(ReplayReader::describeCut("run.replay.partial", replay, 4),
              "run.replay.partial:5: the recording is cut short here (no \"end\" line); 4 "
              "frames played");
}

TEST(ReplayReader, AFolderIsNamedAsOne) {
    // A folder can sometimes be opened like a file and fail only when read, so it needs a message
    // of its own.
    const std::string folder = ::testing::TempDir();
    try {
        ReplayReader::readFile(folder);
        FAIL();
    } catch (const InvalidArgumentException& error) {
        EXPECT_EQ(error.what(), folder + ": is a folder, not a replay file");
    }
}

TEST(ReplayReader, MissingFileIsNamed) {
    try {
        ReplayReader::readFile("/nonexistent/replay.txt");
        FAIL();
    } catch (const InvalidArgumentException& error) {
        EXPECT_STREQ(error.what(), "/nonexistent/replay.txt: cannot open the replay file");
    }
}

TEST(ReplayReader, AcceptsWindowsLineEndsAndBlankLinesAfterTheEnd) {
    // Blank lines after the end are allowed, unlike the text there that ReplayReaderFaults expects
    // to be refused.
    std::istringstream text("cavecrawl-replay 1\r\nseed 7\r\n16667 Up *2\r\nend 2\r\n\n");
    EXPECT_EQ(ReplayReader::read(text, "crlf.txt").getFrameCount(), 2);
}

} // namespace
