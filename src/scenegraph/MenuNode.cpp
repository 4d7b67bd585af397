/*
 * Keeps a list of options, turns key presses into cursor moves, callbacks and signals, and draws
 * the rows. The labels, enabled flags and callbacks are parallel lists that must grow and empty
 * together. Input goes down to the newest submenu first, so a menu reads the keys itself only when
 * it has none open. Callbacks are copied before they run, because one may clear or rebuild the
 * menu that stores it.
 */
#include "scenegraph/MenuNode.h"

#include "core/Configuration.h"
#include "core/GameController.h"
#include "core/GameSignals.h"
#include "core/KeyLatch.h"

#include <SFML/Graphics/Text.hpp>

#include <algorithm>

// In the initialisers width means the parameter, so the background can use it whatever the order
// of the members. The initial line height of 24 is the character size plus a spacing of 0.
MenuNode::MenuNode(int width)
    : background(sf::Vector2f(static_cast<float>(width), 0.f)), textOffsetX(0), textOffsetY(0),
      characterSize(24), lineSpacing(0), cursorVisible(true), width(width), visibleRows(0),
      lineHeight(24), selected(0), maxRows(4), cancelable(false), rightActivates(false),
      leftCancels(false), backgroundColor(sf::Color::Black), textColor(sf::Color::White),
      disabledTextColor(120, 120, 120, 255), cursorColor(sf::Color::Blue),
      outlineColor(sf::Color::White) {
    MenuNode::updateLayout();
}

MenuNode::~MenuNode() = default;

// Drops the options and any open submenus. The colours, sizes and the cancel, refused and right
// callbacks stay as they were set.
void MenuNode::clear() {
    labels.clear();
    enabled.clear();
    callbacks.clear();
    // An old index could lie beyond the options added next.
    selected = 0;
    deleteChildren();
    updateLayout();
    markChanged();
}

void MenuNode::AddOption(const std::string& label, Callback callback, bool isEnabled) {
    labels.push_back(label);
    enabled.push_back(isEnabled);
    callbacks.push_back(std::move(callback));
    updateLayout();
    markChanged();
}

void MenuNode::AddDisabledOption(const std::string& label) {
    // The empty callback is not run, since activate tests the enabled flag first.
    MenuNode::AddOption(label, Callback(), false);
}

void MenuNode::setLabel(std::size_t index, const std::string& label) {
    // at() throws std::out_of_range for a bad index, which makes the unchecked access below valid.
    // An unchanged label asks for no new frame.
    if (labels.at(index) != label) {
        labels[index] = label;
        markChanged();
    }
}

void MenuNode::setCancelCallback(Callback callback) {
    cancelCallback = std::move(callback);
}

void MenuNode::setRefusedCallback(std::function<void(std::size_t)> callback) {
    refusedCallback = std::move(callback);
}

void MenuNode::setRightActivates(bool activates) {
    rightActivates = activates;
}

void MenuNode::setRightCallback(Callback callback) {
    rightCallback = std::move(callback);
}

void MenuNode::setLeftCancels(bool cancels) {
    leftCancels = cancels;
}

void MenuNode::handleInput() {
    // A cancelled submenu has only hidden itself; it is deleted here, on a later call, and not
    // while its own cancel code is still running.
    deleteChildrenIf([](Node& child) { return !child.isVisible(); });
    if (MenuNode* subMenu = findNewestSubMenu()) {
        // Passed on at every call, so a submenu reports to the same receiver whenever it was
        // added.
        subMenu->setSignals(signals);
        subMenu->handleInput();
        return;
    }
    KeyLatch& keys = GameController::getInstance().getKeyLatch();
    // The first triggered action ends the chain: Down wins over Up, and the keys further down are
    // not asked about in this call.
    if (keys.isActionTriggered(KeyAction::Down)) {
        moveDown();
    } else if (keys.isActionTriggered(KeyAction::Up)) {
        moveUp();
    } else if (keys.isActionTriggered(KeyAction::Confirm)) {
        activate();
    } else if (isCancelTriggered(keys)) {
        cancel();
    } else if (keys.isActionTriggered(KeyAction::Right)) {
        handleRight();
    }
}

