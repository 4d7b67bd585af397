#pragma once

#include "scenegraph/Node.h"

#include <SFML/Graphics/VertexArray.hpp>

class AnimatedNode;

// The light the party carries on the map, drawn over everything the level
// shows: a soft warm glow around the party's figure that also lifts the
// shade of the wall tops near it, and a faint copy of the figure on top, so
// that the party is seen where a wall top or a tall object hides it.
class PartyLight : public Node {
public:
    // The figure is not owned.
    explicit PartyLight(AnimatedNode* figure);
    virtual ~PartyLight();

    // Where the glow is brightest, in root coordinates.
    sf::Vector2f getCentre();

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

private:
    AnimatedNode* figure;
    sf::VertexArray glow;
};
