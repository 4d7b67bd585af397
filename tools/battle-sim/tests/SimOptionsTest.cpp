/*
 * Runs the parser of the simulator's options over a table of command lines. Each case holds the
 * arguments and either the settings they must give or the exact words of the complaint, and one
 * test body checks them all. A message reworded in the parser must therefore be reworded here too.
 */
#include "SimOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct OptionsCase {
    const char* name;
    std::vector<const char*> arguments;
    // Empty when the arguments are understood.
    std::string problem;
    // Cases with a problem leave these at their defaults, as they are compared only when parsing
    // succeeds.
    int dungeonFrom = 0;
    int dungeonTo = 0;
    bool guardian = false;
};

std::ostream& operator<<(std::ostream& out, const OptionsCase& options) {
    return out << options.name;
}

class DungeonOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(DungeonOptions, ChooseTheDungeonsBattlesOrSayWhatIsWrong) {
    const OptionsCase& expected = GetParam();
    // The first entry of a real argv is the program's name, so the cases leave it out and it is
    // added here.
    std::vector<const char*> argv = {"cavecrawl-battle-sim"};
    argv.insert(argv.end(), expected.arguments.begin(), expected.arguments.end());
    std::string problem;
    const std::optional<SimOptions> options =
        SimOptions::parse(static_cast<int>(argv.size()), argv.data(), problem);
    // Comes before the ASSERT, so an unexpected message is shown even when the test stops at the
    // next line.
    EXPECT_EQ(problem, expected.problem);
    ASSERT_EQ(options.has_value(), expected.problem.empty());
    if (options) {
        EXPECT_EQ(options->dungeonFrom, expected.dungeonFrom);
        EXPECT_EQ(options->dungeonTo, expected.dungeonTo);
        EXPECT_EQ(options->guardian, expected.guardian);
        // The guardian alone makes a dungeon run although its range is 0 to 0.
        EXPECT_EQ(options->isDungeon(), expected.dungeonFrom > 0 || expected.guardian);
    }
}

// Expected whichever option comes first: one case has --equipment before --guardian, another
// --dungeon-level before --level.
const std::string ownParty = "--dungeon-level, --dungeon-levels and --guardian choose their own "
                             "party: leave out --level, --equipment and --levels";

// A single level becomes a range of one, so 3 gives 3 to 3. The refused values 0 and 21 lie at
// either end of what is accepted, and the message repeats both the option and its value.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DungeonOptions,
    testing::Values(
        OptionsCase{"the bats as ever", {"--level", "3", "--equipment"}, "", 0, 0, false},
        OptionsCase{"one level", {"--dungeon-level", "3"}, "", 3, 3, false},
        OptionsCase{"the guardian alone", {"--guardian"}, "", 0, 0, true},
        OptionsCase{"levels, the guardian and a plot",
                    {"--dungeon-levels", "1-5", "--guardian", "--plot", "x.png"},
                    "",
                    1,
                    5,
                    true},
        OptionsCase{"level 0", {"--dungeon-level", "0"}, "bad value for --dungeon-level: 0"},
        OptionsCase{
            "beyond the deepest", {"--dungeon-level", "21"}, "bad value for --dungeon-level: 21"},
        OptionsCase{
            "levels backwards", {"--dungeon-levels", "4-2"}, "bad value for --dungeon-levels: 4-2"},
        OptionsCase{"with a party level", {"--dungeon-level", "2", "--level", "4"}, ownParty},
        OptionsCase{"with equipment", {"--equipment", "--guardian"}, ownParty},
        OptionsCase{"with party levels", {"--levels", "1-3", "--dungeon-level", "2"}, ownParty},
        OptionsCase{"a plot of one level",
                    {"--dungeon-level", "2", "--plot", "x.png"},
                    "--plot needs --levels or --dungeon-levels"},
        OptionsCase{"a plot of the guardian alone",
                    {"--guardian", "--plot", "x.png"},
                    "--plot needs --levels or --dungeon-levels"}));

} // namespace
