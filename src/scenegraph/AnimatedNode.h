#pragma once

#include "scenegraph/Node.h"

#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>

// A sprite whose texture is a horizontal strip of numberFrames frames. The
// node counts the time it has lived; where shaders are available, the
// sprite-sheet shader shows frame (whole seconds lived) mod numberFrames.
// Without shader support, or with one frame, the sprite is drawn as it is.
class AnimatedNode : public Node {
public:
    // Copies the sprite. When shaders are available this loads the sprite-sheet
    // shader on its first use and throws InvalidArgumentException if it cannot.
    // A frame count of 0 or less is drawn as a single frame (the whole texture).
    AnimatedNode(const sf::Sprite& sprite, int numberFrames);
    virtual ~AnimatedNode();

    // Only counts the time; the children are not updated.
    void update(float dt) override;

    // Draws the sprite once more as it stands, its colour's alpha scaled by
    // `opacity` (0 to 1): a faint copy of the figure over whatever hides it.
    void drawFaded(sf::RenderTarget& target, float opacity);
    // The sprite's own rectangle in root coordinates.
    sf::FloatRect getSpriteBounds();
    // Draws the sprite mirrored left to right within its own rectangle, which
    // stays where it is (and so does a bounding box inside it).
    void setMirrored(bool mirrored);
    bool isMirrored() const;

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;
    // The sprite, unless children may draw beyond it.
    sf::FloatRect getDrawnArea() override;

private:
    void drawSprite(sf::RenderTarget& target, const sf::Transform& transform,
                    const sf::Sprite& shown);
    // False only when the sprite lies wholly outside an unrotated view.
    bool mayShowIn(const sf::View& view, const sf::Transform& transform) const;
    int getFrameCount() const;
    int getFrameIndex() const;

    sf::Shader* shader;
    float elapsed;
    int numberFrames;
    sf::Sprite sprite;
};
