/*
 * Turns a menu of settings and key rows into edits of a copy of the store's settings, which goes
 * back to the store only when it differs. Every update rewrites the labels, latches held keys when
 * asked to, and then either looks for a key to bind or hands input to the sideways handling and
 * the menu. The optional captured switches between those two modes: startCapture sets it,
 * endCapture clears it, and both tell the context's key capture. Row values double as menu
 * indices, so the menu's options must be added in the order of Row.
 */
#include "scenes/SceneManagerOptions.h"

#include "core/Context.h"
#include "core/GameController.h"
#include "core/KeyCapture.h"
#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/SettingsStore.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/MenuNode.h"
#include "scenegraph/TextNode.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const sf::Color parchment(232, 214, 170);
const sf::Color ink(60, 40, 20);
const sf::Color cursor(196, 160, 104);
const int menuWidth = 480;
const int characterSize = 20;
const int lineSpacing = 8;
const float menuTop = 64.f;
const float hintTop = 440.f;

std::string text(const std::string& key) {
    return Localization::getInstance().get(key);
}

std::string formatted(const std::string& key, const std::vector<std::string>& values) {
    return Localization::getInstance().getFormatted(key, values);
}

std::string onOff(bool on) {
    return text(on ? "options.on" : "options.off");
}

std::string actionName(KeyBindings::Action action) {
    return text(std::string("options.key.") + KeyBindings::getName(action));
}

// Joins the key names with a comma and a space, putting the separator before each name but the
// first, so one key gives just its name and no keys give an empty string.
std::string keyList(const std::vector<sf::Keyboard::Key>& keys) {
    std::string list;
    for (const sf::Keyboard::Key key : keys) {
        list += (list.empty() ? "" : ", ") + KeyNames::toName(key);
    }
    return list;
}

std::unique_ptr<DrawableNode> rectangle(const sf::FloatRect& area, const sf::Color& colour) {
    auto* shape = new sf::RectangleShape(sf::Vector2f(area.width, area.height));
    shape->setPosition(area.left, area.top);
    shape->setFillColor(colour);
    shape->setOutlineColor(ink);
    // Black marks the backdrop that fills the whole target, which needs no border; any other
    // colour gets a border of 2 pixels.
    shape->setOutlineThickness(colour == sf::Color::Black ? 0.f : 2.f);
    return std::make_unique<DrawableNode>(shape);
}

} // namespace

SceneManagerOptions::SceneManagerOptions(sf::RenderTarget* target, int width, int height,
                                         SettingsStore& store)
    : SceneManager(target, width, height), store(store), hint(nullptr), closed(false),
      latchHeldKeys(true) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    Node* gui = getGuiRoot();
    gui->addChild(rectangle({0.f, 0.f, w, h}, sf::Color::Black));
    gui->addChild(
        rectangle({(w - menuWidth) / 2.f - 16.f, 8.f, menuWidth + 32.f, h - 16.f}, parchment));
    auto* title = gui->addChild(std::make_unique<TextNode>(text("options.title")));
    title->setColor(ink);
    // Rounded down so that the text starts on a whole pixel: on a target 640 wide, a title 101
    // wide would start at 269.5 and is put at 269. The width is measured after the text is set.
    title->translate(std::floor((w - title->getBoundingBox().width) / 2.f), 16.f);
    hint = gui->addChild(std::make_unique<TextNode>());
    hint->setCharacterSize(16);
    hint->setColor(ink);
    hint->translate((w - menuWidth) / 2.f, hintTop);
    // The order matters: showSettings writes labels into the menu that buildMenu registers, and
    // showKeyHint writes into the hint node made above.
    buildMenu();
    showSettings();
    showKeyHint();
}

SceneManagerOptions::~SceneManagerOptions() {
    // The screen can be destroyed while a key is still awaited. Without this the context's key
    // capture would stay switched on after the screen is gone. The context is checked first
    // because captured alone does not prove that one is still set.
    if (captured && hasContext()) {
        getContext().keyCapture.setCapturing(false);
    }
}

void SceneManagerOptions::buildMenu() {
    auto* menu = getGuiRoot()->addChild(std::make_unique<MenuNode>(menuWidth));
    menu->translate(static_cast<float>((getWidth() - menuWidth) / 2), menuTop);
    // The labels start empty and are filled by showSettings. Each callback captures its row by
    // value, since the loop variable is gone by the time an option is chosen.
    for (int row = 0; row < RowCount; ++row) {
        menu->AddOption(
            "", [this, row] { choose(row); }, true);
    }
    menu->setMaxRows(RowCount);
    menu->setCharacterSize(characterSize);
    menu->setLineSpacing(lineSpacing);
    menu->setTextOffset(8, 2);
    menu->setBackgroundColor(sf::Color::Transparent);
    menu->setOutlineColor(sf::Color::Transparent);
    menu->setTextColor(ink);
    menu->setCursorColor(cursor);
    menu->setCancelable(true);
    menu->setCancelCallback([this] { closed = true; });
    setMenu(menu);
}

