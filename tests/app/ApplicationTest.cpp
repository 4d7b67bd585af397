#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Application, MissingFontEndsTheProgramWithStatusOne) {
    const fs::path folder =
        fs::temp_directory_path() / ("cavecrawl-nofont-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const ProcessRun game = ProcessRun::runGame(folder);

    ASSERT_TRUE(game.exited);
    EXPECT_EQ(game.status, 1);
    EXPECT_NE(game.standardError.find("Could not load font!\n"), std::string::npos)
        << game.standardError;
    EXPECT_EQ(game.standardOutput, "");
    fs::remove_all(folder);
}

} // namespace
