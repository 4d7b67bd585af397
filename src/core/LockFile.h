#pragma once

#include <filesystem>
#include <string>

// An advisory lock (flock) on a small file of its own, taken without ever
// waiting and held until this goes (or the process ends, however it ends):
// how a game tells that another one is using the same files. The file stays
// when the lock goes; it holds nothing.
class LockFile {
public:
    enum class State {
        Held,
        // Another game holds it.
        HeldElsewhere,
        // The file cannot be made or locked (see getProblem).
        Unavailable
    };

    // Makes the folder and the file when missing.
    explicit LockFile(std::filesystem::path path);
    ~LockFile();

    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    const std::filesystem::path& getPath() const;
    State getState() const;
    // Why it is Unavailable, naming the path; empty otherwise.
    const std::string& getProblem() const;

private:
    std::filesystem::path path;
    int descriptor = -1;
    State state = State::Unavailable;
    std::string problem;
};
