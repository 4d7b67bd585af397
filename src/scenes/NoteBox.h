#pragma once

#include "scenegraph/Node.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

// A dark box of a fixed width holding a short text in small letters, broken
// into lines between words to fit; as high as its lines need. An empty text
// draws nothing.
class NoteBox : public Node {
public:
    NoteBox(int width, unsigned int characterSize);
    virtual ~NoteBox();

    void setText(const std::string& text, const sf::Color& colour);
    // The text as given, without the line breaks added to fit it.
    const std::string& getText() const;
    sf::Color getColour() const;
    // How many lines the text takes in the box.
    int getLineCount() const;
    float getHeight() const;

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

private:
    // The text with a line break wherever the next word would leave the box.
    std::string fitToWidth(const std::string& words) const;

    int width;
    std::string text;
    sf::Text shown;
    sf::RectangleShape box;
};
