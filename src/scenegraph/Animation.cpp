#include "scenegraph/Animation.h"

Animation::Animation(float duration) : elapsed(0.f), duration(duration) {}

Animation::~Animation() = default;

void Animation::addPart(AnimationPart* part) {
    parts.emplace_back(part);
}

void Animation::update(float dt) {
    elapsed += dt;
    for (const auto& part : parts) {
        part->updateAt(elapsed);
    }
}

bool Animation::isFinished() const {
    return elapsed >= duration;
}