// Reads everything afresh from the store and keeps no copy here, so the labels cannot drift from
// the settings in force. It needs the menu to have all its rows already.
void SceneManagerOptions::showSettings() {
    const Settings& settings = store.getSettings();
    MenuNode* menu = getMenu();
    menu->setLabel(Volume, formatted("options.volume", {std::to_string(settings.volume)}));
    menu->setLabel(Sound, formatted("options.sound", {onOff(settings.soundOn)}));
    menu->setLabel(Fullscreen, formatted("options.fullscreen", {onOff(settings.fullscreen)}));
    menu->setLabel(Scaling,
                   formatted("options.scaling", {text(settings.scaling == Settings::Scaling::Crisp
                                                          ? "options.scaling.crisp"
                                                          : "options.scaling.stretch")}));
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        const auto bound = static_cast<KeyBindings::Action>(action);
        // Key rows follow the value rows without a gap: FirstKeyRow is 4, so action 0 is on row 4
        // and action 3 on row 7. choose does the reverse subtraction, so the two must stay in
        // step.
        menu->setLabel(static_cast<std::size_t>(FirstKeyRow + action),
                       formatted("options.key_row",
                                 {actionName(bound), keyList(settings.keys.getKeys(bound))}));
    }
    menu->setLabel(RestoreDefaults, text("options.defaults"));
    menu->setLabel(Back, text("options.back"));
}

bool SceneManagerOptions::isFinished() {
    return closed;
}

bool SceneManagerOptions::waitsForKeys() {
    return true;
}

void SceneManagerOptions::onUpdate() {
    // The settings may change elsewhere too (the sound key, fullscreen).
    showSettings();
    if (latchHeldKeys) {
        // A key held from the menu that opened the screen, or from the capture
        // that just ended, must be let go first.
        GameController::getInstance().getKeyLatch().latchHeld();
        latchHeldKeys = false;
    }
    // While a key is awaited the menu gets no input at all; otherwise the key being bound could
    // also move the cursor or choose a row.
    if (captured) {
        captureKey();
        return;
    }
    // A sideways step uses up the update, so the menu does not handle the same key press as well.
    if (!handleSideways()) {
        getMenu()->handleInput();
    }
}

bool SceneManagerOptions::handleSideways() {
    const unsigned row = getMenu()->getSelected();
    // The rows up to Scaling are the ones with values. On key rows, defaults and Back, Left and
    // Right are left to the menu.
    if (row > Scaling) {
        return false;
    }
    GameController& controller = GameController::getInstance();
    // Right is asked first and so wins when both are triggered in the same update.
    const int steps = controller.isActionTriggered(KeyAction::Right)  ? 1
                      : controller.isActionTriggered(KeyAction::Left) ? -1
                                                                      : 0;
    if (steps == 0) {
        return false;
    }
    if (row == Volume) {
        stepVolume(steps, false);
    } else {
        // Sound, fullscreen and scaling have two values each, so Left and Right both switch to the
        // other one and the direction is dropped.
        choose(static_cast<int>(row));
    }
    return true;
}

// Works on a copy of the settings. The rows that break out of the switch share the one call to
// change at the end; volume, Back and the key rows return early because they store their change
// elsewhere or have none to store.
void SceneManagerOptions::choose(int row) {
    Settings settings = store.getSettings();
    switch (row) {
    case Volume:
        // Confirm can only step upwards, so it wraps to reach the low volumes again; Left and
        // Right stop at the ends instead.
        stepVolume(1, true);
        return;
    case Sound:
        settings.soundOn = !settings.soundOn;
        break;
    case Fullscreen:
        settings.fullscreen = !settings.fullscreen;
        break;
    case Scaling:
        settings.scaling = settings.scaling == Settings::Scaling::Crisp ? Settings::Scaling::Stretch
                                                                        : Settings::Scaling::Crisp;
        break;
    case RestoreDefaults:
        // Replaces the whole object, so the key bindings go back to their defaults together with
        // the values.
        settings = Settings();
        setHint(text("options.defaults_restored"));
        break;
    case Back:
        closed = true;
        return;
    default:
        // What remains are the key rows: row 6 less FirstKeyRow, 4, is action 2.
        startCapture(static_cast<KeyBindings::Action>(row - FirstKeyRow));
        return;
    }
    change(settings);
}

