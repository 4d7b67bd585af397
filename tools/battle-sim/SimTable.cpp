/*
 * Prints simulation results as Markdown tables, one for party levels and one for dungeon levels.
 * The caller writes a header first and then the rows of the same kind; each row writes its own
 * leading columns and leaves the shared ending, with the line break, to writeOutcome. Number
 * formats are set on the caller's stream and put back afterwards.
 */
#include "SimTable.h"

#include "enemies/Encounter.h"

#include <iomanip>

// Only a reference is kept, so the stream must outlive the table.
SimTable::SimTable(std::ostream& out) : out(out) {}

SimTable::~SimTable() = default;

// The two columns here plus the seven from writeOutcome must match the cells of a row.
void SimTable::writeHeader() {
    out << "| Party level | Equipment | Battles | Wins | Losses | Win rate | Mean turns "
           "| Mean damage dealt | Mean damage taken |\n"
           "|---:|---|---:|---:|---:|---:|---:|---:|---:|\n";
}

void SimTable::writeRow(const BattleSimulator::Setup& setup,
                        const BattleSimulator::Totals& totals) {
    out << "| " << setup.partyLevel << " | " << (setup.equipment ? "worn" : "none") << " | ";
    writeOutcome(totals);
}

void SimTable::writeDungeonHeader() {
    out << "| Dungeon level | Enemies | Mean party level | Battles | Wins | Losses | Win rate "
           "| Mean turns | Mean damage dealt | Mean damage taken |\n"
           "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
}

void SimTable::writeDungeonRow(const BattleSimulator::Setup& setup,
                               const BattleSimulator::Totals& totals) {
    const std::ios_base::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision();
    out << "| " << (setup.guardian ? Encounter::guardianLevel : setup.dungeonLevel) << " | "
        << (setup.guardian ? "guardian" : "wanderers") << " | " << std::fixed
        << std::setprecision(1) << totals.meanMemberLevel() << " | ";
    out.flags(flags);
    out.precision(precision);
    writeOutcome(totals);
}

void SimTable::writeOutcome(const BattleSimulator::Totals& totals) {
    const std::ios_base::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision();
    // A rate of 0.625 appears as 62.5 %; the whole-number counts are not affected by the
    // precision.
    out << std::fixed << std::setprecision(1) << totals.battles << " | " << totals.wins << " | "
        << totals.losses << " | " << 100.0 * totals.winRate() << " % | " << totals.meanTurns()
        << " | " << totals.meanDamageDealt() << " | " << totals.meanDamageTaken() << " |\n";
    out.flags(flags);
    out.precision(precision);
}
