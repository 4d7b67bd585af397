#pragma once

#include "scenegraph/Node.h"

#include <SFML/Graphics/CircleShape.hpp>

// A golden ring at the feet of the party's figure on the map, drawn under
// every figure. The party and the wanderers share one picture; the ring tells
// the player at a glance which one they are.
class PartyMarker : public Node {
public:
    // The figure is not owned; its bounding box is its feet.
    explicit PartyMarker(Node* figure);
    virtual ~PartyMarker();

    // Where the ring's centre stands, in root coordinates.
    sf::Vector2f getCentre();

protected:
    void onDraw(sf::RenderTarget& target, const sf::Transform& transform) override;

private:
    Node* figure;
    sf::CircleShape ring;
};
