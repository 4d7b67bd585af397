#include "rules/AnimationFactory.h"

AnimationFactory::~AnimationFactory() = default;

Animation* AnimationFactory::createAnimation(int, const sf::FloatRect&) {
    return nullptr;
}

Animation* AnimationFactory::createAnimation(int, const std::vector<Entity*>&) {
    return nullptr;
}

Animation* AnimationFactory::createAnimation(int, Entity*) {
    return nullptr;
}

int AnimationFactory::getAnimationKind(const std::set<int>&, const std::set<int>&) {
    return 0;
}
