/*
 * Turns the level tool's command line into LevelOptions and holds its help text. Arguments are
 * read in pairs of name and value, and the first one that is wrong ends the parsing with a
 * message. Rules that concern several options are checked once all are read, so their order does
 * not matter. Options left out keep the defaults of the struct.
 */
#include "LevelOptions.h"

#include "core/NumberText.h"

namespace {

// Accepts 1 and 2048 but not 0 or 2049. A number out of range has already been stored in side by
// then; parse gives up its options in that case.
bool parseSide(const char* text, unsigned& side) {
    return parseNumber(text, side) && side >= 1 && side <= LevelOptions::maxSide;
}

} // namespace

// The limits and defaults are typed into the text, so a change to the constants or the struct must
// be repeated here.
const char* LevelOptions::usage() {
    return "usage: cavecrawl-level --seed N [--width W] [--height H] [--png FILE] [--tiles FILE]\n"
           "  Generates and dresses the dungeon level of seed N (a signed 32-bit number;\n"
           "  0 takes the current time) and prints its terrain, top row first:\n"
           "  '#' wall, '.' open floor, 'o' floor under an impassable object,\n"
           "  'S' start, 'E' end; then the lines 'rooms: N', 'start: X Y', 'end: X Y'\n"
           "  and 'chest: X Y' (the chest's cell, shown as floor in the terrain).\n"
           "  --width, --height  map size in cells, 1 to 2048 (default 30 by 30)\n"
           "  --png FILE         also draws the five tile layers into a PNG picture\n"
           "                     (maps of at most 256 cells a side)\n"
           "  --tiles FILE       the tile sheet for --png (default texture/TileMap.png)\n";
}

std::optional<LevelOptions> LevelOptions::parse(int argc, const char* const* argv,
                                                std::string& problem) {
    LevelOptions options;
    // Needed because 0 is a seed the user may give, and so cannot stand for a missing one.
    bool seedGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // Checked first, as help takes no value and needs no seed.
        if (name == "--help" || name == "-h") {
            options.help = true;
            return options;
        }
        if (i + 1 >= argc) {
            // The rfind tests whether the name starts with two dashes: a last "--seed" lacks its
            // value, a last "cave" is unexpected.
            problem = name.rfind("--", 0) == 0 ? "missing value after " + name
                                               : "unexpected argument " + name;
            return std::nullopt;
        }
        // Taken as the value whatever it looks like, so the -5 of "--seed -5" is not read as an
        // option.
        const char* value = argv[++i];
        bool understood = true;
        if (name == "--seed") {
            understood = parseNumber(value, options.seed);
            seedGiven = true;
        } else if (name == "--width") {
            understood = parseSide(value, options.width);
        } else if (name == "--height") {
            understood = parseSide(value, options.height);
        } else if (name == "--png") {
            options.pngFile = value;
        } else if (name == "--tiles") {
            options.tileSheet = value;
        } else {
            problem = "unknown option " + name;
            return std::nullopt;
        }
        if (!understood) {
            problem = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    if (!seedGiven) {
        problem = "--seed is required";
        return std::nullopt;
    }
    if (!options.pngFile.empty() &&
        (options.width > maxPictureSide || options.height > maxPictureSide)) {
        problem = "--png needs a map of at most 256 cells a side";
        return std::nullopt;
    }
    return options;
}
