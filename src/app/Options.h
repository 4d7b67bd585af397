#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the game. Every field keeps the game's usual
// behaviour when its option is not given.
class Options {
public:
    // The highest seed that --seed takes: a run's dungeon seeds are whole numbers.
    static constexpr std::uint32_t maxSeed = 2147483647u;
    static constexpr int maxFps = 1000;
    static constexpr int maxVolume = 100;

    // The arguments after the program name. Throws InvalidArgumentException
    // naming the fault for an unknown option, a missing or bad value, an
    // option given twice and options that do not go together.
    static Options parse(const std::vector<std::string>& arguments);
    // Every option, one per line, for --help and after a fault.
    static std::string usage();

    // The file the game keeps its records in: --records-file (taken from the
    // current folder), none for a replay without it, else the player's.
    // Empty when none.
    std::filesystem::path recordsPath() const;
    // The file a run is kept in to be continued: --save-file (taken from the
    // current folder), none for a replay, a recording or a headless game
    // without it, else the player's. Empty when none.
    std::filesystem::path savePath() const;

    // Each prints and ends the game before anything else starts; --help first.
    bool help = false;
    bool version = false;
    // Print the best ended runs and exit, without a window.
    bool records = false;
    // The records file to add ended runs to and read them from, in place of
    // the player's; a replay keeps none without it.
    std::string recordsFile;
    // Start the kept run at once, as the main menu's Continue does.
    bool continueRun = false;
    // The file to keep the run to continue in, in place of the player's.
    std::string saveFile;
    // Without it the run is seeded from the clock.
    std::optional<std::uint32_t> seed;
    std::string recordFile;
    std::string replayFile;
    bool headless = false;
    // Where a headless replay saves a picture of each screen it shows.
    std::string screenshotFolder;
    // The frame rate to pace the window to; 0 leaves pacing to vertical
    // synchronisation alone. Meant for Application's frame limiter.
    int fps = 60;
    // Draw every frame, not only those whose picture changed.
    bool redrawAlways = false;
    // Start with the sound off (M turns it on). For this run only: the
    // settings file keeps what the player chose.
    bool mute = false;
    // The sound's loudness, 0 to 100; without it, the player's setting.
    std::optional<int> volume;
    // Start fullscreen, for this run only.
    bool fullscreen = false;

private:
    void apply(const std::string& option, const std::optional<std::string>& value);
    void checkCombination() const;
    // No two of the files the game reads and writes (the replay, the
    // recording and its partial file, the records, the run save, the
    // settings) may be one file, however they are spelled or linked.
    void checkFilesApart() const;
};
