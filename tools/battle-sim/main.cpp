// cavecrawl-battle-sim: plays many battles with the rules alone, the battle
// AI choosing for both sides, and prints how they went.
#include "BattleSimulator.h"
#include "SimOptions.h"
#include "SimTable.h"
#include "WinRatePlot.h"

#include "app/DataFolder.h"
#include "core/GameController.h"
#include "core/GenericException.h"

#include <filesystem>
#include <iostream>
#include <vector>

namespace {

BattleSimulator::Totals simulate(const BattleSimulator::Setup& setup, const SimOptions& options) {
    // Every setting sees the same draws.
    GameController::getInstance().seedRun(options.seed);
    BattleSimulator simulator(setup);
    simulator.playBattles(options.battles);
    return simulator.getTotals();
}

int run(const SimOptions& options, const std::filesystem::path& plotFile) {
    std::cout << "Battles of a new game's party of two against two bats, the AI choosing for "
                 "both sides (seed "
              << options.seed << ")\n\n";
    SimTable table(std::cout);
    table.writeHeader();
    long long unfinished = 0;
    if (!options.isSweep()) {
        const BattleSimulator::Setup setup{options.level, options.equipment};
        const BattleSimulator::Totals totals = simulate(setup, options);
        table.writeRow(setup, totals);
        unfinished = totals.unfinished;
    } else {
        std::vector<WinRatePlot::Point> lines[2];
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
            if (!plot.save(plotFile.string())) {
                std::cerr << "cavecrawl-battle-sim: could not write " << plotFile.string() << '\n';
                return 1;
            }
        }
    }
    if (unfinished > 0) {
        std::cout << "\n"
                  << unfinished << " battles were still undecided after "
                  << BattleSimulator::turnLimit << " turns.\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<SimOptions> options = SimOptions::parse(argc, argv, problem);
    if (!options) {
        std::cerr << "cavecrawl-battle-sim: " << problem << '\n' << SimOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << SimOptions::usage();
        return 0;
    }
    // Named from where the tool was started, before it moves into the data.
    std::filesystem::path plotFile;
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
