#include "scenegraph/Animation.h"

Animation::Animation(float duration) : elapsed(0.f), duration(duration), layer(nullptr) {}

Animation::~Animation() = default;

void Animation::addPart(std::unique_ptr<AnimationPart> part) {
    part->setLayer(layer);
    parts.push_back(std::move(part));
}

void Animation::setLayer(Node* newLayer) {
    layer = newLayer;
    for (const auto& part : parts) {
        part->setLayer(layer);
    }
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
