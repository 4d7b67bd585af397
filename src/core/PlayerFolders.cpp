/*
 * Builds each folder path from an XDG variable, or from HOME when that variable is unset, empty or
 * relative. Only the path is worked out; no folder is made here.
 */
#include "core/PlayerFolders.h"

#include <cstdlib>

namespace {

// A relative or empty value is not a folder the player meant.
std::optional<std::filesystem::path> absoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    const std::filesystem::path path(value);
    return path.is_absolute() ? std::optional<std::filesystem::path>(path) : std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> PlayerFolders::configFolder() {
    return folder("XDG_CONFIG_HOME", ".config");
}

std::optional<std::filesystem::path> PlayerFolders::dataFolder() {
    return folder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> PlayerFolders::folder(const char* variable,
                                                           const char* underHome) {
    // With XDG_DATA_HOME set to /data the result is /data/cavecrawl; with only HOME=/home/me it is
    // /home/me/.local/share/cavecrawl.
    if (const auto base = absoluteFrom(variable)) {
        return *base / "cavecrawl";
    }
    if (const auto home = absoluteFrom("HOME")) {
        return *home / underHome / "cavecrawl";
    }
    return std::nullopt;
}
