// The one place that touches the player's files: only regular files (and
// links to them) are read, written or set aside; whatever else stands at a
// path is named and left as it is, at once, without waiting on it.
#include "core/SafeFile.h"
#include "support/HostileFiles.h"
#include "support/ProcessRun.h"
#include "support/TestFolderName.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the file operations against real files in a scratch folder under the system's temporary
// directory. The fixture clears and makes that folder before a test and removes it afterwards;
// NotAFile builds on it by placing one hostile path there and sending it through look, read,
// write, openToAppend and setAside in turn. Other tests cover links, names for files set aside,
// permissions, leftovers, folders and path comparison. Refusals are compared by their exact text,
// so a change of wording fails here too. The umask and the working folder belong to the whole
// process, so tests that change them put them back.
class SafeFileFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name go into the path so that test programs running side
        // by side do not share a folder.
        folder = fs::temp_directory_path() /
                 ("cavecrawl-safe-" + std::to_string(::getpid()) + "-" + testFolderName());
        // A run that was killed never reached TearDown, and process ids come round again, so
        // whatever stands there goes first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static void writeFile(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // The names in the folder, but for the ones given.
    std::set<std::string> namesBeside(std::set<std::string> ignored) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (ignored.count(entry.path().filename().string()) == 0) {
                names.insert(entry.path().filename().string());
            }
        }
        return names;
    }

    // Follows links, so a link gives the mode of its target. The mask drops the file type bits and
    // keeps the permissions; if stat fails, the zeroed struct gives 0, which matches no expected
    // mode.
    static unsigned modeOf(const fs::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }

    fs::path folder;
};

// The base SetUp has to run first, since the hostile path is made inside its folder. A skip in
// SetUp keeps the test body from running, while TearDown still cleans up.
class NotAFile : public SafeFileFolder, public ::testing::WithParamInterface<HostileFile> {
protected:
    void SetUp() override {
        SafeFileFolder::SetUp();
        path = folder / "run.save";
        if (!GetParam().make(path)) {
            GTEST_SKIP() << "this machine cannot make " << GetParam().what;
        }
        // Taken once the path exists and before any operation touches it; the test compares it
        // with a second description at its end.
        before = HostileFile::describe(path);
    }

    fs::path path;
    std::string before;
};

TEST_P(NotAFile, IsNamedAndLeftAsItIsByEveryOperation) {
    // write and openToAppend return this whole sentence. look and read give only the bare kind,
    // and setAside has a shorter phrase of its own, so those are checked separately.
    const std::string refusal =
        path.string() + " is " + GetParam().what + ", not a file; it is left as it is";
    const SafeFile::Look look = SafeFile::look(path);
    EXPECT_EQ(look.kind, SafeFile::Look::Kind::Other);
    EXPECT_EQ(look.what, GetParam().what);

    const SafeFile::Contents contents = SafeFile::read(path);
    EXPECT_EQ(contents.result, SafeFile::Contents::Result::Refused);
    EXPECT_EQ(contents.why, GetParam().what);
    EXPECT_EQ(contents.text, "");

    EXPECT_EQ(SafeFile::write(path, "cavecrawl-save 1\n"), refusal);

    const SafeFile::Opened opened = SafeFile::openToAppend(path);
    // With -1 there is no open descriptor, so the test has nothing to close.
    EXPECT_EQ(opened.descriptor, -1);
    EXPECT_EQ(opened.problem, refusal);

    const SafeFile::Aside aside = SafeFile::setAside(path);
    EXPECT_EQ(aside.path, fs::path());
    EXPECT_EQ(aside.why, std::string("it is ") + GetParam().what + ", not a file");

    EXPECT_EQ(HostileFile::describe(path), before);
    // Nothing written beside it, nothing set aside.
    EXPECT_EQ(namesBeside({"run.save", "run.save.folder"}), std::set<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Files, NotAFile, ::testing::ValuesIn(HostileFile::all()),
                         [](const auto& info) { return std::string(info.param.name); });

// A device of the machine itself is only looked at and read: both refuse it
// before anything is read (/dev/zero would give zeros for ever).
TEST(SafeFileDevice, TheMachinesOwnDeviceIsRefusedWithoutReadingIt) {
    EXPECT_EQ(SafeFile::look("/dev/zero").what, "a device");
    const SafeFile::Contents contents = SafeFile::read("/dev/zero");
    EXPECT_EQ(contents.result, SafeFile::Contents::Result::Refused);
    EXPECT_EQ(contents.text, "");
}

// The link sits in one folder and its file in another, so that a write replacing the link itself,
// or a temporary file left beside the target, would show.
TEST_F(SafeFileFolder, ALinkToAFileIsReadAndWrittenThroughAndStays) {
    fs::create_directories(folder / "elsewhere");
    const fs::path file = folder / "elsewhere" / "kept.save";
    const fs::path link = folder / "run.save";
    writeFile(file, "older");
    // Not the 0644 that a new file gets under the common umask 022, so finding 0640 after the
    // write points to the mode having been carried over.
    fs::permissions(file, fs::perms(0640));
    fs::create_symlink(file, link);

    EXPECT_EQ(SafeFile::read(link).text, "older");
    EXPECT_EQ(SafeFile::look(link).file, file);
    EXPECT_EQ(SafeFile::write(link, "newer"), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ProcessRun::readFile(file), "newer");
    EXPECT_EQ(modeOf(file), 0640u) << "a file written anew keeps its permissions";
    // Counts the entries: 1 means kept.save alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "elsewhere"), fs::directory_iterator()),
              1)
        << "nothing is left beside the file";

    // Set aside, the link goes: the file it leads to stays as it was.
    const SafeFile::Aside aside = SafeFile::setAside(link);
    EXPECT_EQ(aside.path, folder / "run.save.bad");
    EXPECT_TRUE(fs::is_symlink(aside.path));
    // symlink_status looks at the link itself. A plain exists() would follow it, and would also
    // say false for a link that is still there but leads nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(ProcessRun::readFile(file), "newer");
}

