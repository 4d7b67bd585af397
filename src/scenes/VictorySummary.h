#pragma once

#include "scenegraph/Node.h"

#include <string>
#include <vector>

class TextNode;

// What a won battle brought, on a dark panel in the middle of the window: a
// title, one line per thing gained, and a hint at the key that goes on.
class VictorySummary : public Node {
public:
    // Centred in a window of the given size.
    VictorySummary(const std::string& title, const std::vector<std::string>& lines,
                   const std::string& hint, int windowWidth, int windowHeight);
    virtual ~VictorySummary();

    // The texts from the top down: title, lines, hint.
    std::vector<std::string> getTexts() const;
    // The panel's rectangle in the window.
    sf::FloatRect getPanel() const;

private:
    TextNode* addText(const std::string& text, unsigned int size, const sf::Color& colour,
                      float top);

    std::vector<TextNode*> texts;
    sf::FloatRect panel;
};