MenuNode* MenuNode::findNewestSubMenu() const {
    // Only menus are meant to be children of a menu; anything else never takes the keys.
    const auto& children = getChildren();
    // Searches from the back, so of several submenus the last in the list gets the keys.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* subMenu = dynamic_cast<MenuNode*>(child->get())) {
            return subMenu;
        }
    }
    return nullptr;
}

void MenuNode::setSignals(GameSignals* heard) {
    signals = heard;
}

void MenuNode::announce(GameSignal signal) {
    if (signals != nullptr) {
        signals->announce(signal);
    }
}

bool MenuNode::isCancelTriggered(KeyLatch& keys) {
    if (!cancelable) {
        // Left the keys unlatched, for the scene to read.
        return false;
    }
    // Left is asked about only if Cancel was not triggered and leftCancels is set; otherwise it
    // remains for others to read.
    return keys.isActionTriggered(KeyAction::Cancel) ||
           (leftCancels && keys.isActionTriggered(KeyAction::Left));
}

void MenuNode::cancel() {
    // Hidden before the callback runs, so the callback finds the menu closed and can show it
    // again. No member is used after the call.
    setVisibility(false);
    const Callback callback = cancelCallback;
    if (callback) {
        callback();
    }
}

void MenuNode::setCursorVisible(bool visible) {
    if (cursorVisible != visible) {
        cursorVisible = visible;
        markChanged();
    }
}

void MenuNode::moveUp() {
    // The index is unsigned and would wrap below 0. The cursor stops at the first option and does
    // not jump to the last.
    if (selected > 0) {
        --selected;
        markChanged();
        announce(GameSignal::MenuMoved);
    }
}

void MenuNode::moveDown() {
    // Adding to the index, not subtracting from the size, keeps the test right for an empty menu.
    // With 3 options the cursor stops at 2; disabled options can be selected too.
    if (selected + 1 < labels.size()) {
        ++selected;
        markChanged();
        announce(GameSignal::MenuMoved);
    }
}

void MenuNode::handleRight() {
    if (!rightActivates) {
        return;
    }
    // The right callback replaces activation altogether: it runs even if the selected option is
    // disabled or the menu is empty.
    if (rightCallback) {
        const Callback callback = rightCallback;
        callback();
    } else {
        activate();
    }
}

void MenuNode::updateLayout() {
    // With 6 options, 4 rows at most and a line height of 24, the background becomes 96 high.
    visibleRows = std::min(static_cast<int>(labels.size()), maxRows);
    background.setSize(
        sf::Vector2f(static_cast<float>(width), static_cast<float>(visibleRows * lineHeight)));
    background.setFillColor(backgroundColor);
    background.setOutlineColor(outlineColor);
    background.setOutlineThickness(1.f);
    markChanged();
}

void MenuNode::activate() {
    // Catches the empty menu, where selected is 0 and there is nothing to index.
    if (selected >= labels.size()) {
        return;
    }
    if (enabled[selected]) {
        // Announced before the callback, which may change this menu. A refused option gives no
        // such signal, only its index to the refused callback.
        announce(GameSignal::MenuConfirmed);
        const Callback callback = callbacks[selected];
        callback();
    } else if (refusedCallback) {
        const auto callback = refusedCallback;
        callback(selected);
    }
}

void MenuNode::setCancelable(bool isCancelable) {
    cancelable = isCancelable;
}

void MenuNode::setMaxRows(int rows) {
    // A count of 0 or less is ignored and the former limit stays.
    if (rows > 0) {
        maxRows = rows;
    }
    markChanged();
}

void MenuNode::setBackgroundColor(const sf::Color& color) {
    backgroundColor = color;
    updateLayout();
}

void MenuNode::setOutlineColor(const sf::Color& color) {
    outlineColor = color;
    updateLayout();
}

void MenuNode::setTextColor(const sf::Color& color) {
    textColor = color;
    markChanged();
}

