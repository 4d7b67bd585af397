#pragma once

#include <optional>
#include <string>

// The command line of the level preview tool.
struct LevelOptions {
    int seed = 0;
    unsigned width = 30;
    unsigned height = 30;
    std::string pngFile;
    std::string tileSheet = "texture/TileMap.png";
    bool help = false;

    static constexpr unsigned maxSide = 2048;
    // A picture has 32 pixels per cell; larger maps would make images of
    // several gigabytes.
    static constexpr unsigned maxPictureSide = 256;

    static const char* usage();
    // Nothing when the arguments are not understood; `problem` then says why.
    static std::optional<LevelOptions> parse(int argc, const char* const* argv,
                                             std::string& problem);
};
