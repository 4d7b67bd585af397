#pragma once

#include <climits>
#include <cmath>

// Truncates toward zero like a C cast, but stays defined where the cast is
// not: values beyond the int range saturate (infinities included) and
// not-a-number gives 0.
inline int truncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return INT_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
