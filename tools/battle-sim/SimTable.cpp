#include "SimTable.h"

#include <iomanip>

SimTable::SimTable(std::ostream& out) : out(out) {}

SimTable::~SimTable() = default;

void SimTable::writeHeader() {
    out << "| Party level | Equipment | Battles | Wins | Losses | Win rate | Mean turns "
           "| Mean damage dealt | Mean damage taken |\n"
           "|---:|---|---:|---:|---:|---:|---:|---:|---:|\n";
}

void SimTable::writeRow(const BattleSimulator::Setup& setup,
                        const BattleSimulator::Totals& totals) {
    const std::ios_base::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision();
    out << std::fixed << std::setprecision(1) << "| " << setup.partyLevel << " | "
        << (setup.equipment ? "worn" : "none") << " | " << totals.battles << " | " << totals.wins
        << " | " << totals.losses << " | " << 100.0 * totals.winRate() << " % | "
        << totals.meanTurns() << " | " << totals.meanDamageDealt() << " | "
        << totals.meanDamageTaken() << " |\n";
    out.flags(flags);
    out.precision(precision);
}
