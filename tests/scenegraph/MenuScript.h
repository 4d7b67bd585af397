#pragma once

#include "core/Configuration.h"
#include "scenegraph/MenuNode.h"
#include "support/ScriptedGame.h"

#include <sstream>
#include <string>

// Drives a menu one input pass at a time. Each word of a script is one pass,
// holding the keys its letters name (U, D, L, R the arrows, C Confirm,
// X Cancel); every key is released and its latch freed before the next word.
// The word "=" is one more pass with the same keys still held.
class MenuScript : public ScriptedGame {
protected:
    void run(MenuNode& menu, const std::string& script) {
        std::istringstream words(script);
        std::string word;
        while (words >> word) {
            pass(menu, word);
        }
        releaseKeys();
    }

    void pass(MenuNode& menu, const std::string& word) {
        if (word != "=") {
            releaseKeys();
            for (const char letter : word) {
                keys.press(keyOf(letter));
            }
        }
        menu.handleInput();
    }

    void releaseKeys() {
        keys.releaseAll();
        // With no scene on the stack a tick only frees the latches of released keys.
        controller().tick();
    }

    static sf::Keyboard::Key keyOf(char letter) {
        const std::string letters = "UDRLCX";
        const auto action = static_cast<KeyAction>(letters.find(letter));
        return Configuration::getInstance().getKey(action);
    }
};
