/*
 * Translates between keyboard keys and their text names through one table of pairs, built on first
 * use and scanned from front to back in both directions. Writing a key takes its name from the
 * table, or its decimal code when it has none. Reading tries the names first and then accepts a
 * short run of digits as a code. Since no name in the table consists of digits alone, a text
 * cannot mean both a name and a code.
 */
#include "core/KeyNames.h"

#include <utility>
#include <vector>

namespace {

using NamedKey = std::pair<sf::Keyboard::Key, std::string>;

// Lists the individually named keys, then appends the letters, digits and function keys by
// counting. The counted groups rely on SFML numbering the keys of each group consecutively.
std::vector<NamedKey> makeNamedKeys() {
    // Every key SFML knows, named as SFML names it.
    std::vector<NamedKey> keys = {{sf::Keyboard::Up, "Up"},
                                  {sf::Keyboard::Down, "Down"},
                                  {sf::Keyboard::Left, "Left"},
                                  {sf::Keyboard::Right, "Right"},
                                  {sf::Keyboard::Space, "Space"},
                                  {sf::Keyboard::Delete, "Delete"},
                                  {sf::Keyboard::Escape, "Escape"},
                                  {sf::Keyboard::Enter, "Enter"},
                                  {sf::Keyboard::Backspace, "Backspace"},
                                  {sf::Keyboard::Tab, "Tab"},
                                  {sf::Keyboard::LShift, "LShift"},
                                  {sf::Keyboard::RShift, "RShift"},
                                  {sf::Keyboard::LControl, "LControl"},
                                  {sf::Keyboard::RControl, "RControl"},
                                  {sf::Keyboard::LAlt, "LAlt"},
                                  {sf::Keyboard::RAlt, "RAlt"},
                                  {sf::Keyboard::LSystem, "LSystem"},
                                  {sf::Keyboard::RSystem, "RSystem"},
                                  {sf::Keyboard::Menu, "Menu"},
                                  {sf::Keyboard::LBracket, "LBracket"},
                                  {sf::Keyboard::RBracket, "RBracket"},
                                  {sf::Keyboard::Semicolon, "Semicolon"},
                                  {sf::Keyboard::Comma, "Comma"},
                                  {sf::Keyboard::Period, "Period"},
                                  {sf::Keyboard::Quote, "Quote"},
                                  {sf::Keyboard::Slash, "Slash"},
                                  {sf::Keyboard::Backslash, "Backslash"},
                                  {sf::Keyboard::Tilde, "Tilde"},
                                  {sf::Keyboard::Equal, "Equal"},
                                  {sf::Keyboard::Hyphen, "Hyphen"},
                                  {sf::Keyboard::PageUp, "PageUp"},
                                  {sf::Keyboard::PageDown, "PageDown"},
                                  {sf::Keyboard::End, "End"},
                                  {sf::Keyboard::Home, "Home"},
                                  {sf::Keyboard::Insert, "Insert"},
                                  {sf::Keyboard::Add, "Add"},
                                  {sf::Keyboard::Subtract, "Subtract"},
                                  {sf::Keyboard::Multiply, "Multiply"},
                                  {sf::Keyboard::Divide, "Divide"},
                                  {sf::Keyboard::Pause, "Pause"}};
    // The same offset picks the key and its letter: 11 gives sf::Keyboard::A + 11 and 'A' + 11, so
    // L is named "L".
    for (int letter = 0; letter < 26; ++letter) {
        keys.emplace_back(static_cast<sf::Keyboard::Key>(sf::Keyboard::A + letter),
                          std::string(1, static_cast<char>('A' + letter)));
    }
    // The prefixes tell the two rows of digits apart and keep them clear of bare key codes: "Num5"
    // is the 5 of the main row, while "5" is read as key code 5, which SFML gives to F.
    for (int digit = 0; digit < 10; ++digit) {
        keys.emplace_back(static_cast<sf::Keyboard::Key>(sf::Keyboard::Num0 + digit),
                          "Num" + std::to_string(digit));
        keys.emplace_back(static_cast<sf::Keyboard::Key>(sf::Keyboard::Numpad0 + digit),
                          "Numpad" + std::to_string(digit));
    }
    // Counts from 1 to match the names, hence the - 1: for 12 the key is F1 + 11, named "F12".
    for (int function = 1; function <= 15; ++function) {
        keys.emplace_back(static_cast<sf::Keyboard::Key>(sf::Keyboard::F1 + function - 1),
                          "F" + std::to_string(function));
    }
    return keys;
}

// The table is built once, on the first call, and lives until the process ends, so the reference
// stays valid for callers.
const std::vector<NamedKey>& namedKeys() {
    static const std::vector<NamedKey> keys = makeNamedKeys();
    return keys;
}

// At most three digits, so that std::stoi can neither throw nor overflow on a text that passes.
// The empty text needs its own test, because find_first_not_of finds nothing wrong with it.
bool isKeyCode(const std::string& text) {
    return !text.empty() && text.size() <= 3 &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

std::string KeyNames::toName(sf::Keyboard::Key key) {
    for (const NamedKey& named : namedKeys()) {
        if (named.first == key) {
            return named.second;
        }
    }
    return std::to_string(static_cast<int>(key));
}

// Names must match exactly, case included: "Up" is found, "up" is not.
std::optional<sf::Keyboard::Key> KeyNames::fromName(const std::string& name) {
    for (const NamedKey& named : namedKeys()) {
        if (named.second == name) {
            return named.first;
        }
    }
    // The upper bound keeps the result a valid bit index for a KeySet. Leading zeros are accepted,
    // so "007" reads as code 7.
    if (isKeyCode(name) && std::stoi(name) < sf::Keyboard::KeyCount) {
        return static_cast<sf::Keyboard::Key>(std::stoi(name));
    }
    return std::nullopt;
}
