#pragma once

#include <filesystem>
#include <string>

// Files the player keeps are never left half written: a new content goes to
// a temporary file in the same folder, is flushed to the disk and then takes
// the old file's place in one rename, so a crash leaves the old file or the
// new one, whole.
class SafeFile {
public:
    // Writes the contents, making the folder when it is missing. Empty when
    // it worked, else what went wrong, naming the file.
    static std::string write(const std::filesystem::path& path, const std::string& contents);
    // Keeps a damaged file as NAME.bad (replacing an older one), so that the
    // game can go on without it and nothing the player had is lost. Empty
    // when it worked, else what went wrong.
    static std::string setAside(const std::filesystem::path& path);
    static std::filesystem::path asideName(const std::filesystem::path& path);
};
