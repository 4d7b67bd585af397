#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct MissingPicture {
    const char* name;
    std::vector<const char*> present;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const MissingPicture& missing) {
    return out << missing.name;
}

class MainMenuStartup : public ::testing::TestWithParam<MissingPicture> {};

// The game started in a folder with its font, texts and shader but without
// (all of) the main menu's pictures.
TEST_P(MainMenuStartup, MissingPictureEndsTheProgramWithStatusOne) {
    const fs::path assets = CAVECRAWL_TEST_ASSETS;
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

    const std::string command =
        "cd '" + folder.string() + "' && '" CAVECRAWL_GAME_BINARY "' >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string errors = readFile(folder / "stderr.txt");
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
    EXPECT_EQ(readFile(folder / "stdout.txt"), "");
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Pictures, MainMenuStartup,
                         ::testing::Values(
                             MissingPicture{
                                 "NoPictures", {}, "Could not load Texture: texture/menu.png\n"},
                             MissingPicture{"NoCursorPicture",
                                            {"menu.png"},
                                            "Could not load Texture: texture/menu-selected.png\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
