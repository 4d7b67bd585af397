/*
 * Turns the command line into options, or into a message about the first thing that was not
 * understood. The arguments are read from left to right and each value is checked against its
 * range at once; whether the options fit together is checked only after the last one, so that
 * check does not depend on their order. Failure is an empty result with the problem filled in, and
 * half-read options never leave parse. A request for help ends the reading early and counts as
 * success.
 */
#include "SimOptions.h"

#include "core/NumberText.h"

#include <cstring>

namespace {

// An out-of-range number has already been stored in level when this returns false, so the caller
// must discard it, as parse does by returning nothing.
bool parseLevel(const char* text, int& level, int maxLevel = SimOptions::maxLevel) {
    return parseNumber(text, level) && level >= 1 && level <= maxLevel;
}

// "FROM-TO", both levels, FROM no greater than TO.
bool parseLevels(const char* text, int& from, int& to, int maxLevel = SimOptions::maxLevel) {
    // Splits at the first dash: "3-7" becomes "3" and "7". "5-5" is accepted as a range of one
    // level, "7-3" is refused.
    const char* dash = std::strchr(text, '-');
    if (dash == nullptr) {
        return false;
    }
    // Only the first half needs a copy, to end it at the dash; the second already ends with the
    // text.
    const std::string first(text, dash);
    return parseLevel(first.c_str(), from, maxLevel) && parseLevel(dash + 1, to, maxLevel) &&
           from <= to;
}

// What cannot go together, or nothing.
std::optional<std::string> conflicts(const SimOptions& options, bool partyGiven) {
    // partyGiven is needed because the values cannot tell: a typed "--level 1" looks just like the
    // default.
    if (options.isDungeon() && (partyGiven || options.isSweep())) {
        return "--dungeon-level, --dungeon-levels and --guardian choose their own party: leave "
               "out --level, --equipment and --levels";
    }
    // A plot needs a range, so a single --dungeon-level or --guardian alone is not enough for it.
    if (!options.plotFile.empty() && !options.isSweep() && !options.dungeonSweep) {
        return "--plot needs --levels or --dungeon-levels";
    }
    return std::nullopt;
}

} // namespace

// The ranges and defaults in this text are written out by hand and have to be changed together
// with maxBattles, maxLevel, maxDungeonLevel and the members' initial values.
const char* SimOptions::usage() {
    return "usage: cavecrawl-battle-sim [--battles N] [--seed S] [--level L] [--equipment]\n"
           "                            [--levels FROM-TO [--plot FILE]]\n"
           "       cavecrawl-battle-sim [--battles N] [--seed S] [--guardian]\n"
           "                            [--dungeon-level N |\n"
           "                             --dungeon-levels FROM-TO [--plot FILE]]\n"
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
           "  --plot FILE      with --levels or --dungeon-levels: draws the win rates\n"
           "                   into a PNG picture\n"
           "  --dungeon-level N   the battles of dungeon level N (1 to 20) instead: against\n"
           "                   its wanderers' encounters, drawn as the game draws them,\n"
           "                   fought by the party a careful player has on arriving there\n"
           "                   (it has explored every level before, opened their chests,\n"
           "                   won their battles and wears the best pieces found), which\n"
           "                   chooses affordable, useful skills; the enemies keep the AI\n"
           "  --dungeon-levels FROM-TO  one row per dungeon level from FROM to TO\n"
           "  --guardian       the guardian's battle, fought by the party that has\n"
           "                   explored the guardian's level; alone or after the levels\n";
}

std::optional<SimOptions> SimOptions::parse(int argc, const char* const* argv,
                                            std::string& problem) {
    SimOptions options;
    bool partyGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help" || name == "-h") {
            // Arguments after the help option are not looked at, and the conflict check is
            // skipped.
            options.help = true;
            return options;
        }
        // Options without a value must be handled before the value is fetched below, otherwise
        // they would swallow the next argument.
        if (name == "--equipment") {
            options.equipment = true;
            partyGiven = true;
            continue;
        }
        if (name == "--guardian") {
            options.guardian = true;
            continue;
        }
        // The name has not been compared with the valued options yet, so any last argument
        // starting with "--" is reported as lacking a value, even an unknown one. rfind with
        // position 0 tests only the beginning.
        if (i + 1 >= argc) {
            problem = name.rfind("--", 0) == 0 ? "missing value after " + name
                                               : "unexpected argument " + name;
            return std::nullopt;
        }
        // Moves i onto the value, so that the loop's own step goes on to the next option.
        const char* value = argv[++i];
        bool understood = true;
        if (name == "--battles") {
            understood = parseNumber(value, options.battles) && options.battles >= 1 &&
                         options.battles <= maxBattles;
        } else if (name == "--seed") {
            understood = parseNumber(value, options.seed);
        } else if (name == "--level") {
            understood = parseLevel(value, options.level);
            partyGiven = true;
        } else if (name == "--dungeon-level") {
            understood = parseLevel(value, options.dungeonFrom, maxDungeonLevel);
            // A single level is stored as a range with equal ends. Clearing dungeonSweep lets the
            // later of --dungeon-level and --dungeon-levels win.
            options.dungeonTo = options.dungeonFrom;
            options.dungeonSweep = false;
        } else if (name == "--dungeon-levels") {
            understood =
                parseLevels(value, options.dungeonFrom, options.dungeonTo, maxDungeonLevel);
            options.dungeonSweep = true;
        } else if (name == "--levels") {
            // Accepted levels are at least 1, which is why isSweep can take a levelsFrom above 0
            // as the sign that a range was given.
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
    if (const std::optional<std::string> conflict = conflicts(options, partyGiven)) {
        problem = *conflict;
        return std::nullopt;
    }
    return options;
}
