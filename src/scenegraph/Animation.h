#pragma once

#include "scenegraph/AnimationPart.h"

#include <memory>
#include <vector>

// A short, timed battle effect: a clock with a fixed duration that drives its
// parts. The scene it runs in advances it once per frame and deletes it once
// it is finished.
class Animation {
public:
    explicit Animation(float duration);
    virtual ~Animation();

    // Takes ownership of the part.
    void addPart(AnimationPart* part);
    void update(float dt);
    bool isFinished() const;

private:
    float elapsed;
    float duration;
    std::vector<std::unique_ptr<AnimationPart>> parts;
};
