#pragma once

#include "core/KeyBindings.h"
#include "core/KeySet.h"
#include "core/Settings.h"
#include "scenes/SceneManager.h"

#include <optional>
#include <string>

class SettingsStore;
class TextNode;

// The options screen of the main menu: the volume, the sound, fullscreen,
// scaling and the keys of every action, and a way back to the defaults.
// Every change goes to the settings store at once.
//
// Choosing a key waits for the next key pressed on the keyboard and binds
// it; a key another action has, or one the game keeps for itself, is refused
// with a message, and Escape leaves the key as it was.
class SceneManagerOptions : public SceneManager {
public:
    enum Row {
        Volume,
        Sound,
        Fullscreen,
        Scaling,
        FirstKeyRow,
        RestoreDefaults = FirstKeyRow + KeyBindings::ActionCount,
        Back,
        RowCount
    };

    SceneManagerOptions(sf::RenderTarget* target, int width, int height, SettingsStore& store);
    virtual ~SceneManagerOptions();

    bool isFinished() override;
    bool waitsForKeys() override;

    // The line under the menu: what the keys do, or what just happened.
    std::string getHint() const;
    // The action whose key is awaited, if any.
    std::optional<KeyBindings::Action> getCapturedAction() const;
    using SceneManager::getMenu;

protected:
    void onUpdate() override;

private:
    void buildMenu();
    void showSettings();
    void choose(int row);
    // Left and Right on a row that has values; true when one was taken.
    bool handleSideways();
    void stepVolume(int steps, bool wrap);
    void change(const Settings& settings);
    void startCapture(KeyBindings::Action action);
    void captureKey();
    void bindKey(sf::Keyboard::Key key);
    void endCapture(const std::string& hint);
    KeySet readHeldKeys() const;
    // What the keys do here, by the keys bound now.
    void showKeyHint();
    void setHint(const std::string& text);

    SettingsStore& store;
    TextNode* hint;
    bool closed;
    std::optional<KeyBindings::Action> captured;
    // The keys held when the capture looked last; none before its first look.
    std::optional<KeySet> heldBefore;
    // Keys held as a capture or the screen ends must be let go first.
    bool latchHeldKeys;
};
