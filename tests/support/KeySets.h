#pragma once

#include "core/KeySet.h"

#include <cstddef>
#include <initializer_list>

// The set of the given keys, as one frame holds them.
inline KeySet keysOf(std::initializer_list<sf::Keyboard::Key> keys) {
    KeySet set;
    for (const sf::Keyboard::Key key : keys) {
        set.set(static_cast<std::size_t>(key));
    }
    return set;
}
