#include "core/RecordingFile.h"

#include "core/InvalidArgumentException.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Asks the system to put the file's data on the disk; false when it cannot.
bool syncToDisk(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

} // namespace

std::filesystem::path RecordingFile::partialPathFor(const std::filesystem::path& path) {
    std::filesystem::path partial = path;
    partial += partialSuffix;
    return partial;
}

RecordingFile::RecordingFile(std::filesystem::path path, std::ostream& report)
    : path(std::move(path)), partialPath(partialPathFor(this->path)), committed(false),
      kept(false) {
    std::error_code error;
    if (std::filesystem::is_directory(this->path, error)) {
        throw InvalidArgumentException(this->path.string() +
                                       ": cannot write the recording: it is a folder");
    }
    setAsideEarlierPartial(report);
    errno = 0;
    file.open(partialPath, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw InvalidArgumentException(this->path.string() + ": cannot write the recording" +
                                       describeOpenFailure(errno));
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
    committed = true;
    file.close();
    if (file.fail() || !syncToDisk(partialPath)) {
        return kept;
    }
    std::error_code error;
    std::filesystem::rename(partialPath, path, error);
    kept = !error;
    return kept;
}

void RecordingFile::setAsideEarlierPartial(std::ostream& report) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(partialPath, error)) {
        return;
    }
    std::filesystem::path setAside = partialPath;
    setAside += setAsideSuffix;
    std::filesystem::rename(partialPath, setAside, error);
    if (!error) {
        report << partialPath.string()
               << ": the recording of an earlier run that did not finish; set aside as "
               << setAside.string() << std::endl;
    }
}

std::string RecordingFile::describeOpenFailure(int systemError) const {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        return ": the folder " + folder.string() + " does not exist";
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return ": " + folder.string() + " is not a folder";
    }
    if (std::filesystem::is_directory(partialPath, error)) {
        return ": " + partialPath.string() + " is a folder";
    }
    return systemError != 0 ? " (" + std::string(std::strerror(systemError)) + ")" : "";
}
