#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder that holds the game's data (font, text table, pictures, shader).
// Every file is read by a path relative to the working directory, so the game
// moves into this folder before anything loads.
class DataFolder {
public:
    // The file whose presence marks a data folder.
    static const char* const MarkerFile;

    // Searched in the given order.
    explicit DataFolder(std::vector<std::filesystem::path> candidates);
    virtual ~DataFolder();

    // The places this program searches: the working directory first; then
    // the folder named by the environment variable CAVECRAWL_DATA_DIR when it
    // is set, else the installed data beside the executable
    // (<exe dir>/../share/cavecrawl) and the assets of the build tree. A
    // place that two of these name is searched once.
    static DataFolder forThisProgram();

    // Changes the working directory into the first candidate that holds the
    // marker file. False (and the working directory unchanged) when none does.
    bool enter() const;

    const std::vector<std::filesystem::path>& getCandidates() const;

    // The candidates as the player reads them: "/a, /b".
    std::string describeCandidates() const;

private:
    std::vector<std::filesystem::path> candidates;
};
