/*
 * Lays out a centred, framed panel and its texts once, in the constructor. The panel's height
 * follows from the number of lines, and its rectangle must be set before any text is added,
 * because addText centres within it. A running top coordinate then moves down from title to lines
 * to hint, and each text node is remembered in that order for getTexts.
 */
#include "scenes/VictorySummary.h"

#include "scenegraph/DrawableNode.h"
#include "scenegraph/TextNode.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const float panelWidth = 380.f;
const float padding = 18.f;
const unsigned int titleSize = 34;
const unsigned int lineSize = 20;
const unsigned int hintSize = 16;
const float titleHeight = 46.f;
const float lineHeight = 28.f;
const float hintGap = 14.f;
const sf::Color panelColour(14, 10, 20, 225);
const sf::Color borderColour(255, 206, 84);
const sf::Color titleColour(255, 206, 84);
const sf::Color lineColour(240, 240, 240);
const sf::Color hintColour(170, 170, 170);

} // namespace

VictorySummary::VictorySummary(const std::string& title, const std::vector<std::string>& lines,
                               const std::string& hint, int windowWidth, int windowHeight) {
    // The sum mirrors the steps taken below, so a change to one needs the other. Three lines give
    // 18 + 46 + 84 + 14 + 28 + 18 = 208, which in a 640 by 480 window puts the panel at 130, 136.
    const float height = padding + titleHeight + lineHeight * static_cast<float>(lines.size()) +
                         hintGap + lineHeight + padding;
    // Whole pixels, so that the texts stay sharp.
    panel = sf::FloatRect(std::floor((static_cast<float>(windowWidth) - panelWidth) / 2.f),
                          std::floor((static_cast<float>(windowHeight) - height) / 2.f), panelWidth,
                          height);
    auto* box = new sf::RectangleShape(sf::Vector2f(panel.width, panel.height));
    box->setFillColor(panelColour);
    box->setOutlineColor(borderColour);
    // SFML draws a positive outline outside the shape, so the frame reaches 2 pixels beyond the
    // rectangle getPanel returns.
    box->setOutlineThickness(2.f);
    addChild(std::make_unique<DrawableNode>(box))->translate(panel.left, panel.top);

    float top = panel.top + padding;
    addText(title, titleSize, titleColour, top);
    top += titleHeight;
    for (const std::string& line : lines) {
        addText(line, lineSize, lineColour, top);
        top += lineHeight;
    }
    addText(hint, hintSize, hintColour, top + hintGap);
}

VictorySummary::~VictorySummary() = default;

TextNode* VictorySummary::addText(const std::string& text, unsigned int size,
                                  const sf::Color& colour, float top) {
    auto node = std::make_unique<TextNode>(text);
    node->setCharacterSize(size);
    node->setColor(colour);
    // Measured after the size is set, since the width depends on it, and before the node is moved.
    const sf::FloatRect bounds = node->getBoundingBox();
    // Bounds of left 2 and width 101 give floor(139.5 - 2) = 137 from the panel's edge.
    const float left = panel.left + std::floor((panel.width - bounds.width) / 2.f - bounds.left);
    node->translate(left, top);
    // The node tree owns the text; the list only borrows the pointer that addChild hands back, as
    // node is empty after the move.
    texts.push_back(addChild(std::move(node)));
    return texts.back();
}

std::vector<std::string> VictorySummary::getTexts() const {
    std::vector<std::string> strings;
    for (const TextNode* text : texts) {
        strings.push_back(text->getString());
    }
    return strings;
}

sf::FloatRect VictorySummary::getPanel() const {
    return panel;
}
