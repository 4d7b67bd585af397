#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What a player (or a mistake) may put where the game expects one of its
// files: anything but a regular file. Each is made at a path in a test's own
// folder; a real device of the machine is only ever reached through a link,
// so that a fault in the game cannot rename or write it.
struct HostileFile {
    const char* name;
    // How the game names it: "PATH is WHAT, not a file".
    const char* what;
    // Makes it at the path; false where this machine cannot (a device node
    // needs the right to make one).
    std::function<bool(const std::filesystem::path&)> make;

    // The file system's own description, to tell that it is still there as it was.
    static std::string describe(const std::filesystem::path& path) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            return "nothing";
        }
        std::string kind = S_ISLNK(status.st_mode)    ? "link to "
                           : S_ISDIR(status.st_mode)  ? "folder"
                           : S_ISFIFO(status.st_mode) ? "fifo"
                           : S_ISSOCK(status.st_mode) ? "socket"
                           : S_ISCHR(status.st_mode)  ? "device"
                           : S_ISREG(status.st_mode)  ? "file"
                                                      : "other";
        if (S_ISLNK(status.st_mode)) {
            std::error_code error;
            kind += std::filesystem::read_symlink(path, error).string();
        }
        return kind;
    }

    static bool makeLink(const std::filesystem::path& path, const std::filesystem::path& to) {
        std::error_code error;
        std::filesystem::create_symlink(to, path, error);
        return !error;
    }

    static bool makeSocket(const std::filesystem::path& path) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socket < 0 || path.string().size() >= sizeof(address.sun_path)) {
            return false;
        }
        std::strcpy(address.sun_path, path.c_str());
        const bool bound =
            ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(socket);
        return bound;
    }

    static std::vector<HostileFile> all() {
        namespace fs = std::filesystem;
        return {
            {"Fifo", "a FIFO",
             [](const fs::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
            {"Folder", "a folder", [](const fs::path& path) { return fs::create_directory(path); }},
            {"Socket", "a socket", makeSocket},
            // The same device as /dev/null, but a node of the test's own.
            {"DeviceNode", "a device",
             [](const fs::path& path) {
                 return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
             }},
            {"LinkToADevice", "a link to a device",
             [](const fs::path& path) { return makeLink(path, "/dev/zero"); }},
            {"LinkToAFolder", "a link to a folder",
             [](const fs::path& path) {
                 return fs::create_directory(path.string() + ".folder") &&
                        makeLink(path, path.filename().string() + ".folder");
             }},
            {"LinkToNothing", "a link to nothing",
             [](const fs::path& path) { return makeLink(path, "nowhere"); }},
            {"LinkInACircle", "a link that cannot be followed (Too many levels of symbolic links)",
             [](const fs::path& path) { return makeLink(path, path.filename()); }},
        };
    }
};
