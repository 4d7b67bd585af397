/*
 * Runs the built game in an empty temporary folder and checks that the missing font ends it with
 * status 1, a message on standard error and nothing on standard output.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Application, MissingFontEndsTheProgramWithStatusOne) {
    const fs::path folder =
        fs::temp_directory_path() / ("cavecrawl-nofont-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The redirections are opened after the cd, so both files land in the temporary folder, and a
    // failed cd keeps the game from starting.
    const std::string command = "cd '" + folder.string() + "' && '" CAVECRAWL_GAME_BINARY
                                "' >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string errors = readFile(folder / "stderr.txt");
    EXPECT_NE(errors.find("Could not load font!\n"), std::string::npos) << errors;
    EXPECT_EQ(readFile(folder / "stdout.txt"), "");
    fs::remove_all(folder);
}

} // namespace
