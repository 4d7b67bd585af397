#pragma once

#include "scenegraph/Node.h"

#include <string>

class DrawableNode;
class TextNode;

namespace sf {
class RectangleShape;
}

// A short notice of where the party is, centred across the window on a dark
// box, near its top unless told otherwise: a title and, below it in smaller
// letters, a note that may be empty. It shows for a few seconds after each
// show() and then hides.
class LevelBanner : public Node {
public:
    static constexpr float shownSeconds = 2.5f;

    explicit LevelBanner(int windowWidth);
    virtual ~LevelBanner();

    void show(const std::string& title, const std::string& note);
    // Moves the box so that its top edge stands at y (window pixels).
    void setTop(float y);
    // The box in window pixels.
    sf::FloatRect getArea();
    // Counts the time shown down and hides the banner once it has passed.
    void update(float dt) override;

    std::string getTitle() const;
    std::string getNote() const;
    float getTimeLeft() const;

private:
    void layout();

    int windowWidth;
    float top;
    sf::RectangleShape* boxShape;
    DrawableNode* box;
    TextNode* title;
    TextNode* note;
    float timeLeft;
};
