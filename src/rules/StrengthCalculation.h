#pragma once

#include "rules/BattleEnums.h"

#include <vector>

// Ties the values of an effect kind to one scalar, its strength: the product
// of every value times the factor, times 3 against a whole side and 6 against
// everyone. Draws values for a strength and prices given values back.
class StrengthCalculation {
public:
    StrengthCalculation();
    virtual ~StrengthCalculation();

    // Describes the next value: its bounds and its grid step (0 for continuous).
    void addRange(float min, float max, float step);
    void setFactor(float factor);
    float getFactor() const;

    // Values whose strength is the given one: uniform draws for all values but
    // the last, which completes the product (snapped to its grid). A strength
    // out of reach gets the minimum or maximum values.
    std::vector<float> generateValues(float strength, BattleEnums::Target target) const;
    // Throws std::out_of_range when there are fewer values than ranges.
    float computeStrength(const std::vector<float>& values, BattleEnums::Target target) const;

private:
    // Draws the values of one attempt; false when the last one falls out of its range.
    bool tryValues(float strength, std::vector<float>& values) const;
    float snapLast(float value) const;

    float factor;
    std::vector<float> minimums;
    std::vector<float> maximums;
    std::vector<float> steps;
};
