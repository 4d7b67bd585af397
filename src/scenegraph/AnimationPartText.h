#pragma once

#include "scenegraph/AnimationPart.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

class TextNode;

// Shows a short line of text in the animation's layer while the part runs:
// it rises over the part's window and fades out over its second half. A dark
// copy just behind it keeps it readable over any background.
class AnimationPartText : public AnimationPart {
public:
    AnimationPartText(const std::string& text, const sf::Color& colour, unsigned int characterSize);
    virtual ~AnimationPartText();

    // Where the middle of the text's lower edge stands when the part starts.
    void setAnchor(const sf::Vector2f& anchor);
    // How far it has risen at the end of the window, in pixels.
    void setRise(float pixels);
    // The text while the part runs; null otherwise.
    TextNode* getText();

protected:
    void onStart() override;
    void onEnd() override;
    void onProgress(float progress) override;

private:
    void applyOpacity(float opacity);

    std::string text;
    sf::Color colour;
    unsigned int characterSize;
    sf::Vector2f anchor;
    float rise;
    // The group that holds both copies, in the layer while the part runs.
    Node* shown;
    TextNode* shadow;
    TextNode* front;
};
