/*
 * Lays out a title and an optional note on a box and hides them when a countdown runs out. show()
 * sets the texts, computes the layout and starts the countdown, which update() runs down.
 * Positions depend on the measured texts, so layout() runs again whenever the texts or the top
 * edge change.
 */
#include "scenes/LevelBanner.h"

#include "scenegraph/DrawableNode.h"
#include "scenegraph/TextNode.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const unsigned titleSize = 28;
const unsigned noteSize = 18;
const float usualTop = 36.f;
const float padding = 12.f;
const float lineGap = 6.f;
const sf::Color boxColour(12, 9, 16, 200);
const sf::Color boxOutline(200, 170, 90);
const sf::Color noteColour(230, 205, 140);

// The distance from the text's origin to its right edge, which includes any gap before the first
// letter.
float widthOf(TextNode& text) {
    const sf::FloatRect bounds = text.getBoundingBox();
    return bounds.left + bounds.width;
}

} // namespace

LevelBanner::LevelBanner(int windowWidth)
    : windowWidth(windowWidth), top(usualTop), boxShape(new sf::RectangleShape()), box(nullptr),
      title(nullptr), note(nullptr), timeLeft(0.f) {
    boxShape->setFillColor(boxColour);
    boxShape->setOutlineColor(boxOutline);
    boxShape->setOutlineThickness(1.f);
    box = addChild(std::make_unique<DrawableNode>(boxShape));
    title = addChild(std::make_unique<TextNode>());
    title->setCharacterSize(titleSize);
    note = addChild(std::make_unique<TextNode>());
    note->setCharacterSize(noteSize);
    note->setColor(noteColour);
    // Hidden with no time left, the banner stays so until show() is called.
    setVisibility(false);
}

LevelBanner::~LevelBanner() = default;

void LevelBanner::show(const std::string& titleText, const std::string& noteText) {
    title->setString(titleText);
    note->setString(noteText);
    // Each show() returns to the usual height, so setTop() has to be called after it to move this
    // notice.
    top = usualTop;
    layout();
    timeLeft = shownSeconds;
    setVisibility(true);
}

void LevelBanner::setTop(float y) {
    top = std::floor(y);
    layout();
}

sf::FloatRect LevelBanner::getArea() {
    // The size leaves out the outline, which stands one pixel beyond this area.
    return box->getTransform().transformRect(
        sf::FloatRect(sf::Vector2f(0.f, 0.f), boxShape->getSize()));
}

void LevelBanner::update(float dt) {
    if (timeLeft > 0.f) {
        timeLeft -= dt;
        if (timeLeft <= 0.f) {
            // A step usually overshoots the end; setting zero keeps getTimeLeft() from going
            // negative.
            timeLeft = 0.f;
            setVisibility(false);
        }
    }
    Node::update(dt);
}

// Whole pixels, so that the letters stay sharp.
void LevelBanner::layout() {
    const float titleWidth = widthOf(*title);
    // A width of zero stands for "no note" and also takes the note's line out of the height below.
    const float noteWidth = note->getString().empty() ? 0.f : widthOf(*note);
    const float boxWidth = std::max(titleWidth, noteWidth) + 2.f * padding;
    const float titleHeight = static_cast<float>(titleSize) + lineGap;
    const float noteHeight = noteWidth > 0.f ? static_cast<float>(noteSize) + lineGap : 0.f;
    // With a note this is 34 + 24 + 24 = 82 pixels, without one 34 + 24 = 58.
    const float boxHeight = titleHeight + noteHeight + 2.f * padding;
    const float left = std::floor((static_cast<float>(windowWidth) - boxWidth) / 2.f);
    boxShape->setSize(sf::Vector2f(boxWidth, boxHeight));
    box->setTransform(sf::Transform().translate(left, top));
    // The shape was resized directly, not through its node, so the node has to be told.
    box->contentChanged();
    const float centre = static_cast<float>(windowWidth) / 2.f;
    // Half the line gap goes above the letters: with the top at 36 the title stands at 36 + 12 - 3
    // = 45 and the note 34 lower, at 79.
    title->setTransform(sf::Transform().translate(std::floor(centre - titleWidth / 2.f),
                                                  top + padding - lineGap / 2.f));
    note->setTransform(sf::Transform().translate(std::floor(centre - noteWidth / 2.f),
                                                 top + padding + titleHeight - lineGap / 2.f));
}

std::string LevelBanner::getTitle() const {
    return title->getString();
}

std::string LevelBanner::getNote() const {
    return note->getString();
}

float LevelBanner::getTimeLeft() const {
    return timeLeft;
}
