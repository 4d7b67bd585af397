#pragma once

#include "scenegraph/Node.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

// One line (or several, by embedded line breaks) of text in the game's font.
// Its bounding box is the extent of the text, so it follows every change of
// string or size.
class TextNode : public Node {
public:
    // An empty text of character size 30, white.
    TextNode();
    // Byte strings, as the text table gives them, are read in the default locale.
    explicit TextNode(const std::string& str);
    virtual ~TextNode();

    sf::FloatRect getBoundingBox() override;

    void setString(const std::string& str);
    void setCharacterSize(unsigned int size);
    void setColor(const sf::Color& color);
    // The text as a byte string in the default locale.
    std::string getString() const;
    sf::Color getColor() const;

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

private:
    sf::Text text;
};
