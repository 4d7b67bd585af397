#include "rules/AnimationFactory.h"

#include "core/TextureId.h"
#include "rules/Entity.h"
#include "scenegraph/AnimationPartSprite.h"
#include "scenegraph/Node.h"

#include <memory>

namespace {

const int fireballKind = 0;
const float fireballDuration = 0.2f;
const float fireballScale = 3.f;

// Where the target stands in the world: its sprite's bounds placed by its
// battle figure. A target without a figure is taken to stand at the origin.
sf::FloatRect getWorldBounds(Entity* target) {
    const sf::FloatRect local = target->getSprite()->getLocalBounds();
    Node* figure = target->getNode();
    if (figure == nullptr) {
        return local;
    }
    return figure->getTransform().transformRect(local);
}

} // namespace

AnimationFactory::~AnimationFactory() = default;

Animation* AnimationFactory::createAnimation(int kind, const sf::FloatRect& rect) {
    if (kind != fireballKind) {
        return nullptr;
    }
    auto part = std::make_unique<AnimationPartSprite>(TextureId::Fireball);
    const sf::FloatRect sprite = part->getSprite()->getLocalBounds();
    sf::Transform placement;
    placement.translate(rect.left, rect.top);
    placement.translate((rect.width - sprite.width) * 0.5f, (rect.height - sprite.height) * 0.5f);
    part->setTiming(0.f, fireballDuration);
    part->setTransform(placement);
    part->setScale(fireballScale);
    auto* animation = new Animation(fireballDuration);
    animation->addPart(std::move(part));
    return animation;
}

Animation* AnimationFactory::createAnimation(int kind, const std::vector<Entity*>& targets) {
    // Nobody to hit has no centre to show anything at.
    if (targets.empty()) {
        return nullptr;
    }
    float centreX = 0.f;
    float centreY = 0.f;
    for (Entity* target : targets) {
        const sf::FloatRect bounds = getWorldBounds(target);
        centreX += bounds.left + bounds.width * 0.5f;
        centreY += bounds.top + bounds.height * 0.5f;
    }
    const float count = static_cast<float>(targets.size());
    return createAnimation(kind, sf::FloatRect(centreX / count, centreY / count, 0.f, 0.f));
}

Animation* AnimationFactory::createAnimation(int kind, Entity* target) {
    if (target == nullptr) {
        return nullptr;
    }
    return createAnimation(kind, getWorldBounds(target));
}

int AnimationFactory::getAnimationKind(const std::set<int>&, const std::set<int>&) {
    // Every attack and effect shows the fireball.
    return fireballKind;
}
