#include "core/Random.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint32_t multiplier = 1103515245u;
constexpr std::uint32_t increment = 12345u;

// A run of steps of the sequence: state -> scale * state + shift (mod 2^32).
struct Steps {
    std::uint32_t scale;
    std::uint32_t shift;

    std::uint32_t apply(std::uint32_t state) const { return scale * state + shift; }
    // These steps, then `later`.
    Steps then(const Steps& later) const {
        return {later.scale * scale, later.scale * shift + later.shift};
    }
};

// powers[k]: 2^k steps at once.
struct Powers {
    Steps steps[32];

    Powers() {
        steps[0] = {multiplier, increment};
        for (int k = 1; k < 32; ++k) {
            steps[k] = steps[k - 1].then(steps[k - 1]);
        }
    }
};

const Powers& powers() {
    static const Powers table;
    return table;
}

// The sequence visits all 2^32 states in one cycle, and its low k + 1 bits
// repeat every 2^(k + 1) steps; so 2^k steps keep the low k bits of a state
// and flip bit k. That fixes the number of steps from state 0 to any state
// one bit at a time.
std::uint32_t stepsFromZero(std::uint32_t state) {
    const Powers& jump = powers();
    std::uint32_t reached = 0;
    std::uint32_t count = 0;
    for (int k = 0; k < 32; ++k) {
        const std::uint32_t bit = 1u << k;
        if ((reached ^ state) & bit) {
            reached = jump.steps[k].apply(reached);
            count |= bit;
        }
    }
    return count;
}

// Where, counted in steps from state 0, the cycle passes the states that draw
// a 0 (bits 16 to 30 clear: 2^17 of them), in ascending order.
const std::vector<std::uint32_t>& zeroDraws() {
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> positions;
        positions.reserve(1u << 17);
        for (std::uint32_t top = 0; top < 2; ++top) {
            for (std::uint32_t low = 0; low < 65536u; ++low) {
                positions.push_back(stepsFromZero(top << 31 | low));
            }
        }
        std::sort(positions.begin(), positions.end());
        return positions;
    }();
    return table;
}

} // namespace

std::uint32_t Random::state = 1;
std::uint64_t Random::drawCount = 0;
std::uint64_t Random::jumpedCount = 0;

void Random::seed(std::uint32_t seed) {
    state = seed;
}

std::uint32_t Random::getState() {
    return state;
}

void Random::setState(std::uint32_t newState) {
    state = newState;
}

int Random::next() {
    ++drawCount;
    state = state * multiplier + increment;
    return static_cast<int>((state / 65536u) % 32768u);
}

float Random::fraction() {
    return static_cast<float>(next()) / static_cast<float>(max);
}

void Random::skip(std::uint64_t count) {
    drawCount += count;
    jumpedCount += count;
    advance(count);
}

void Random::advance(std::uint64_t steps) {
    // The cycle is 2^32 steps long.
    const auto inCycle = static_cast<std::uint32_t>(steps);
    const Powers& jump = powers();
    for (int k = 0; k < 32; ++k) {
        if (inCycle & (1u << k)) {
            state = jump.steps[k].apply(state);
        }
    }
}

std::int64_t Random::findLastZero(std::uint32_t count) {
    if (count == 0) {
        return -1;
    }
    // The next draws come from the states 1 to count steps ahead of this one.
    const std::uint32_t now = stepsFromZero(state);
    const std::uint32_t first = now + 1;
    const std::uint32_t last = now + count;
    const std::vector<std::uint32_t>& zeros = zeroDraws();
    // The last zero position not after `last`, read as a step count.
    auto upTo = std::upper_bound(zeros.begin(), zeros.end(), last);
    std::uint32_t found;
    if (first <= last) {
        if (upTo == zeros.begin() || *(upTo - 1) < first) {
            return -1;
        }
        found = *(upTo - 1);
    } else if (upTo != zeros.begin()) {
        // The window passes state 0's position: its end lies after the wrap.
        found = *(upTo - 1);
    } else if (zeros.back() >= first) {
        found = zeros.back();
    } else {
        return -1;
    }
    return static_cast<std::int64_t>(found - first);
}

std::int64_t Random::drawForLastMultiple(std::uint32_t count, std::uint32_t divisor) {
    if (divisor > static_cast<std::uint32_t>(max)) {
        const std::int64_t last = findLastZero(count);
        skip(count);
        return last;
    }
    // "draw mod divisor is 0" tested with one multiplication instead of a
    // division (Lemire's divisibility test, exact for 32-bit values).
    const std::uint64_t inverse = UINT64_MAX / divisor + 1;
    const auto isMultiple = [inverse](std::uint32_t draw) {
        return static_cast<std::uint64_t>(draw) * inverse <= inverse - 1;
    };
    const auto drawOf = [](std::uint32_t reached) { return (reached / 65536u) % 32768u; };
    // Four interleaved runs, each four steps apart, so that the multiplications
    // of neighbouring draws do not wait for each other.
    const Steps four = powers().steps[2];
    std::uint32_t lanes[4];
    lanes[0] = state * multiplier + increment;
    for (int lane = 1; lane < 4; ++lane) {
        lanes[lane] = lanes[lane - 1] * multiplier + increment;
    }
    std::int64_t last = -1;
    std::uint32_t position = 0;
    for (; position + 4 <= count; position += 4) {
        for (int lane = 0; lane < 4; ++lane) {
            if (isMultiple(drawOf(lanes[lane]))) {
                last = position + lane;
            }
            lanes[lane] = four.apply(lanes[lane]);
        }
    }
    // The lanes now hold the states of draws position to position + 3.
    for (int lane = 0; position < count; ++position, ++lane) {
        if (isMultiple(drawOf(lanes[lane]))) {
            last = position;
        }
    }
    // Each of these draws was worked out above.
    drawCount += count;
    advance(count);
    return last;
}

std::uint64_t Random::getDrawCount() {
    return drawCount;
}

std::uint64_t Random::getJumpedCount() {
    return jumpedCount;
}
