#include "scenes/PartyMarker.h"

namespace {

// The ring lies flat on the floor: a circle squashed to an ellipse.
const float ringRadius = 13.f;
const float flattening = 0.45f;
const float ringThickness = 2.f;
const sf::Color ringColour(255, 206, 84, 230);
const sf::Color ringFill(255, 206, 84, 60);

} // namespace

PartyMarker::PartyMarker(Node* figure) : figure(figure), ring(ringRadius, 24) {
    ring.setOrigin(ringRadius, ringRadius);
    ring.setScale(1.f, flattening);
    ring.setFillColor(ringFill);
    ring.setOutlineColor(ringColour);
    ring.setOutlineThickness(ringThickness);
}

PartyMarker::~PartyMarker() = default;

sf::Vector2f PartyMarker::getCentre() {
    // Around the lower half of the feet, where the figure touches the floor.
    const sf::FloatRect feet = figure->getGlobalBounds();
    return {feet.left + feet.width / 2.f, feet.top + feet.height * 0.75f};
}

void PartyMarker::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    ring.setPosition(getCentre());
    target.draw(ring, sf::RenderStates(transform));
}
