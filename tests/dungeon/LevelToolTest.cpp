// The level preview tool, run as developers run it.
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The tool is built next to the game, in the build folder that also holds
// the test assets.
const fs::path tool = fs::path(CAVECRAWL_TEST_ASSETS).parent_path() / "cavecrawl-level";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

std::string readFile(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the tool in the current folder (the test assets) with the arguments,
// each quoted.
ToolRun runTool(const std::vector<std::string>& arguments) {
    const fs::path folder =
        fs::temp_directory_path() / ("cavecrawl-level-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string command = "'" + tool.string() + "'";
    for (const std::string& argument : arguments) {
        command += " '" + argument + "'";
    }
    command += " >'" + (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder / "out"),
                readFile(folder / "err")};
    fs::remove_all(folder);
    return run;
}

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
    const ToolRun run = runTool(GetParam());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: cavecrawl-level --seed N"), std::string::npos) << run.err;
}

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
    const ToolRun run = runTool({"--seed", "11", "--width", "40", "--height", "25"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 28u);
    for (int y = 0; y < 25; ++y) {
        ASSERT_EQ(lines[y].size(), 40u);
        ASSERT_EQ(lines[y].find_first_not_of("#.oSE"), std::string::npos) << lines[y];
    }
    EXPECT_EQ(lines[25].rfind("rooms: ", 0), 0u);
    int startX = -1;
    int startY = -1;
    int endX = -1;
    int endY = -1;
    ASSERT_EQ(std::sscanf(lines[26].c_str(), "start: %d %d", &startX, &startY), 2);
    ASSERT_EQ(std::sscanf(lines[27].c_str(), "end: %d %d", &endX, &endY), 2);
    EXPECT_EQ(lines[startY][startX], 'S');
    EXPECT_EQ(lines[endY][endX], 'E');
    EXPECT_EQ(run.out.find("Generation"), std::string::npos);
    EXPECT_NE(run.err.find("Starting Generation\nConnecting Rooms\nCheck if all connected\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(runTool({"--height", "25", "--seed", "11", "--width", "40"}).out, run.out);
}

TEST(LevelTool, DrawsTheTileLayersIntoAPicture) {
    const fs::path picture =
        fs::temp_directory_path() / ("cavecrawl-level-" + std::to_string(::getpid()) + ".png");
    const ToolRun run = runTool({"--seed", "7", "--png", picture.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(picture.string()));
    fs::remove(picture);
    ASSERT_EQ(image.getSize(), sf::Vector2u(960, 960));
    int startX = -1;
    int startY = -1;
    ASSERT_EQ(std::sscanf(linesOf(run.out)[31].c_str(), "start: %d %d", &startX, &startY), 2);
    // The fixture sheet is one solid colour, drawn opaque on the floor.
    EXPECT_EQ(image.getPixel(startX * 32 + 16, startY * 32 + 16), sf::Color(10, 20, 30));
}

TEST(LevelTool, ReportsWhatKeepsItFromALevel) {
    const ToolRun noSheet =
        runTool({"--seed", "7", "--png", "level.png", "--tiles", "missing.png"});
    EXPECT_EQ(noSheet.status, 1);
    EXPECT_NE(noSheet.err.find("missing.png"), std::string::npos) << noSheet.err;
    EXPECT_FALSE(fs::exists("level.png"));

    const ToolRun noRoom = runTool({"--seed", "7", "--width", "1", "--height", "1"});
    EXPECT_EQ(noRoom.status, 1);
    EXPECT_EQ(noRoom.out, "");
    EXPECT_NE(noRoom.err.find("No rooms on this map to place starting or end position!"),
              std::string::npos)
        << noRoom.err;
}

} // namespace
