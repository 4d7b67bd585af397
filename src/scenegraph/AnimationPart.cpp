/*
 * Turns a rising clock into onStart, onProgress and onEnd calls; the state only moves forward, by
 * at most one step per update.
 */
#include "scenegraph/AnimationPart.h"

AnimationPart::AnimationPart() : start(0.f), end(0.f), state(Waiting), layer(nullptr) {}

AnimationPart::~AnimationPart() = default;

void AnimationPart::setTiming(float newStart, float newEnd) {
    start = newStart;
    end = newEnd;
}

void AnimationPart::setLayer(Node* newLayer) {
    layer = newLayer;
}

Node* AnimationPart::getLayer() const {
    return layer;
}

void AnimationPart::updateAt(float time) {
    if (state == Waiting) {
        if (time > start) {
            state = Running;
            onStart();
        }
    } else if (state == Running) {
        if (time > end) {
            state = Ended;
            onEnd();
        } else {
            // With a rising clock and unchanged timing, start < time <= end holds here, so the
            // divisor is above zero.
            onProgress((time - start) / (end - start));
        }
    }
}

void AnimationPart::stop() {
    if (state == Running) {
        state = Ended;
        onEnd();
    }
}

bool AnimationPart::isRunning() const {
    return state == Running;
}
