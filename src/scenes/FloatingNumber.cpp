/*
 * Picks the colour of a number by its kind and builds the animation that carries it as a single
 * text part.
 */
#include "scenes/FloatingNumber.h"

#include "scenegraph/Animation.h"
#include "scenegraph/AnimationPartText.h"

#include <memory>

FloatingNumber::~FloatingNumber() = default;

// Fire, frost, shadow and stone, in the order of the elements' effect kinds.
sf::Color FloatingNumber::colourOf(BattleEnums::AttackType type) {
    switch (type) {
    case BattleEnums::Element1:
        return sf::Color(255, 140, 40);
    case BattleEnums::Element2:
        return sf::Color(120, 200, 255);
    case BattleEnums::Element3:
        return sf::Color(200, 120, 255);
    case BattleEnums::Element4:
        return sf::Color(214, 172, 96);
    // Physical shares the default, so a value outside the listed elements comes out near white as
    // well.
    case BattleEnums::Physical:
    default:
        return sf::Color(250, 250, 250);
    }
}

sf::Color FloatingNumber::healingColour() {
    return sf::Color(110, 240, 110);
}

Animation* FloatingNumber::create(const std::string& text, const sf::Color& colour,
                                  const sf::Vector2f& anchor) {
    auto part = std::make_unique<AnimationPartText>(text, colour, characterSize);
    part->setAnchor(anchor);
    part->setRise(rise);
    // With a delay of 0.1 and a lifetime of 0.9 the part's end and the animation's length are both
    // 1.0, so neither outlasts the other.
    part->setTiming(delay, delay + lifetime);
    auto* animation = new Animation(delay + lifetime);
    // Keeps the number out of SceneManager::hasAnimations(), which counts awaited animations only.
    animation->setAwaited(false);
    animation->addPart(std::move(part));
    return animation;
}
