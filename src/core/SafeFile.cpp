/*
 * Reads, appends to, replaces and sets aside regular files, and refuses folders, FIFOs, devices
 * and the like. look sorts out what a path stands for, and read, openToAppend, write and setAside
 * ask it before they act. write fills a temporary file beside the target and renames it into
 * place, so the old contents stand until the new ones are complete; removeLeftovers deletes such
 * temporary files when an interrupted write left them behind. System errors come back as text or
 * as a result for the caller to look at.
 */
#include "core/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Beyond any name a player would choose; a folder holding that many copies
// has more wrong with it than one more copy would mend.
const int mostAsideCopies = 10000;
// The letters mkstemp puts in place of XXXXXX.
const std::size_t temporaryLetters = 6;

std::string describe(const fs::path& path, const std::string& problem) {
    return path.string() + ": " + problem;
}

std::string systemError(int error) {
    return std::strerror(error);
}

// What a mode other than a regular file's stands for.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "something other than a file";
}

SafeFile::Look other(const std::string& what) {
    SafeFile::Look look;
    look.kind = SafeFile::Look::Kind::Other;
    look.what = what;
    return look;
}

// stat follows the link to its end, where look's lstat saw the link itself. The Look carries the
// resolved path, so that write replaces the target and leaves the link standing.
SafeFile::Look lookThroughLink(const fs::path& path) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return other(errno == ENOENT || errno == ENOTDIR
                         ? "a link to nothing"
                         : "a link that cannot be followed (" + systemError(errno) + ")");
    }
    if (!S_ISREG(target.st_mode)) {
        return other("a link to " + kindOf(target.st_mode));
    }
    std::error_code error;
    const fs::path file = fs::canonical(path, error);
    if (error) {
        return other("a link that cannot be followed (" + error.message() + ")");
    }
    SafeFile::Look look;
    look.kind = SafeFile::Look::Kind::File;
    look.file = file;
    // Drops the file type and keeps the permission, set-ID and sticky bits: 0100644 becomes 0644.
    look.mode = target.st_mode & 07777;
    return look;
}

bool writeAll(int descriptor, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        // write may take fewer bytes than offered, so each pass goes on where the last one
        // stopped: if 4 of 10 bytes were taken, the next call offers 6 from offset 4. An
        // interrupted call is repeated, and a count of 0 is a failure, or the loop might not end.
        const ssize_t count =
            ::write(descriptor, contents.data() + written, contents.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The umask, read without changing it: umask() both sets and tells, and
// another thread may make a file in between.
mode_t readCreationMask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            // The mask is printed in octal, hence base 8: "0022" gives 18, which is 022.
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        }
    }
    // Reached when no "Umask:" line was found. The mask can then be learnt only by setting one,
    // and the next call puts the old one back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// What open(..., 0666) would give a new file.
mode_t newFileMode() {
    // With a mask of 022 this gives 0644.
    return 0666 & ~readCreationMask();
}

// Moves path to aside unless something is there already; EEXIST then.
int moveWithoutReplacing(const fs::path& path, const fs::path& aside) {
    // The flag makes the check and the move one step, so a file that appears at the new name
    // meanwhile is not overwritten.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // These two mean that the kernel or the file system lacks the flag. Other errors, EEXIST among
    // them, go to the caller, and setAside relies on that.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without that rename: a hard link is made only where no
    // name is, and the old name goes once it is made.
    if (::link(path.c_str(), aside.c_str()) != 0) {
        return errno;
    }
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

// Accepts the prefix followed by exactly six letters or digits: for ".run.save." the name
// ".run.save.a1B2c3" matches and ".run.save.backup1", with seven, does not.
bool isLeftoverName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + temporaryLetters || name.compare(0, prefix.size(), prefix)) {
        return false;
    }
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

} // namespace

