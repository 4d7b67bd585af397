#include "SimOptions.h"

#include "core/NumberText.h"

#include <cstring>

namespace {

bool parseLevel(const char* text, int& level) {
    return parseNumber(text, level) && level >= 1 && level <= SimOptions::maxLevel;
}

// "FROM-TO", both party levels, FROM no greater than TO.
bool parseLevels(const char* text, int& from, int& to) {
    const char* dash = std::strchr(text, '-');
    if (dash == nullptr) {
        return false;
    }
    const std::string first(text, dash);
    return parseLevel(first.c_str(), from) && parseLevel(dash + 1, to) && from <= to;
}

} // namespace

const char* SimOptions::usage() {
    return "usage: cavecrawl-battle-sim [--battles N] [--seed S] [--level L] [--equipment]\n"
           "                            [--levels FROM-TO [--plot FILE]]\n"
           "  Plays battles of a new game's party of two against the two bats a wandering\n"
           "  enemy brings, with the rules alone and the battle AI choosing for both\n"
           "  sides, and prints a table: wins, losses, mean turns, mean damage dealt and\n"
           "  taken by the party. Every battle starts from a fresh party at full health.\n"
           "  --battles N      battles to play per setting, 1 to 100000000 (default 10000)\n"
           "  --seed S         seed of the game's random sequence (default 1)\n"
           "  --level L        the party's level, 1 to 50 (default 1)\n"
           "  --equipment      each member wears one of the starting pieces of equipment\n"
           "  --levels FROM-TO one row per party level from FROM to TO, without and with\n"
           "                   the equipment (instead of --level and --equipment)\n"
           "  --plot FILE      with --levels: draws the win rates into a PNG picture\n";
}

std::optional<SimOptions> SimOptions::parse(int argc, const char* const* argv,
                                            std::string& problem) {
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            return options;
        }
        if (name == "--equipment") {
            options.equipment = true;
            continue;
        }
        if (i + 1 >= argc) {
            problem = name.rfind("--", 0) == 0 ? "missing value after " + name
                                               : "unexpected argument " + name;
            return std::nullopt;
        }
        const char* value = argv[++i];
        bool understood = true;
        if (name == "--battles") {
            understood = parseNumber(value, options.battles) && options.battles >= 1 &&
                         options.battles <= maxBattles;
        } else if (name == "--seed") {
            understood = parseNumber(value, options.seed);
        } else if (name == "--level") {
            understood = parseLevel(value, options.level);
        } else if (name == "--levels") {
            understood = parseLevels(value, options.levelsFrom, options.levelsTo);
        } else if (name == "--plot") {
            options.plotFile = value;
        } else {
            problem = "unknown option " + name;
            return std::nullopt;
        }
        if (!understood) {
            problem = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    if (!options.plotFile.empty() && !options.isSweep()) {
        problem = "--plot needs --levels";
        return std::nullopt;
    }
    return options;
}
