#pragma once

#include "core/GameSignal.h"
#include "scenegraph/Node.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameSignals;
class KeyLatch;

// A keyboard-driven vertical list of text options with a cursor. At most
// maxRows rows are drawn (there is no scrolling): options beyond them can be
// selected and activated, but show neither label nor cursor.
//
// The children of a menu are its sub-menus. While one is visible the newest
// visible sub-menu takes the keys; a sub-menu that has hidden itself is
// deleted at its parent's next input pass.
//
// Callbacks may clear, hide or replace the menu that runs them: a menu runs a
// callback as the last thing it does in an input pass, from a copy.
class MenuNode : public Node {
public:
    using Callback = std::function<void()>;

    explicit MenuNode(int width);
    virtual ~MenuNode();

    // Removes every option and deletes every sub-menu; the selection goes back to 0.
    virtual void clear();
    // Precondition: an enabled option has a callback. Activating an enabled
    // option without one is a programming error (std::bad_function_call).
    virtual void AddOption(const std::string& label, Callback callback, bool enabled);
    // An option that is shown in the disabled colour and never runs anything.
    virtual void AddDisabledOption(const std::string& label);
    // Shows another label for an option; its callback and the selection stay.
    void setLabel(std::size_t index, const std::string& label);
    virtual void setCancelCallback(Callback callback);
    // Run with the option's index when an activation falls on a disabled
    // option, which runs nothing itself: to tell the player why.
    void setRefusedCallback(std::function<void(std::size_t)> callback);
    virtual void setRightActivates(bool activates);
    // Run by the Right action when right activation is on; without it, Right confirms.
    virtual void setRightCallback(Callback callback);
    virtual void setLeftCancels(bool cancels);
    // One pass of keyboard handling: at most one action per pass, asked of the
    // key latch in the order Down, Up, Confirm, Cancel (or Left), Right.
    virtual void handleInput();
    virtual void setCursorVisible(bool visible);
    virtual void moveUp();
    virtual void moveDown();
    virtual void handleRight();
    // Sizes the box for the options shown and applies its colours.
    virtual void updateLayout();

    // Runs the selected option's callback if it is enabled.
    void activate();
    // Whether Cancel (and Left, with setLeftCancels) hides the menu.
    void setCancelable(bool cancelable);
    // Values of 0 or less are ignored. Takes effect at the next layout.
    void setMaxRows(int rows);
    void setBackgroundColor(const sf::Color& color);
    void setOutlineColor(const sf::Color& color);
    void setTextColor(const sf::Color& color);
    void setDisabledTextColor(const sf::Color& color);
    void setCursorColor(const sf::Color& color);
    // The cursor becomes a sprite of the whole texture, which must outlive the
    // menu; null goes back to the rectangle cursor.
    void setCursorTexture(const sf::Texture* texture);
    void setTextOffset(int x, int y);
    // The two below change the row height at once, the box at the next layout.
    void setCharacterSize(int size);
    void setLineSpacing(int spacing);

    unsigned int getSelected() const;
    std::size_t getOptionCount() const;
    const std::string& getLabel(std::size_t index) const;
    bool isOptionEnabled(std::size_t index) const;
    int getMaxRows() const;
    int getVisibleRows() const;
    int getLineHeight() const;
    int getCharacterSize() const;
    // The newest sub-menu, which takes the keys while it is visible; null
    // when there is none.
    MenuNode* findNewestSubMenu() const;
    // Where the menu tells of a moved cursor and a chosen option (not owned;
    // null tells nobody). A menu hands them on to the sub-menu it lets take
    // the keys.
    void setSignals(GameSignals* signals);

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

    bool getRightActivates() const;

private:
    bool isCancelTriggered(KeyLatch& keys);
    void announce(GameSignal signal);
    void cancel();
    void drawCursor(sf::RenderTarget& target, const sf::Transform& transform);
    void drawLabels(sf::RenderTarget& target, const sf::Transform& transform) const;

    sf::RectangleShape background;
    std::unique_ptr<sf::Sprite> cursorSprite;
    int textOffsetX;
    int textOffsetY;
    int characterSize;
    int lineSpacing;
    bool cursorVisible;
    int width;
    int visibleRows;
    int lineHeight;
    unsigned int selected;
    int maxRows;
    std::vector<std::string> labels;
    std::vector<bool> enabled;
    std::vector<Callback> callbacks;
    Callback cancelCallback;
    std::function<void(std::size_t)> refusedCallback;
    bool cancelable;
    Callback rightCallback;
    bool rightActivates;
    bool leftCancels;
    sf::Color backgroundColor;
    sf::Color textColor;
    sf::Color disabledTextColor;
    sf::Color cursorColor;
    sf::Color outlineColor;
    GameSignals* signals = nullptr;
};
