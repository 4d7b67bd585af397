#pragma once

#include "BattleSimulator.h"

#include <ostream>

// The simulator's table, in Markdown: one row per setting of the party.
class SimTable {
public:
    explicit SimTable(std::ostream& out);
    virtual ~SimTable();

    void writeHeader();
    void writeRow(const BattleSimulator::Setup& setup, const BattleSimulator::Totals& totals);
    // The careful party's battles: one row per dungeon level, and the guardian's.
    void writeDungeonHeader();
    void writeDungeonRow(const BattleSimulator::Setup& setup,
                         const BattleSimulator::Totals& totals);

private:
    // The columns both tables end with.
    void writeOutcome(const BattleSimulator::Totals& totals);

    std::ostream& out;
};
