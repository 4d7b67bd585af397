#include "scenegraph/AnimationPartText.h"

#include "scenegraph/Node.h"
#include "scenegraph/TextNode.h"

#include <algorithm>
#include <memory>

namespace {

const sf::Color shadowColour(0, 0, 0);
const float shadowOffset = 2.f;
// The text stays fully opaque for the first half of its window.
const float fadeFrom = 0.5f;

} // namespace

AnimationPartText::AnimationPartText(const std::string& text, const sf::Color& colour,
                                     unsigned int characterSize)
    : text(text), colour(colour), characterSize(characterSize), rise(0.f), shown(nullptr),
      shadow(nullptr), front(nullptr) {}

AnimationPartText::~AnimationPartText() = default;

void AnimationPartText::setAnchor(const sf::Vector2f& newAnchor) {
    anchor = newAnchor;
}

void AnimationPartText::setRise(float pixels) {
    rise = pixels;
}

TextNode* AnimationPartText::getText() {
    return front;
}

void AnimationPartText::onStart() {
    Node* layer = getLayer();
    if (layer == nullptr) {
        // Nowhere to show it: the part runs its course unseen.
        return;
    }
    auto group = std::make_unique<Node>();
    auto makeCopy = [this, &group](const sf::Color& tint) {
        auto copy = std::make_unique<TextNode>(text);
        copy->setCharacterSize(characterSize);
        copy->setColor(tint);
        // The glyphs' own box, lower edge centred on the group's origin.
        const sf::FloatRect box = copy->getBoundingBox();
        copy->translate(-box.left - box.width / 2.f, -box.top - box.height);
        return group->addChild(std::move(copy));
    };
    shadow = makeCopy(shadowColour);
    shadow->translate(shadowOffset, shadowOffset);
    front = makeCopy(colour);
    group->translate(anchor.x, anchor.y);
    shown = layer->addChild(std::move(group));
}

void AnimationPartText::onEnd() {
    if (shown == nullptr) {
        return;
    }
    if (Node* parent = shown->getParent()) {
        parent->removeChild(shown);
    }
    shown = nullptr;
    shadow = nullptr;
    front = nullptr;
}

void AnimationPartText::onProgress(float progress) {
    if (shown == nullptr) {
        return;
    }
    sf::Transform place;
    place.translate(anchor.x, anchor.y - rise * progress);
    shown->setTransform(place);
    const float fading = (progress - fadeFrom) / (1.f - fadeFrom);
    applyOpacity(fading <= 0.f ? 1.f : 1.f - fading);
}

void AnimationPartText::applyOpacity(float opacity) {
    const auto alphaOf = [opacity](const sf::Color& full) {
        const float alpha = static_cast<float>(full.a) * opacity;
        // Decided in floating point: the progress may overshoot its window a little.
        return static_cast<sf::Uint8>(std::clamp(alpha, 0.f, 255.f));
    };
    sf::Color frontColour = colour;
    frontColour.a = alphaOf(colour);
    sf::Color shadowTint = shadowColour;
    shadowTint.a = alphaOf(shadowColour);
    // Most frames of the first half change nothing here.
    if (front->getColor() != frontColour) {
        front->setColor(frontColour);
        shadow->setColor(shadowTint);
    }
}
