/*
 * Writes a recording to a partial file and gives it its real name only at the end. The constructor
 * resolves the path, refuses names taken by something other than a file, moves an earlier partial
 * file away and creates a new one; the caller then writes through stream() and finishes with
 * commit(). The steps of the constructor must keep this order, because each one checks or frees
 * the name that the next one uses. Set-up trouble is thrown, while commit() answers with a bool.
 */
#include "core/RecordingFile.h"

#include "core/InvalidArgumentException.h"
#include "core/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Asks the system to put the file's data on the disk; false when it cannot.
bool syncToDisk(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open from waiting for a writer should a FIFO stand at this name.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    // The close comes first in the condition, so it runs even when fsync failed and the descriptor
    // is not leaked.
    return ::close(descriptor) == 0 && synced;
}

// The file a recording at path replaces: where a link there leads.
std::filesystem::path fileAt(const std::filesystem::path& path) {
    const SafeFile::Look there = SafeFile::look(path);
    return there.kind == SafeFile::Look::Kind::File ? there.file : path;
}

std::string cannotWrite(const std::filesystem::path& path) {
    return path.string() + ": cannot write the recording";
}

} // namespace

std::filesystem::path RecordingFile::partialPathFor(const std::filesystem::path& path) {
    // Built on the resolved file, so partial and target share a folder and commit() can rename
    // within it.
    std::filesystem::path partial = fileAt(path);
    partial += partialSuffix;
    return partial;
}

std::string RecordingFile::findRefusal(const std::filesystem::path& path) {
    const SafeFile::Look there = SafeFile::look(path);
    if (there.kind == SafeFile::Look::Kind::Other) {
        return cannotWrite(path) + ": it is " + there.what;
    }
    const std::filesystem::path partial = partialPathFor(path);
    const SafeFile::Look partialThere = SafeFile::look(partial);
    if (partialThere.kind == SafeFile::Look::Kind::Other) {
        return cannotWrite(path) + ": " + partial.string() + " is " + partialThere.what;
    }
    return "";
}

RecordingFile::RecordingFile(std::filesystem::path path, std::ostream& report)
    : path(std::move(path)), target(fileAt(this->path)), partialPath(partialPathFor(this->path)),
      committed(false), kept(false) {
    // Reads the member, since the parameter of the same name has been moved from.
    if (const std::string refusal = findRefusal(this->path); !refusal.empty()) {
        throw InvalidArgumentException(refusal);
    }
    setAsideEarlierPartial(report);
    // Made here and now, so that what is opened below is the new, empty file.
    errno = 0;
    // O_EXCL makes the creation fail, even on a dangling link, if something took the name after
    // the checks above.
    const int made =
        ::open(partialPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (made >= 0) {
        ::close(made);
        file.open(partialPath, std::ios::binary | std::ios::trunc);
    }
    if (made < 0 || !file) {
        throw InvalidArgumentException(cannotWrite(this->path) + describeOpenFailure(errno));
    }
}

RecordingFile::~RecordingFile() = default;

std::ostream& RecordingFile::stream() {
    return file;
}

const std::filesystem::path& RecordingFile::getPartialPath() const {
    return partialPath;
}

bool RecordingFile::commit() {
    if (committed) {
        return kept;
    }
    // Set before the work: the stream is closed after one try, so a failed commit is not repeated.
    committed = true;
    file.close();
    // The stream's fail bit also remembers earlier write errors. Data is synced before the rename,
    // or a power cut could leave the final name on an incomplete file.
    if (file.fail() || !syncToDisk(partialPath) ||
        SafeFile::look(target).kind == SafeFile::Look::Kind::Other) {
        return kept;
    }
    std::error_code error;
    std::filesystem::rename(partialPath, target, error);
    kept = !error;
    return kept;
}

void RecordingFile::setAsideEarlierPartial(std::ostream& report) const {
    if (SafeFile::look(partialPath).kind != SafeFile::Look::Kind::File) {
        return;
    }
    const std::string earlier =
        partialPath.string() + ": the recording of an earlier run that did not finish";
    const SafeFile::Aside aside = SafeFile::setAside(partialPath, setAsideTag);
    if (aside.path.empty()) {
        throw InvalidArgumentException(earlier + " cannot be set aside (" + aside.why + ")");
    }
    report << earlier << "; set aside as " << aside.path.string() << std::endl;
}

std::string RecordingFile::describeOpenFailure(int systemError) const {
    // A bare name such as run.txt has no parent, so the current folder is checked.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        return ": the folder " + folder.string() + " does not exist";
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return ": " + folder.string() + " is not a folder";
    }
    return systemError != 0 ? " (" + std::string(std::strerror(systemError)) + ")" : "";
}
