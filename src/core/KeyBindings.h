#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

// The keys the player uses for each thing the game lets them do. The game
// itself always reads its own keys (the arrow keys, Space, Delete and M);
// the player's keys are turned into those as they are pressed, so that the
// rules, and every recording of a run, never depend on the bindings.
class KeyBindings {
public:
    enum Action { WalkUp, WalkDown, WalkRight, WalkLeft, Confirm, Cancel, Sound, ActionCount };

    enum class Refusal {
        None,
        // A key the game keeps for itself (the level-up test key, fullscreen).
        Reserved,
        // Another action has it already.
        BoundElsewhere
    };

    struct BindResult {
        Refusal refusal;
        // The action that has the key, when it is bound elsewhere.
        std::optional<Action> holder;
    };

    // The arrow keys, Space and Delete, M; Return confirms and Escape and
    // Backspace cancel too.
    KeyBindings();

    // The key the game reads for the action.
    static sf::Keyboard::Key gameKey(Action action);
    // The name of the action in the settings file ("walk-up", "confirm").
    static const char* getName(Action action);
    static std::optional<Action> fromName(const std::string& name);
    static bool isReserved(sf::Keyboard::Key key);

    // The first key is the one the player chose; the others come with it
    // (the second keys). Never empty.
    const std::vector<sf::Keyboard::Key>& getKeys(Action action) const;
    // Makes the key the first key of the action, in place of the old first
    // key, unless it is reserved or another action has it. A second key of
    // the same action moves to the front.
    BindResult bind(Action action, sf::Keyboard::Key key);
    // Sets all of an action's keys, as a settings file lists them; no check.
    void setKeys(Action action, const std::vector<sf::Keyboard::Key>& keys);
    // The action a key is bound to, if any.
    std::optional<Action> actionOf(sf::Keyboard::Key key) const;
    // Every key is bound at most once, none is reserved and every action has a key.
    bool isValid() const;

    bool operator==(const KeyBindings& other) const;
    bool operator!=(const KeyBindings& other) const;

private:
    std::array<std::vector<sf::Keyboard::Key>, ActionCount> keys;
};
