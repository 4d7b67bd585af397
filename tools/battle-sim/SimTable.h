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

private:
    std::ostream& out;
};
