/*
 * Checks how DataFolder picks the folder the game reads its data from, and which places it looks
 * in. Each test starts in an empty "start" folder under a scratch root, lays out candidates around
 * it, and judges the choice by the working directory after enter. The later tests build the
 * candidate list through forThisProgram, which depends on an environment variable that TearDown
 * clears again.
 */
#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder with a few candidate data folders; the working directory
// is put back afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        // The process id keeps test programs running side by side out of each other's folders.
        root = fs::temp_directory_path() / ("cavecrawl-datafolder-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "start");
        // The folder has to exist by now, as current_path throws when it cannot enter one.
        fs::current_path(root / "start");
    }

    void TearDown() override {
        // Leaves the scratch folder before it is deleted, so that the process is not left in a
        // directory that is gone.
        fs::current_path(previous);
        fs::remove_all(root);
        ::unsetenv("CAVECRAWL_DATA_DIR");
    }

    // Writes four plain bytes, not a usable font: the search goes by the file's place, not its
    // content.
    fs::path withFont(const std::string& name) {
        const fs::path folder = root / name;
        fs::create_directories(folder / "font");
        std::ofstream(folder / "font" / "arial.ttf") << "font";
        return folder;
    }

    fs::path previous;
    fs::path root;
};

// Covers both ways to be passed over, a folder without a font and one that does not exist. The
// second font folder shows that order decides between two good ones.
TEST_F(DataFolderTest, EntersTheFirstCandidateThatHoldsTheFont) {
    const fs::path empty = root / "empty";
    fs::create_directories(empty);
    const fs::path first = withFont("first");
    const fs::path second = withFont("second");

    EXPECT_TRUE(DataFolder({empty, root / "missing", first, second}).enter());
    EXPECT_EQ(fs::current_path(), first);
}

TEST_F(DataFolderTest, StaysInAWorkingDirectoryThatHoldsTheFont) {
    const fs::path start = withFont("start");
    const fs::path other = withFont("other");

    EXPECT_TRUE(DataFolder({start, other}).enter());
    EXPECT_EQ(fs::current_path(), start);
}

TEST_F(DataFolderTest, ADamagedFontInPlaceStillMarksTheFolder) {
    // A directory where the font should be: the player's folder is used and
    // its damage reported, rather than quietly running on other data.
    fs::create_directories(root / "start" / "font" / "arial.ttf");
    // An intact alternative, so that passing over the damaged folder would show in the working
    // directory.
    const fs::path other = withFont("other");

    EXPECT_TRUE(DataFolder({root / "start", other}).enter());
    EXPECT_EQ(fs::current_path(), root / "start");
}

// The folder "start" exists without a font, while "a" and "b" are never created; all three are
// still named, in search order.
TEST_F(DataFolderTest, NothingFoundLeavesTheWorkingDirectoryAndNamesEveryPlace) {
    const DataFolder folder({root / "start", root / "a", root / "b"});

    EXPECT_FALSE(folder.enter());
    EXPECT_EQ(fs::current_path(), root / "start");
    EXPECT_EQ(folder.describeCandidates(), (root / "start").string() + ", " +
                                               (root / "a").string() + ", " +
                                               (root / "b").string());
}

// With the variable set, the list has two entries instead of the default three. The start folder
// holds no font, so enter moves on to the chosen one.
TEST_F(DataFolderTest, TheEnvironmentNamesTheOnlyPlaceBesideTheWorkingDirectory) {
    const fs::path chosen = withFont("chosen");
    ::setenv("CAVECRAWL_DATA_DIR", chosen.c_str(), 1);

    const DataFolder folder = DataFolder::forThisProgram();
    ASSERT_EQ(folder.getCandidates().size(), 2u);
    EXPECT_EQ(folder.getCandidates()[0], root / "start");
    EXPECT_EQ(folder.getCandidates()[1], chosen);
    EXPECT_TRUE(folder.enter());
    EXPECT_EQ(fs::current_path(), chosen);
}

TEST_F(DataFolderTest, AFolderNamedTwiceIsSearchedAndNamedOnce) {
    // The player starts the game in the folder the environment names, once
    // by the same path and once by a link to it.
    fs::create_directory_symlink(root / "start", root / "link");
    for (const fs::path& chosen : {root / "start", root / "link"}) {
        ::setenv("CAVECRAWL_DATA_DIR", chosen.c_str(), 1);
        const DataFolder folder = DataFolder::forThisProgram();
        EXPECT_EQ(folder.getCandidates(), std::vector<fs::path>{root / "start"}) << chosen;
        EXPECT_EQ(folder.describeCandidates(), (root / "start").string()) << chosen;
    }
}

TEST_F(DataFolderTest, ByDefaultLooksBesideTheExecutableAndInTheBuildTree) {
    ::unsetenv("CAVECRAWL_DATA_DIR");
    const DataFolder folder = DataFolder::forThisProgram();
    // On Linux this link points at the running program, here the test itself, so the expected
    // folder is worked out from the test's own place.
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // Folding ".." works on the text alone, so the folder need not exist:
    // /x/bin/../share/cavecrawl becomes /x/share/cavecrawl.
    const fs::path installed = (executableFolder / ".." / "share" / "cavecrawl").lexically_normal();
    const fs::path sourceAssets = fs::path(CAVECRAWL_SOURCE_DIR) / "assets";

    // An ASSERT, since the indexing below would read past the end of a shorter list.
    ASSERT_EQ(folder.getCandidates().size(), 3u);
    EXPECT_EQ(folder.getCandidates()[0], root / "start");
    EXPECT_EQ(folder.getCandidates()[1], installed);
    EXPECT_EQ(fs::path(folder.getCandidates()[2]).lexically_normal(),
              sourceAssets.lexically_normal());
}

} // namespace