SafeFile::Look SafeFile::look(const fs::path& path) {
    struct stat status {};
    // lstat shows a link itself, not its target. Whatever makes it fail, the result is the default
    // Look, and the caller's own open or rename then meets the error.
    if (path.empty() || ::lstat(path.c_str(), &status) != 0) {
        return Look();
    }
    if (S_ISLNK(status.st_mode)) {
        return lookThroughLink(path);
    }
    if (!S_ISREG(status.st_mode)) {
        return other(kindOf(status.st_mode));
    }
    Look look;
    look.kind = Look::Kind::File;
    look.file = path;
    look.mode = status.st_mode & 07777;
    return look;
}

std::string SafeFile::describeRefusal(const fs::path& path, const std::string& what) {
    return path.string() + " is " + what + ", not a file; it is left as it is";
}

SafeFile::Contents SafeFile::read(const fs::path& path, std::size_t limit) {
    Contents contents;
    const Look there = look(path);
    if (there.kind == Look::Kind::Other) {
        contents.result = Contents::Result::Refused;
        contents.why = there.what;
        return contents;
    }
    // Without waiting, should a FIFO take the file's place after the look.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        contents.result = missing ? Contents::Result::Missing : Contents::Result::Failed;
        contents.why = missing ? "" : systemError(errno);
        return contents;
    }
    struct stat status {};
    // Checks what was really opened, since look judged a name that may stand for something else by
    // now. If fstat itself fails, the zeroed status reads as "something other than a file".
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        contents.result = Contents::Result::Refused;
        contents.why = kindOf(status.st_mode);
        ::close(descriptor);
        return contents;
    }
    std::vector<char> buffer(64 * 1024);
    contents.result = Contents::Result::Read;
    // A file longer than the limit still gives Read, with its first bytes up to the limit. With a
    // limit of 100000 the first pass asks for 65536 bytes and, if it gets them all, the next for
    // 34464.
    while (contents.text.size() < limit) {
        const std::size_t wanted = std::min(buffer.size(), limit - contents.text.size());
        const ssize_t count = ::read(descriptor, buffer.data(), wanted);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // What was read before the error stays in text, so a caller has to look at the result
            // first.
            contents.result = Contents::Result::Failed;
            contents.why = systemError(errno);
            break;
        }
        if (count == 0) {
            break;
        }
        contents.text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return contents;
}

SafeFile::Opened SafeFile::openToAppend(const fs::path& path) {
    Opened opened;
    const Look there = look(path);
    if (there.kind == Look::Kind::Other) {
        opened.problem = describeRefusal(path, there.what);
        return opened;
    }
    // O_APPEND puts each write at the end of the file as it is then, and O_RDWR lets the same
    // descriptor read it. The kernel takes the umask's bits off 0666 when it makes the file.
    opened.descriptor =
        ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (opened.descriptor < 0) {
        opened.problem = describe(path, "cannot be written (" + systemError(errno) + ")");
        return opened;
    }
    struct stat status {};
    if (::fstat(opened.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        opened.problem = describeRefusal(path, kindOf(status.st_mode));
        ::close(opened.descriptor);
        // The number is closed and may soon belong to another file, so the caller must not get it.
        opened.descriptor = -1;
    }
    return opened;
}

std::string SafeFile::write(const fs::path& path, const std::string& contents) {
    // The folder of the path as given. A link's target needs none made, as look has found a file
    // there.
    if (const std::string problem = makeFolder(path.parent_path()); !problem.empty()) {
        return problem;
    }
    const Look there = look(path);
    if (there.kind == Look::Kind::Other) {
        return describeRefusal(path, there.what);
    }
    const bool replacing = there.kind == Look::Kind::File;
    const fs::path file = replacing ? there.file : path;
    const fs::path folder = file.parent_path();
    // In the target's own folder, because rename cannot cross file systems. For "saves/run.save"
    // the pattern is "saves/.run.save.XXXXXX", and removeLeftovers looks for names of this form,
    // so the two have to change together.
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    // mkstemp puts the chosen letters into this buffer, so it has to be writable and end in a null
    // byte. Afterwards it holds the temporary file's real name.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        return describe(path, "cannot be written (" + systemError(errno) + ")");
    }
    // mkstemp makes the file for its owner alone. A file system without
    // permissions refuses, which leaves the file as usable as it can be there.
    ::fchmod(descriptor, replacing ? static_cast<mode_t>(there.mode) : newFileMode());
    // Synced before the rename; otherwise a power cut could leave the target's name on contents
    // that never reached the disk.
    const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    // Noted at once, since close and look may change errno.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    // What took the file's place meanwhile is not replaced either.
    const Look before = look(file);
    if (before.kind == Look::Kind::Other) {
        ::unlink(name.data());
        return describeRefusal(file, before.what);
    }
    // The rename swaps the contents in one step and comes last. If anything fails up to here, the
    // old file is still in place and only the temporary one is removed.
    if (!written || !closed || std::rename(name.data(), file.c_str()) != 0) {
        const int cause = !written ? writeError : errno;
        ::unlink(name.data());
        return describe(path, "cannot be written (" + systemError(cause) + ")");
    }
    return "";
}

