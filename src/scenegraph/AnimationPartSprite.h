#pragma once

#include "scenegraph/AnimationPart.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transform.hpp>

#include <memory>

class DrawableNode;

// Shows a sprite in the animation's layer while the part runs, and scales it
// about its centre, rotates it and moves it over the part's window. At the
// end of the window it reaches the full scale, rotation and movement; the
// movement is expressed in the scaled and rotated frame.
class AnimationPartSprite : public AnimationPart {
public:
    explicit AnimationPartSprite(int textureId);
    virtual ~AnimationPartSprite();

    // The setters below take effect when the part starts.
    void setTransform(const sf::Transform& transform);
    void setMovement(float x, float y);
    void setRotation(float degrees);
    void setScale(float factor);
    // The sprite, to measure it before it is placed; from the start on it
    // belongs to the node that shows it.
    sf::Sprite* getSprite();
    // The node that shows the sprite while the part runs; null otherwise.
    DrawableNode* getNode();

protected:
    void onStart() override;
    void onEnd() override;
    void onProgress(float progress) override;

private:
    // Owned until the part starts, then handed to the node.
    std::unique_ptr<sf::Sprite> ownedSprite;
    sf::Sprite* sprite;
    DrawableNode* node;
    sf::Transform baseTransform;
    float moveX;
    float moveY;
    float rotation;
    float scale;
};
