/*
 * Shows health with two rectangles of equal size held as child nodes, scaling the second instead
 * of resizing it. follow() does all the work: the constructor calls it once, so the bar is right
 * before the first update, and update() calls it ahead of the children.
 */
#include "scenes/HealthBarNode.h"

#include "rules/Entity.h"
#include "scenegraph/DrawableNode.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <algorithm>
#include <memory>

namespace {

const sf::Color frameColour(20, 14, 24, 220);
const sf::Color outlineColour(0, 0, 0);
const sf::Color fillColour(220, 40, 40);

} // namespace

// The ratio of -1 lies outside 0 to 1, so the first follow() for a living fighter sets the fill
// whatever the health.
HealthBarNode::HealthBarNode(Entity* entity) : entity(entity), fill(nullptr), shownRatio(-1.f) {
    auto* frame = new sf::RectangleShape(sf::Vector2f(width, height));
    frame->setFillColor(frameColour);
    frame->setOutlineColor(outlineColour);
    frame->setOutlineThickness(1.f);
    addChild(std::make_unique<DrawableNode>(frame));
    auto* bar = new sf::RectangleShape(sf::Vector2f(width, height));
    bar->setFillColor(fillColour);
    fill = addChild(std::make_unique<DrawableNode>(bar));
    follow();
}

HealthBarNode::~HealthBarNode() = default;

void HealthBarNode::update(float dt) {
    follow();
    Node::update(dt);
}

float HealthBarNode::getShownRatio() const {
    return shownRatio;
}

// Changes the nodes only when the fighter's health did change.
void HealthBarNode::follow() {
    if (entity->isDead()) {
        if (isVisible()) {
            setVisibility(false);
        }
        return;
    }
    const float ratio = std::clamp(entity->getHealthRatio(), 0.f, 1.f);
    if (ratio == shownRatio) {
        return;
    }
    shownRatio = ratio;
    sf::Transform scaled;
    // Scaling keeps the left edge in place: at a ratio of 0.5 the fill covers the left 18 of 36
    // pixels.
    scaled.scale(ratio, 1.f);
    fill->setTransform(scaled);
}
