// cavecrawl-battle-sim: plays many battles with the rules alone, the battle
// AI choosing for both sides, and prints how they went.
#include "BattleSimulator.h"
#include "SimOptions.h"
#include "SimTable.h"
#include "WinRatePlot.h"

#include "app/DataFolder.h"
#include "core/GameController.h"
#include "core/GenericException.h"
#include "enemies/Encounter.h"

#include <filesystem>
#include <iostream>
#include <vector>

namespace {

// Gives the totals of one setting's battles. The generator is seeded again on each call, so a row
// of the table does not depend on how many draws the rows before it used up, and rows differ by
// their setting rather than by their luck.
BattleSimulator::Totals simulate(const BattleSimulator::Setup& setup, const SimOptions& options) {
    // Every setting sees the same draws.
    GameController::getInstance().seedRun(options.seed);
    // Made after the seeding, so that whatever is drawn from here on follows from the seed.
    BattleSimulator simulator(setup);
    simulator.playBattles(options.battles);
    return simulator.getTotals();
}

// Reports a failed save on the error stream, which keeps the table on standard output free of it.
// The callers turn false into exit code 1.
bool savePlot(WinRatePlot& plot, const std::filesystem::path& plotFile) {
    if (plot.save(plotFile.string())) {
        return true;
    }
    std::cerr << "cavecrawl-battle-sim: could not write " << plotFile.string() << '\n';
    return false;
}

// Takes the sum over all rows, and prints nothing when every battle was decided.
void reportUnfinished(long long unfinished) {
    if (unfinished > 0) {
        std::cout << "\n"
                  << unfinished << " battles were still undecided after "
                  << BattleSimulator::turnLimit << " turns.\n";
    }
}

// The careful party's battles, level by level, then the guardian's.
int runDungeon(const SimOptions& options, const std::filesystem::path& plotFile) {
    std::cout << "Battles of the party a careful player has on each dungeon level, against the "
                 "encounters drawn there, the party choosing useful skills and the enemies the "
                 "AI (seed "
              << options.seed << ")\n\n";
    SimTable table(std::cout);
    table.writeDungeonHeader();
    long long unfinished = 0;
    std::vector<WinRatePlot::Point> wanderers;
    std::vector<WinRatePlot::Point> guardian;
    // With --guardian alone the range is 0 to 0, and the test for level > 0 keeps the loop from
    // playing a level 0. A range of 1 to 5 gives five rows and five points.
    for (int level = options.dungeonFrom; level > 0 && level <= options.dungeonTo; ++level) {
        BattleSimulator::Setup setup;
        setup.dungeonLevel = level;
        const BattleSimulator::Totals totals = simulate(setup, options);
        table.writeDungeonRow(setup, totals);
        wanderers.push_back({level, totals.winRate()});
        unfinished += totals.unfinished;
    }
    if (options.guardian) {
        BattleSimulator::Setup setup;
        setup.guardian = true;
        const BattleSimulator::Totals totals = simulate(setup, options);
        table.writeDungeonRow(setup, totals);
        // The guardian's setup names no dungeon level, so its point gets its place on the level
        // axis from the encounter's constant.
        guardian.push_back({Encounter::guardianLevel, totals.winRate()});
        unfinished += totals.unfinished;
    }
    if (!plotFile.empty()) {
        WinRatePlot plot;
        // Filled by position: title, axis, then the names of the "without" and the "with" line.
        // The plot's two lines are reused here, so the wanderers must go to setWithout and the
        // guardian to setWith to match their names.
        plot.setLabels({"WIN RATE OF A CAREFUL PARTY", "DUNGEON LEVEL", "WANDERERS", "GUARDIAN"});
        plot.setWithout(wanderers);
        plot.setWith(guardian);
        if (!savePlot(plot, plotFile)) {
            return 1;
        }
    }
    reportUnfinished(unfinished);
    return 0;
}

// Plays what the options ask for and returns the exit code of the program.
int run(const SimOptions& options, const std::filesystem::path& plotFile) {
    if (options.isDungeon()) {
        return runDungeon(options, plotFile);
    }
    std::cout << "Battles of a new game's party of two against two bats, the AI choosing for "
                 "both sides (seed "
              << options.seed << ")\n\n";
    SimTable table(std::cout);
    table.writeHeader();
    long long unfinished = 0;
    if (!options.isSweep()) {
        // Filled by position, the party's level first and then whether it wears equipment; a field
        // put before these two in Setup would shift both.
        const BattleSimulator::Setup setup{options.level, options.equipment};
        const BattleSimulator::Totals totals = simulate(setup, options);
        table.writeRow(setup, totals);
        unfinished = totals.unfinished;
    } else {
        std::vector<WinRatePlot::Point> lines[2];
        // The equipment is the outer loop, so the table shows every level without it before the
        // first one with it. The counter is also the index into lines: 0 is the line without, 1
        // the line with. Levels 1 to 3 give six rows.
        for (int equipped = 0; equipped <= 1; ++equipped) {
            for (int level = options.levelsFrom; level <= options.levelsTo; ++level) {
                const BattleSimulator::Setup setup{level, equipped == 1};
                const BattleSimulator::Totals totals = simulate(setup, options);
                table.writeRow(setup, totals);
                lines[equipped].push_back({level, totals.winRate()});
                unfinished += totals.unfinished;
            }
        }
        if (!plotFile.empty()) {
            WinRatePlot plot;
            plot.setWithout(lines[0]);
            plot.setWith(lines[1]);
            if (!savePlot(plot, plotFile)) {
                return 1;
            }
        }
    }
    reportUnfinished(unfinished);
    return 0;
}

} // namespace

// Ends with 2 for a command line that is not understood, with 1 for missing data, an unwritable
// plot or a game error, and with 0 otherwise.
int main(int argc, char** argv) {
    std::string problem;
    const std::optional<SimOptions> options = SimOptions::parse(argc, argv, problem);
    if (!options) {
        std::cerr << "cavecrawl-battle-sim: " << problem << '\n' << SimOptions::usage();
        return 2;
    }
    // Answered before the data folder is looked for, so the help can be read without any game
    // data.
    if (options->help) {
        std::cout << SimOptions::usage();
        return 0;
    }
    // Named from where the tool was started, before it moves into the data.
    std::filesystem::path plotFile;
    // Without --plot the path stays empty, which run and runDungeon take to mean that no picture
    // is wanted.
    if (!options->plotFile.empty()) {
        plotFile = std::filesystem::absolute(options->plotFile);
    }
    // The formation's size comes with the game's configuration, which loads the font.
    const DataFolder data = DataFolder::forThisProgram();
    if (!data.enter()) {
        std::cerr << "cavecrawl-battle-sim: no game data in " << data.describeCandidates() << '\n';
        return 1;
    }
    try {
        return run(*options, plotFile);
    } catch (const GenericException& error) {
        std::cerr << "cavecrawl-battle-sim: " << error.what() << '\n';
        return 1;
    }
}
