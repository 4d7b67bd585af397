#include "scenes/PartyLight.h"

#include "scenegraph/AnimatedNode.h"

#include <SFML/Graphics/BlendMode.hpp>

#include <cmath>

namespace {

const float glowRadius = 88.f;
const int glowSegments = 40;
// Each colour lifts what lies below in proportion to itself (a warm light
// adds most to red): lit places grow brighter, and the void stays black.
// The light stays strong halfway out, then fades to nothing at the rim.
const sf::Color glowCentre(255, 215, 150);
const sf::Color glowHalfway(190, 150, 100);
const sf::Color glowRim(0, 0, 0);
const sf::BlendMode lighten(sf::BlendMode::DstColor, sf::BlendMode::One, sf::BlendMode::Add,
                            sf::BlendMode::Zero, sf::BlendMode::One, sf::BlendMode::Add);
// Enough to show the figure's shape through a wall top, too little to
// change it where nothing covers it.
const float figureShowingThrough = 0.45f;

sf::Vector2f onCircle(int segment, float radius) {
    const float angle = 2.f * static_cast<float>(M_PI) * static_cast<float>(segment) /
                        static_cast<float>(glowSegments);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace

PartyLight::PartyLight(AnimatedNode* figure) : figure(figure), glow(sf::Triangles) {
    // A fan around the centre, and a ring of two triangles per segment outside it.
    for (int i = 0; i < glowSegments; ++i) {
        const sf::Vector2f innerA = onCircle(i, glowRadius / 2.f);
        const sf::Vector2f innerB = onCircle(i + 1, glowRadius / 2.f);
        const sf::Vector2f outerA = onCircle(i, glowRadius);
        const sf::Vector2f outerB = onCircle(i + 1, glowRadius);
        glow.append(sf::Vertex(sf::Vector2f(0.f, 0.f), glowCentre));
        glow.append(sf::Vertex(innerA, glowHalfway));
        glow.append(sf::Vertex(innerB, glowHalfway));
        glow.append(sf::Vertex(innerA, glowHalfway));
        glow.append(sf::Vertex(outerA, glowRim));
        glow.append(sf::Vertex(innerB, glowHalfway));
        glow.append(sf::Vertex(innerB, glowHalfway));
        glow.append(sf::Vertex(outerA, glowRim));
        glow.append(sf::Vertex(outerB, glowRim));
    }
}

PartyLight::~PartyLight() = default;

sf::Vector2f PartyLight::getCentre() {
    const sf::FloatRect body = figure->getSpriteBounds();
    return {body.left + body.width / 2.f, body.top + body.height / 2.f};
}

void PartyLight::onDraw(sf::RenderTarget& target, const sf::Transform& transform) {
    sf::RenderStates states(transform);
    states.transform.translate(getCentre());
    states.blendMode = lighten;
    target.draw(glow, states);
    figure->drawFaded(target, figureShowingThrough);
}
