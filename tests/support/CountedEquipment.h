#pragma once

#include "rules/Equipment.h"

#include <map>

// A piece of equipment that counts, under its name, how often it is destroyed:
// every piece must go exactly once, whoever owns it at the end.
class CountedEquipment : public Equipment {
public:
    CountedEquipment(int name, std::map<int, int>& destroyed)
        : Equipment(1, 0), name(name), destroyed(destroyed) {}
    ~CountedEquipment() override { ++destroyed[name]; }

private:
    int name;
    std::map<int, int>& destroyed;
};
