/*
 * Wraps an SFML text as a tree node whose setters mark a change only when the new value differs
 * from the one held.
 */
#include "scenegraph/TextNode.h"

#include "core/Configuration.h"

TextNode::TextNode() : TextNode(std::string()) {}

// sf::Text keeps a pointer to the font, so the font must outlive the node.
TextNode::TextNode(const std::string& str)
    : text(sf::String(str), Configuration::getInstance().getFont()) {}

TextNode::~TextNode() = default;

sf::FloatRect TextNode::getBoundingBox() {
    // Measured from the text itself, so a box given to setBoundingBox has no effect here. Its left
    // and top need not be 0.
    return text.getLocalBounds();
}

void TextNode::setString(const std::string& str) {
    const sf::String shown(str);
    if (text.getString() != shown) {
        text.setString(shown);
        markChanged();
    }
}

void TextNode::setCharacterSize(unsigned int size) {
    if (text.getCharacterSize() != size) {
        text.setCharacterSize(size);
        markChanged();
    }
}

void TextNode::setColor(const sf::Color& color) {
    if (text.getFillColor() != color) {
        text.setFillColor(color);
        markChanged();
    }
}

std::string TextNode::getString() const {
    return text.getString().toAnsiString();
}

sf::Color TextNode::getColor() const {
    return text.getFillColor();
}

void TextNode::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    target.draw(text, sf::RenderStates(transform));
}