void MenuNode::setDisabledTextColor(const sf::Color& color) {
    disabledTextColor = color;
    markChanged();
}

void MenuNode::setCursorColor(const sf::Color& color) {
    cursorColor = color;
    markChanged();
}

void MenuNode::setCursorTexture(const sf::Texture* texture) {
    // Null brings back the plain coloured bar. The sprite only refers to the texture, which must
    // therefore outlive its use here.
    if (texture == nullptr) {
        cursorSprite.reset();
    } else {
        cursorSprite = std::make_unique<sf::Sprite>(*texture);
    }
    markChanged();
}

void MenuNode::setTextOffset(int x, int y) {
    textOffsetX = x;
    textOffsetY = y;
    markChanged();
}

void MenuNode::setCharacterSize(int size) {
    characterSize = size;
    // Derived here and in setLineSpacing, so the two setters can be called in either order: size
    // 24 with spacing 4 gives 28.
    lineHeight = characterSize + lineSpacing;
    markChanged();
}

void MenuNode::setLineSpacing(int spacing) {
    lineSpacing = spacing;
    lineHeight = characterSize + lineSpacing;
    markChanged();
}

unsigned int MenuNode::getSelected() const {
    return selected;
}

std::size_t MenuNode::getOptionCount() const {
    return labels.size();
}

const std::string& MenuNode::getLabel(std::size_t index) const {
    return labels.at(index);
}

bool MenuNode::isOptionEnabled(std::size_t index) const {
    return enabled.at(index);
}

int MenuNode::getMaxRows() const {
    return maxRows;
}

int MenuNode::getVisibleRows() const {
    return visibleRows;
}

int MenuNode::getLineHeight() const {
    return lineHeight;
}

int MenuNode::getCharacterSize() const {
    return characterSize;
}

bool MenuNode::getRightActivates() const {
    return rightActivates;
}

void MenuNode::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    // Painted from back to front: the cursor covers the background, and the labels stay readable
    // on top of the cursor.
    target.draw(background, sf::RenderStates(transform));
    drawCursor(target, transform);
    drawLabels(target, transform);
}

void MenuNode::drawCursor(sf::RenderTarget& target, const sf::Transform& transform) {
    // The cursor stands only on an option, and never below the rows drawn.
    if (!cursorVisible || selected >= labels.size() ||
        selected >= static_cast<unsigned int>(maxRows)) {
        return;
    }
    sf::Transform row = transform;
    // Option 2 with a line height of 24 puts the cursor 48 below the menu's top.
    row.translate(0.f, static_cast<float>(static_cast<int>(selected) * lineHeight));
    if (cursorSprite) {
        // The sprite keeps its own size; only the plain bar is fitted to the row.
        target.draw(*cursorSprite, sf::RenderStates(row));
        return;
    }
    sf::RectangleShape cursor(
        sf::Vector2f(static_cast<float>(width), static_cast<float>(lineHeight)));
    cursor.setFillColor(cursorColor);
    target.draw(cursor, sf::RenderStates(row));
}

void MenuNode::drawLabels(sf::RenderTarget& target, const sf::Transform& transform) const {
    const sf::Font& font = Configuration::getInstance().getFont();
    // A negative size would wrap to an enormous unsigned one.
    const auto size = static_cast<unsigned int>(std::max(characterSize, 0));
    // Bounded by the label count as well, so the indexing below stays in range.
    const int rows = std::min(visibleRows, static_cast<int>(labels.size()));
    for (int i = 0; i < rows; ++i) {
        const auto index = static_cast<std::size_t>(i);
        sf::Transform row = transform;
        // The offset shifts the text only; the cursor and the background ignore it.
        row.translate(static_cast<float>(textOffsetX),
                      static_cast<float>(i * lineHeight + textOffsetY));
        sf::Text text(sf::String(labels[index]), font, 30);
        // Replaces the 30 given to the constructor.
        text.setCharacterSize(size);
        text.setFillColor(enabled[index] ? textColor : disabledTextColor);
        target.draw(text, sf::RenderStates(row));
    }
}
