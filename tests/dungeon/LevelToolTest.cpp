// The level preview tool, run as developers run it.
#include "support/ProcessRun.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the tool in the current folder (the test assets) with the arguments.
ProcessRun runTool(const std::vector<std::string>& arguments) {
    // Relative names among the arguments, such as level.png, are resolved in the folder given
    // here.
    return ProcessRun::run(CAVECRAWL_LEVEL_BINARY, arguments, fs::current_path());
}

// A newline at the very end of the text adds no empty last line, so the line counts below are
// exact.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

class LevelToolArguments : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(LevelToolArguments, BadArgumentsGiveTheUsageAndStatusTwo) {
    const ProcessRun run = runTool(GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_NE(run.standardError.find("usage: cavecrawl-level --seed N"), std::string::npos)
        << run.standardError;
}

// The first case passes no arguments at all. 99999999999 is a well-formed number but above
// 2147483647, the largest a 32-bit int holds. The width of 300 is tried together with --png, while
// 5000 is refused without it.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, LevelToolArguments,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--seed"},
                    std::vector<std::string>{"--seed", "seven"},
                    std::vector<std::string>{"--seed", "7x"},
                    std::vector<std::string>{"--seed", "99999999999"},
                    std::vector<std::string>{"--width", "30"},
                    std::vector<std::string>{"--seed", "7", "--width", "0"},
                    std::vector<std::string>{"--seed", "7", "--height", "-3"},
                    std::vector<std::string>{"--seed", "7", "--width", "5000"},
                    std::vector<std::string>{"--seed", "7", "--colour", "red"},
                    std::vector<std::string>{"--seed", "7", "extra"},
                    std::vector<std::string>{"--seed", "7", "--width", "300", "--png", "a.png"}));

TEST(LevelTool, PrintsTheTerrainAndStairsWithoutProgressLines) {
    const ProcessRun run = runTool({"--seed", "11", "--width", "40", "--height", "25"});
    ASSERT_EQ(run.status, 0) << run.standardError;
    const std::vector<std::string> lines = linesOf(run.standardOutput);
    // 25 rows of terrain, then one line each for rooms, start, end and chest.
    ASSERT_EQ(lines.size(), 29u);
    for (int y = 0; y < 25; ++y) {
        ASSERT_EQ(lines[y].size(), 40u);
        ASSERT_EQ(lines[y].find_first_not_of("#.oSE"), std::string::npos) << lines[y];
    }
    EXPECT_EQ(lines[25].rfind("rooms: ", 0), 0u);
    int startX = -1;
    int startY = -1;
    int endX = -1;
    int endY = -1;
    // The coordinates index into lines below, so the test stops here if they cannot be read.
    ASSERT_EQ(std::sscanf(lines[26].c_str(), "start: %d %d", &startX, &startY), 2);
    ASSERT_EQ(std::sscanf(lines[27].c_str(), "end: %d %d", &endX, &endY), 2);
    // Rows are printed from the top, so y picks the line and x the character.
    EXPECT_EQ(lines[startY][startX], 'S');
    EXPECT_EQ(lines[endY][endX], 'E');
    // The chest stands on open floor, off the stairs.
    int chestX = -1;
    int chestY = -1;
    ASSERT_EQ(std::sscanf(lines[28].c_str(), "chest: %d %d", &chestX, &chestY), 2);
    EXPECT_EQ(lines[chestY][chestX], '.');
    // Progress goes to standard error, which leaves standard output fit for reading by a program.
    EXPECT_EQ(run.standardOutput.find("Generation"), std::string::npos);
    EXPECT_NE(
        run.standardError.find("Starting Generation\nConnecting Rooms\nCheck if all connected\n"),
        std::string::npos)
        << run.standardError;
    // The same options in another order must give the same level, which also shows that a seed
    // repeats.
    EXPECT_EQ(runTool({"--height", "25", "--seed", "11", "--width", "40"}).standardOutput,
              run.standardOutput);
}

TEST(LevelTool, DrawsTheTileLayersIntoAPicture) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const fs::path picture =
        fs::temp_directory_path() / ("cavecrawl-level-" + std::to_string(::getpid()) + ".png");
    const ProcessRun run = runTool({"--seed", "7", "--png", picture.string()});
    ASSERT_EQ(run.status, 0) << run.standardError;
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(picture.string()));
    // Removed as soon as it is loaded, so a failing check further down leaves no file behind.
    fs::remove(picture);
    // With no size given the level is 30 by 30 cells of 32 pixels, and 30 * 32 = 960. That also
    // puts the start at index 31, after 30 rows and the rooms line.
    ASSERT_EQ(image.getSize(), sf::Vector2u(960, 960));
    int startX = -1;
    int startY = -1;
    ASSERT_EQ(
        std::sscanf(linesOf(run.standardOutput)[31].c_str(), "start: %d %d", &startX, &startY), 2);
    // The fixture sheet is one solid colour, drawn opaque on the floor.
    EXPECT_EQ(image.getPixel(startX * 32 + 16, startY * 32 + 16), sf::Color(10, 20, 30));
}

// The picture is put together in memory, with no graphics context, so it can
// be drawn on a machine without a screen.
TEST(LevelTool, DrawsItsPictureWithoutADisplay) {
    const fs::path picture = fs::temp_directory_path() /
                             ("cavecrawl-level-nodisplay-" + std::to_string(::getpid()) + ".png");
    // Running through env takes DISPLAY away from the tool alone; the test's own environment stays
    // as it was.
    const ProcessRun run = ProcessRun::run(
        "env", {"-u", "DISPLAY", CAVECRAWL_LEVEL_BINARY, "--seed", "7", "--png", picture.string()},
        fs::current_path());

    ASSERT_TRUE(run.exited) << run.standardError;
    EXPECT_EQ(run.status, 0) << run.standardError;
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(picture.string()));
    fs::remove(picture);
}

TEST(LevelTool, ReportsWhatKeepsItFromALevel) {
    // The arguments are well formed here, so the status is 1 and not the 2 of a usage error.
    const ProcessRun noSheet =
        runTool({"--seed", "7", "--png", "level.png", "--tiles", "missing.png"});
    EXPECT_EQ(noSheet.status, 1);
    EXPECT_NE(noSheet.standardError.find("missing.png"), std::string::npos)
        << noSheet.standardError;
    // The tool ran in this same folder, so a picture written before the failure would be found
    // here.
    EXPECT_FALSE(fs::exists("level.png"));

    // A level of one cell passes the argument check and fails later, while start and end are being
    // placed. Standard output must then be empty, with no half-printed level.
    const ProcessRun noRoom = runTool({"--seed", "7", "--width", "1", "--height", "1"});
    EXPECT_EQ(noRoom.status, 1);
    EXPECT_EQ(noRoom.standardOutput, "");
    EXPECT_NE(noRoom.standardError.find("No rooms on this map to place starting or end position!"),
              std::string::npos)
        << noRoom.standardError;
}

} // namespace