SafeFile::Aside SafeFile::setAside(const fs::path& path, const std::string& tag) {
    Aside aside;
    const Look there = look(path);
    if (there.kind == Look::Kind::Other) {
        aside.why = "it is " + there.what + ", not a file";
        return aside;
    }
    for (int copy = 0; copy < mostAsideCopies; ++copy) {
        fs::path name = path;
        // With the tag "old", run.save is tried as run.save.old, then run.save.old.1, then
        // run.save.old.2. The path itself is renamed, so a link moves and its target stays.
        name += "." + tag + (copy == 0 ? "" : "." + std::to_string(copy));
        const int error = moveWithoutReplacing(path, name);
        if (error == 0) {
            aside.path = name;
            return aside;
        }
        // Only a name already taken is worth another try. A missing file, for one, ends the search
        // at the first name.
        if (error != EEXIST) {
            aside.why = systemError(error);
            return aside;
        }
    }
    aside.why = std::to_string(mostAsideCopies) + " copies are there already";
    return aside;
}

int SafeFile::removeLeftovers(const fs::path& path) {
    const Look there = look(path);
    // write puts its temporary file beside a link's target, so the search has to go there too.
    const fs::path file = there.kind == Look::Kind::File ? there.file : path;
    const std::string prefix = "." + file.filename().string() + ".";
    std::error_code error;
    // A bare file name has an empty parent path, which means the current folder. If the folder
    // cannot be opened, the loop does not start and the count is 0.
    fs::directory_iterator entries(file.parent_path().empty() ? "." : file.parent_path(), error);
    int removed = 0;
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path entry = entries->path();
        struct stat status {};
        // lstat keeps links and folders with a matching name from being removed. The temporary
        // file of a write still under way matches as well, so the two must not run at the same
        // time on one path.
        if (isLeftoverName(entry.filename().string(), prefix) &&
            ::lstat(entry.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::unlink(entry.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

bool SafeFile::isSameFile(const fs::path& a, const fs::path& b) {
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0) {
        // Device and inode together identify a file, so two hard links to it, or a link and its
        // target, count as the same.
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    std::error_code error;
    // At least one path could not be looked up, perhaps because its file is not made yet, so the
    // places are compared: links are resolved in the part that exists, and the rest is tidied as
    // text.
    const fs::path placeOfA = fs::weakly_canonical(fs::absolute(a, error), error);
    if (error) {
        // Without a resolved place the text alone decides: "a/../b" equals "b".
        return a.lexically_normal() == b.lexically_normal();
    }
    const fs::path placeOfB = fs::weakly_canonical(fs::absolute(b, error), error);
    return error ? a.lexically_normal() == b.lexically_normal() : placeOfA == placeOfB;
}

std::string SafeFile::makeFolder(const fs::path& folder) {
    // The parent path of a bare name such as "run.save" is empty, and there is nothing to make.
    if (folder.empty()) {
        return "";
    }
    std::error_code error;
    // Makes missing parents too, and a folder that is already there is no error.
    fs::create_directories(folder, error);
    return error ? describe(folder, "cannot make the folder (" + error.message() + ")") : "";
}
