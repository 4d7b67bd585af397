#include "scenegraph/Animation.h"

Animation::Animation(float duration)
    : elapsed(0.f), duration(duration), awaited(true), layer(nullptr) {}

Animation::~Animation() {
    // A part can still be running here: a frame that lands exactly on the end
    // time finishes the animation before the part passes its end. Whatever it
    // shows must not outlive the animation.
    for (const auto& part : parts) {
        part->stop();
    }
}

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

void Animation::setAwaited(bool isAwaited) {
    awaited = isAwaited;
}

bool Animation::isAwaited() const {
    return awaited;
}