// With wrap, a step that would pass the maximum lands on 0, even if it started just below the
// maximum. Without wrap the result is held between 0 and the maximum.
void SceneManagerOptions::stepVolume(int steps, bool wrap) {
    Settings settings = store.getSettings();
    const int volume = settings.volume + steps * Settings::volumeStep;
    if (wrap && volume > Settings::maxVolume) {
        settings.volume = 0;
    } else {
        settings.volume = std::clamp(volume, 0, Settings::maxVolume);
    }
    change(settings);
}

// Skips the store when nothing differs, as when Left is pressed at volume 0. The labels are
// refreshed either way.
void SceneManagerOptions::change(const Settings& settings) {
    if (settings != store.getSettings()) {
        store.change(settings);
    }
    showSettings();
}

void SceneManagerOptions::startCapture(KeyBindings::Action action) {
    captured = action;
    // Forgets the keys seen by an earlier capture, so that the first look of this one sets a new
    // baseline.
    heldBefore.reset();
    getContext().keyCapture.setCapturing(true);
    getMenu()->setCursorVisible(false);
    // The action must have at least one key, because the prompt names the first.
    const auto& keys = store.getSettings().keys.getKeys(action);
    setHint(formatted("options.press_key", {actionName(action), KeyNames::toName(keys.front())}));
}

void SceneManagerOptions::captureKey() {
    const KeySet held = readHeldKeys();
    // The first look only learns what is held already (the key that chose
    // the row, say): the key to bind is one pressed after it.
    const KeySet pressed = heldBefore ? held & ~*heldBefore : KeySet();
    // Stored on every look, so a key that is let go and pressed again counts as new.
    heldBefore = held;
    // If several keys go down between two looks, the one with the lowest key code is bound and the
    // others are ignored.
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key) {
        if (pressed.test(static_cast<std::size_t>(key))) {
            bindKey(static_cast<sf::Keyboard::Key>(key));
            return;
        }
    }
}

void SceneManagerOptions::bindKey(sf::Keyboard::Key key) {
    // captured must hold an action here; captureKey, the only caller, runs only while it does.
    const KeyBindings::Action action = *captured;
    const std::string keyName = KeyNames::toName(key);
    // Tested before bind is tried, so Escape ends the capture without changing a binding.
    if (key == sf::Keyboard::Escape) {
        const auto& keys = store.getSettings().keys.getKeys(action);
        endCapture(
            formatted("options.key_kept", {actionName(action), KeyNames::toName(keys.front())}));
        return;
    }
    Settings settings = store.getSettings();
    // Binds in the copy. On a refusal the copy is dropped and the store keeps its keys; on success
    // change writes it back.
    const KeyBindings::BindResult result = settings.keys.bind(action, key);
    if (result.refusal == KeyBindings::Refusal::Reserved) {
        endCapture(formatted("options.key_reserved", {keyName}));
    } else if (result.refusal == KeyBindings::Refusal::BoundElsewhere) {
        // The holder is read only for this refusal, where another action has the key.
        endCapture(formatted("options.key_taken", {keyName, actionName(*result.holder)}));
    } else {
        change(settings);
        endCapture(formatted("options.key_bound", {actionName(action), keyName}));
    }
}

void SceneManagerOptions::endCapture(const std::string& hintText) {
    captured.reset();
    getContext().keyCapture.setCapturing(false);
    getMenu()->setCursorVisible(true);
    // The key just pressed is still down. Latching it at the next update, before the menu gets
    // input again, keeps it from acting there, for example when it was just bound to a walking
    // direction.
    latchHeldKeys = true;
    setHint(hintText);
}

// Asks for physical keys and not for actions, since a key with no action yet must be bindable too.
// Counting from 0 leaves out SFML's Unknown key, which is -1.
KeySet SceneManagerOptions::readHeldKeys() const {
    const GameController& controller = GameController::getInstance();
    KeySet held;
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key) {
        if (controller.isKeyPressed(static_cast<sf::Keyboard::Key>(key))) {
            held.set(static_cast<std::size_t>(key));
        }
    }
    return held;
}

// Runs once, from the constructor; messages about captures and defaults replace this text later.
void SceneManagerOptions::showKeyHint() {
    const KeyBindings& keys = store.getSettings().keys;
    const auto first = [&keys](KeyBindings::Action action) {
        return KeyNames::toName(keys.getKeys(action).front());
    };
    setHint(formatted("options.hint", {first(KeyBindings::Confirm), first(KeyBindings::WalkLeft),
                                       first(KeyBindings::WalkRight), first(KeyBindings::Cancel)}));
}

void SceneManagerOptions::setHint(const std::string& hintText) {
    hint->setString(hintText);
}

std::string SceneManagerOptions::getHint() const {
    return hint->getString();
}

std::optional<KeyBindings::Action> SceneManagerOptions::getCapturedAction() const {
    return captured;
}