TEST_F(SafeFileFolder, SetAsideCopiesNeverReplaceOneAnother) {
    const fs::path path = folder / "run.save";
    // A name taken by something else counts as taken too.
    fs::create_directories(folder / "run.save.0.0.9.1");
    // The order matters, since each name depends on those already taken. The first three go to
    // .bad, .bad.1 and .bad.2; then 0.0.9 is free, and the next copy skips .1, where the folder
    // stands, and gets .2.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"run.save.bad", "first"},     {"run.save.bad.1", "second"},
        {"run.save.bad.2", "third"},   {"run.save.0.0.9", "other version"},
        {"run.save.0.0.9.2", "again"},
    };
    for (const auto& [name, text] : expected) {
        writeFile(path, text);
        // rfind from position 0 is a test for a prefix: it picks the suffix "0.0.9" for the last
        // two entries and "bad" for the others.
        const bool otherVersion = name.rfind("run.save.0.0.9", 0) == 0;
        const SafeFile::Aside aside = SafeFile::setAside(path, otherVersion ? "0.0.9" : "bad");
        EXPECT_EQ(aside.path, folder / name) << aside.why;
        EXPECT_FALSE(fs::exists(path));
    }
    // Read only after all five were set aside, so that a later copy overwriting an earlier one is
    // caught.
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(ProcessRun::readFile(folder / name), text) << name;
    }
}

TEST_F(SafeFileFolder, AFileThatIsNotThereCannotBeSetAside) {
    const SafeFile::Aside aside = SafeFile::setAside(folder / "run.save");
    EXPECT_EQ(aside.path, fs::path());
    EXPECT_EQ(aside.why, "No such file or directory");
    EXPECT_FALSE(fs::exists(folder / "run.save.bad"));
}

TEST_F(SafeFileFolder, NewFilesFollowTheUmaskAndRewrittenOnesKeepTheirPermissions) {
    // umask returns the mask it replaces, kept here to be restored at the end. A new file asked
    // for with 0666 gets 0666 & ~027 = 0640, and 0644 under 022.
    const mode_t before = ::umask(027);
    EXPECT_EQ(SafeFile::write(folder / "settings.ini", "a"), "");
    EXPECT_EQ(modeOf(folder / "settings.ini"), 0640u);
    const SafeFile::Opened opened = SafeFile::openToAppend(folder / "records.tsv");
    ::close(opened.descriptor);
    EXPECT_EQ(modeOf(folder / "records.tsv"), 0640u);
    ::umask(022);
    EXPECT_EQ(SafeFile::write(folder / "other.ini", "a"), "");
    EXPECT_EQ(modeOf(folder / "other.ini"), 0644u);
    // Under the umask 022 now in force a new file would have 0644, so 0600 after the write can
    // only come from the file being replaced.
    fs::permissions(folder / "settings.ini", fs::perms(0600));
    EXPECT_EQ(SafeFile::write(folder / "settings.ini", "b"), "");
    EXPECT_EQ(modeOf(folder / "settings.ini"), 0600u);
    ::umask(before);
}

