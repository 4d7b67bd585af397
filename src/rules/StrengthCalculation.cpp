/*
 * Converts between the values of an effect and one strength number, in both directions.
 * computeStrength multiplies values up; generateValues divides the group multiplier out, settles
 * for the bounds when the strength is out of reach, and otherwise repeats tryValues until the
 * solved last value fits its range. The three vectors run in parallel, one entry per addRange
 * call, and the range added last is the one solved for, so the order of those calls matters.
 */
#include "rules/StrengthCalculation.h"

#include "core/Random.h"
#include "rules/Truncate.h"

#include <algorithm>

namespace {

float groupMultiplier(BattleEnums::Target target) {
    switch (target) {
    case BattleEnums::AllAllies:
    case BattleEnums::AllEnemies:
        return 3.0f;
    case BattleEnums::Everyone:
        return 6.0f;
    default:
        return 1.0f;
    }
}

} // namespace

StrengthCalculation::StrengthCalculation() : factor(1.0f) {}

StrengthCalculation::~StrengthCalculation() = default;

void StrengthCalculation::addRange(float min, float max, float step) {
    minimums.push_back(min);
    maximums.push_back(max);
    steps.push_back(step);
}

void StrengthCalculation::setFactor(float newFactor) {
    factor = newFactor;
}

float StrengthCalculation::getFactor() const {
    return factor;
}

float StrengthCalculation::computeStrength(const std::vector<float>& values,
                                           BattleEnums::Target target) const {
    float product = 1.0f;
    for (std::size_t i = 0; i < minimums.size(); ++i) {
        // The factor enters once per value: 2 and 3 with factor 0.5 give 1 * 1.5 = 1.5.
        product = product * (values.at(i) * factor);
    }
    return product * groupMultiplier(target);
}

std::vector<float> StrengthCalculation::generateValues(float strength,
                                                       BattleEnums::Target target) const {
    // Without ranges there is no last value to solve for.
    if (minimums.empty()) {
        return {};
    }
    // With the group share removed, a strength of 60 against AllEnemies asks the values for a
    // product of 20.
    const float wanted = strength / groupMultiplier(target);
    float lowest = 1.0f;
    float highest = 1.0f;
    for (std::size_t i = 0; i < minimums.size(); ++i) {
        lowest = lowest * (minimums[i] * factor);
        highest = highest * (maximums[i] * factor);
    }
    if (wanted < lowest) {
        return minimums;
    }
    if (wanted > highest) {
        return maximums;
    }
    std::vector<float> values;
    while (!tryValues(wanted, values)) {
    }
    return values;
}

bool StrengthCalculation::tryValues(float strength, std::vector<float>& values) const {
    const std::size_t last = minimums.size() - 1;
    values.clear();
    float product = 1.0f;
    for (std::size_t i = 0; i < last; ++i) {
        const float span = maximums[i] - minimums[i];
        float value;
        if (steps[i] != 0.0f) {
            // Counts both ends of the range: span 10 with step 5 gives 3 points. At least 1 keeps
            // the modulo below from dividing by zero.
            const int gridPoints = std::max(1, truncateToInt(span / steps[i] + 1.0f));
            value = static_cast<float>(Random::next() % gridPoints) * steps[i] + minimums[i];
        } else {
            value = Random::fraction() * span + minimums[i];
        }
        values.push_back(value);
        product = product * (value * factor);
    }
    // Solves product * (value * factor) = strength: 20 with product 4 and factor 0.5 needs 10.
    const float completion = strength / product / factor;
    if (completion < minimums[last] || completion > maximums[last]) {
        return false;
    }
    values.push_back(snapLast(completion));
    return true;
}

// To the nearer grid point counted from the minimum, an exact half going up.
float StrengthCalculation::snapLast(float value) const {
    const std::size_t last = minimums.size() - 1;
    const float step = steps[last];
    if (step == 0.0f) {
        return value;
    }
    // With minimum 10 and step 5, 17.6 has the grid point 15 below it; 2.6 is not less than 2.4,
    // so 20 is returned.
    const int below = truncateToInt(value - minimums[last]);
    const float floor =
        static_cast<float>(truncateToInt(static_cast<float>(below) / step)) * step + minimums[last];
    return (value - floor) < (floor + step - value) ? floor : floor + step;
}
