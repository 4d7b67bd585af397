#pragma once

#include "scenegraph/Node.h"

#include <SFML/Graphics/Drawable.hpp>

#include <memory>

// Shows any SFML drawable (a sprite, a tile map, ...), which it owns. Its
// bounding box is whatever the owner sets, not the drawable's size.
class DrawableNode : public Node {
public:
    // Takes ownership of the drawable, which must not be null.
    explicit DrawableNode(sf::Drawable* drawable);
    virtual ~DrawableNode();

    // For the owner that changed the drawable itself: the next frame shows it.
    void contentChanged();

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

private:
    std::unique_ptr<sf::Drawable> drawable;
};
