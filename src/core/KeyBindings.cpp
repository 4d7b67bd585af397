/*
 * Holds a table of key lists, one per action, filled with defaults by the constructor. bind
 * changes it under the rules that no key is reserved or shared between actions, while setKeys
 * writes without checks, so isValid has to be asked afterwards. The game's own key for an action
 * comes from gameKey and does not change with the table.
 */
#include "core/KeyBindings.h"

#include "core/Configuration.h"
#include "core/KeyAction.h"

#include <algorithm>
#include <set>

namespace {

// Indexed by Action, so the order must follow the enum, with one name for each value below
// ActionCount.
const char* const actionNames[] = {"walk-up", "walk-down", "walk-right", "walk-left",
                                   "confirm", "cancel",    "sound"};

} // namespace

KeyBindings::KeyBindings() {
    for (int action = 0; action < ActionCount; ++action) {
        keys[static_cast<std::size_t>(action)] = {gameKey(static_cast<Action>(action))};
    }
    // Many laptops have no Delete key.
    keys[Confirm].push_back(sf::Keyboard::Enter);
    keys[Cancel].push_back(sf::Keyboard::Escape);
    keys[Cancel].push_back(sf::Keyboard::Backspace);
}

sf::Keyboard::Key KeyBindings::gameKey(Action action) {
    if (action == Sound) {
        return sf::Keyboard::M;
    }
    // The first six follow the key actions, in their order.
    return Configuration::getBuiltInKey(static_cast<KeyAction>(action));
}

const char* KeyBindings::getName(Action action) {
    return actionNames[action];
}

std::optional<KeyBindings::Action> KeyBindings::fromName(const std::string& name) {
    for (int action = 0; action < ActionCount; ++action) {
        if (name == actionNames[action]) {
            return static_cast<Action>(action);
        }
    }
    return std::nullopt;
}

bool KeyBindings::isReserved(sf::Keyboard::Key key) {
    return key == sf::Keyboard::L || key == sf::Keyboard::F11 || key == sf::Keyboard::Unknown;
}

const std::vector<sf::Keyboard::Key>& KeyBindings::getKeys(Action action) const {
    return keys[action];
}

KeyBindings::BindResult KeyBindings::bind(Action action, sf::Keyboard::Key key) {
    if (isReserved(key)) {
        return {Refusal::Reserved, std::nullopt};
    }
    const std::optional<Action> holder = actionOf(key);
    // A key that this action holds already is no conflict and goes on to be moved to the front.
    if (holder && *holder != action) {
        return {Refusal::BoundElsewhere, holder};
    }
    std::vector<sf::Keyboard::Key>& own = keys[action];
    const auto found = std::find(own.begin(), own.end(), key);
    if (found != own.end()) {
        // Rotating keeps the order of the other keys: binding Backspace in {Delete, Escape,
        // Backspace} gives {Backspace, Delete, Escape}.
        std::rotate(own.begin(), found, found + 1);
    } else {
        // Just the first key is replaced: binding X in {Delete, Escape, Backspace} gives {X,
        // Escape, Backspace}, and Delete is then free for another action.
        own.front() = key;
    }
    return {Refusal::None, std::nullopt};
}

void KeyBindings::setKeys(Action action, const std::vector<sf::Keyboard::Key>& newKeys) {
    // The list should not be empty if bind is to follow, since bind writes to its front.
    keys[action] = newKeys;
}

std::optional<KeyBindings::Action> KeyBindings::actionOf(sf::Keyboard::Key key) const {
    for (int action = 0; action < ActionCount; ++action) {
        const auto& own = keys[static_cast<std::size_t>(action)];
        if (std::find(own.begin(), own.end(), key) != own.end()) {
            return static_cast<Action>(action);
        }
    }
    return std::nullopt;
}

bool KeyBindings::isValid() const {
    std::set<sf::Keyboard::Key> seen;
    for (const auto& own : keys) {
        if (own.empty()) {
            return false;
        }
        for (const sf::Keyboard::Key key : own) {
            // The insertion reports false for a key seen before, so a key listed twice within one
            // action fails just as one shared by two actions does.
            if (isReserved(key) || !seen.insert(key).second) {
                return false;
            }
        }
    }
    return true;
}

bool KeyBindings::operator==(const KeyBindings& other) const {
    // Order counts: the same keys with another one in front compare unequal.
    return keys == other.keys;
}

bool KeyBindings::operator!=(const KeyBindings& other) const {
    return !(*this == other);
}
