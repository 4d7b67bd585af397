#pragma once

#include "scenegraph/AnimationPart.h"
#include "scenegraph/Node.h"

#include <memory>
#include <vector>

// A short, timed battle effect: a clock with a fixed duration that drives its
// parts. The scene it runs in advances it once per frame and deletes it once
// it is finished. A scene waits for its animations before it goes on (the
// battle's next turn waits for the fireball), unless one is set not to be
// awaited: a number floating up over a fighter holds nobody up.
class Animation {
public:
    explicit Animation(float duration);
    // Ends every part still running, so nothing it shows is left behind.
    virtual ~Animation();

    // Takes ownership of the part.
    void addPart(std::unique_ptr<AnimationPart> part);
    // Where the parts show what they draw: the animation layer of the scene
    // that runs the animation, which sets it when it takes the animation over.
    void setLayer(Node* layer);
    void update(float dt);
    bool isFinished() const;
    // True unless set otherwise.
    void setAwaited(bool awaited);
    bool isAwaited() const;

private:
    float elapsed;
    float duration;
    bool awaited;
    Node* layer;
    std::vector<std::unique_ptr<AnimationPart>> parts;
};
