#include "core/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <system_error>
#include <vector>

namespace {

std::string describe(const std::filesystem::path& path, const std::string& problem) {
    return path.string() + ": " + problem;
}

bool writeAll(int descriptor, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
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

} // namespace

std::string SafeFile::write(const std::filesystem::path& path, const std::string& contents) {
    std::error_code error;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return describe(folder, "cannot make the folder (" + error.message() + ")");
        }
    }
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) {
        return describe(path, std::string("cannot be written (") + std::strerror(errno) + ")");
    }
    const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || std::rename(name.data(), path.c_str()) != 0) {
        const int cause = !written ? writeError : errno;
        ::unlink(name.data());
        return describe(path, std::string("cannot be written (") + std::strerror(cause) + ")");
    }
    return "";
}

std::string SafeFile::setAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::rename(path, asideName(path), error);
    return error ? describe(path, "cannot be set aside (" + error.message() + ")") : "";
}

std::filesystem::path SafeFile::asideName(const std::filesystem::path& path) {
    return path.string() + ".bad";
}