TEST_F(SafeFileFolder, OnlyLeftoversOfTheFilesOwnNameAreRemoved) {
    const fs::path path = folder / "run.save";
    writeFile(path, "kept");
    // A leftover is a dot, the file's name, a dot and exactly six letters or digits.
    const std::vector<std::string> leftovers = {".run.save.Ab3xYz", ".run.save.000000"};
    // Each misses that pattern in one way: five characters, seven, a hyphen among six, only four,
    // another file's name, no leading dot, only three.
    const std::vector<std::string> others = {
        ".run.save.Ab3xY",     ".run.save.Ab3xYz1", ".run.save.ab-3xy", ".run.save.lock",
        ".records.tsv.Ab3xYz", "run.save.Ab3xYz",   ".run.save.bad",
    };
    for (const std::string& name : leftovers) {
        writeFile(folder / name, "half");
    }
    for (const std::string& name : others) {
        writeFile(folder / name, "theirs");
    }
    // Of the right name, but no file: left too.
    fs::create_directories(folder / ".run.save.Folder");
    // "Folder" and "FIFO00" are six letters or digits as well, so only the kind of entry can spare
    // them.
    ASSERT_EQ(::mkfifo((folder / ".run.save.FIFO00").c_str(), 0644), 0);

    EXPECT_EQ(SafeFile::removeLeftovers(path), 2);
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    }
    for (const std::string& name : others) {
        EXPECT_EQ(ProcessRun::readFile(folder / name), "theirs") << name;
    }
    EXPECT_TRUE(fs::is_directory(folder / ".run.save.Folder"));
    EXPECT_TRUE(fs::is_fifo(folder / ".run.save.FIFO00"));
    EXPECT_EQ(ProcessRun::readFile(path), "kept");
}

TEST_F(SafeFileFolder, AFolderThatCannotBeMadeIsNamed) {
    // A regular file in place of a parent folder makes the creation fail with "not a directory",
    // even for root. The expected text takes its reason from the standard library.
    writeFile(folder / "blocked", "a file where the folder should be");
    EXPECT_EQ(SafeFile::makeFolder(folder / "blocked" / "cavecrawl"),
              (folder / "blocked" / "cavecrawl").string() + ": cannot make the folder (" +
                  std::make_error_code(std::errc::not_a_directory).message() + ")");
    EXPECT_EQ(SafeFile::makeFolder(folder / "made" / "deeper"), "");
    EXPECT_TRUE(fs::is_directory(folder / "made" / "deeper"));
}

TEST_F(SafeFileFolder, AnUnreadableFileSaysWhy) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads any file";
    }
    writeFile(folder / "run.save", "kept");
    // Only the file loses its permissions. Removing it needs write access to the folder, so
    // TearDown still works.
    fs::permissions(folder / "run.save", fs::perms::none);
    const SafeFile::Contents contents = SafeFile::read(folder / "run.save");
    EXPECT_EQ(contents.result, SafeFile::Contents::Result::Failed);
    EXPECT_EQ(contents.why, "Permission denied");
}

TEST_F(SafeFileFolder, ReadingStopsAtTheLimit) {
    writeFile(folder / "run.save", "cavecrawl-save 1\ngame 0.1.0\nrandom 1\n");
    // The limit counts bytes: 9 gives just "cavecrawl", and the text is cut without regard to
    // lines.
    EXPECT_EQ(SafeFile::read(folder / "run.save", 9).text, "cavecrawl");
    EXPECT_EQ(SafeFile::read(folder / "missing").result, SafeFile::Contents::Result::Missing);
}

TEST_F(SafeFileFolder, PathsAreComparedByWhatTheyName) {
    fs::create_directories(folder / "data");
    writeFile(folder / "data" / "records.tsv", "runs");
    fs::create_hard_link(folder / "data" / "records.tsv", folder / "hard.tsv");
    fs::create_symlink(folder / "data", folder / "linked");
    struct Pair {
        fs::path a;
        fs::path b;
        bool same;
    };
    // No run.save exists here, so those pairs must be settled from their folders, while hard.tsv
    // can only match by the file's identity. The ".." after the link is taken from the link's
    // target: linked/.. is the scratch folder, so linked/../data is data again.
    const std::vector<Pair> pairs = {
        {folder / "data" / "records.tsv", folder / "data" / "." / "records.tsv", true},
        {folder / "data" / "records.tsv", folder / "hard.tsv", true},
        {folder / "linked" / "records.tsv", folder / "data" / "records.tsv", true},
        {folder / "data" / "run.save", folder / "linked" / ".." / "data" / "run.save", true},
        {folder / "linked" / "run.save", folder / "data" / "run.save", true},
        {folder / "data" / "run.save", folder / "data" / "records.tsv", false},
        {folder / "data" / "run.save", folder / "run.save", false},
    };
    for (const Pair& pair : pairs) {
        EXPECT_EQ(SafeFile::isSameFile(pair.a, pair.b), pair.same) << pair.a << " " << pair.b;
    }
    // Relative paths are resolved against the working folder, which is moved into the scratch
    // folder for two checks. EXPECT does not leave the test on failure, so the restoring line is
    // still reached.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    EXPECT_TRUE(SafeFile::isSameFile("r.tsv", "./r.tsv"));
    EXPECT_TRUE(SafeFile::isSameFile("data/records.tsv", folder / "hard.tsv"));
    fs::current_path(before);
}

} // namespace
