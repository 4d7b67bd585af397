#include "core/InvalidArgumentException.h"
#include "core/KeyNames.h"
#include "core/ReplayReader.h"
#include "core/ReplayWriter.h"
#include "support/KeySets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

const sf::Time step = sf::microseconds(16667);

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
    writer.addFrame(step, KeySet());
    return text.str();
}

TEST(ReplayFormat, WriterKeepsEqualFramesOnOneLineAndKeysOnlyWhenTheyChange) {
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
    EXPECT_EQ(text.str(), "cavecrawl-replay 1\nseed 5\n16667 - *2\n");
    writer.addFrame(step, KeySet());
    writer.finish();

    std::istringstream written(text.str());
    EXPECT_EQ(ReplayReader::read(written, "flushed.txt").getFrameCount(), 3);
}

TEST(ReplayFormat, EveryKeyNameReadsBackAsItsKey) {
    for (int code = 0; code < sf::Keyboard::KeyCount; ++code) {
        const auto key = static_cast<sf::Keyboard::Key>(code);
        EXPECT_EQ(KeyNames::fromName(KeyNames::toName(key)), key) << KeyNames::toName(key);
    }
    EXPECT_EQ(KeyNames::toName(sf::Keyboard::Delete), "Delete");
    EXPECT_EQ(KeyNames::fromName("Num7"), sf::Keyboard::Num7);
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
        BrokenReplay{"CutBeforeTheEnd", header + "16667 - *3\n16667 Down\n",
                     "replay.txt:5: the replay ends without its \"end\" line after 4 frames"},
        BrokenReplay{"CutInsideALine", header + "16667 - *3\n166", "replay.txt:5: the replay ends"},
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

TEST(ReplayReader, MissingFileIsNamed) {
    try {
        ReplayReader::readFile("/nonexistent/replay.txt");
        FAIL();
    } catch (const InvalidArgumentException& error) {
        EXPECT_STREQ(error.what(), "/nonexistent/replay.txt: cannot open the replay file");
    }
}

TEST(ReplayReader, AcceptsWindowsLineEndsAndBlankLinesAfterTheEnd) {
    std::istringstream text("cavecrawl-replay 1\r\nseed 7\r\n16667 Up *2\r\nend 2\r\n\n");
    EXPECT_EQ(ReplayReader::read(text, "crlf.txt").getFrameCount(), 2);
}

} // namespace
