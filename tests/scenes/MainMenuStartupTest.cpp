/*
 * Runs the game as a separate process in a temporary folder that lacks main menu pictures, and
 * checks its exit status and what it wrote to both output streams.
 */
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct MissingPicture {
    const char* name;
    // Pictures copied into the folder. The message names the first one still lacking: with
    // main-menu.png present the complaint moves on to menu-selected.png.
    std::vector<const char*> present;
    const char* message;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the struct
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const MissingPicture& missing) {
    return out << missing.name;
}

class MainMenuStartup : public ::testing::TestWithParam<MissingPicture> {};

// The game started in a folder with its font, texts and shader but without
// (all of) the main menu's pictures.
TEST_P(MainMenuStartup, MissingPictureEndsTheProgramWithStatusOne) {
    const fs::path assets = CAVECRAWL_TEST_ASSETS;
    // The case name and the process id in the folder's name keep cases that run at the same time,
    // in different processes, out of each other's files.
    const fs::path folder =
        fs::temp_directory_path() /
        ("cavecrawl-nomenu-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
    fs::create_directories(folder / "texture");
    for (const char* kept : {"font", "data", "shader"}) {
        fs::copy(assets / kept, folder / kept, fs::copy_options::recursive);
    }
    for (const char* picture : GetParam().present) {
        fs::copy_file(assets / "texture" / picture, folder / "texture" / picture);
    }

    const ProcessRun game = ProcessRun::runGame(folder);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 1);
    EXPECT_NE(game.standardError.find(GetParam().message), std::string::npos) << game.standardError;
    EXPECT_EQ(game.standardOutput, "");
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MainMenuStartup,
    ::testing::Values(
        MissingPicture{"NoPictures", {}, "Could not load Texture: texture/main-menu.png\n"},
        MissingPicture{"NoCursorPicture",
                       {"main-menu.png"},
                       "Could not load Texture: texture/menu-selected.png\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
