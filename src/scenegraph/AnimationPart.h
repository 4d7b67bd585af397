#pragma once

class Node;

// One part of a battle animation, active during its own time window on the
// animation's clock: told when the window opens, how far it has got, and
// when it closes.
class AnimationPart {
public:
    AnimationPart();
    virtual ~AnimationPart();

    // Advances the part to the animation's elapsed time.
    virtual void updateAt(float time);
    // Ends a running part at once, as if its window had closed; a waiting or
    // ended part is left as it is.
    void stop();
    bool isRunning() const;

    void setTiming(float start, float end);
    // The node to which the part adds what it shows; not owned.
    void setLayer(Node* layer);

protected:
    virtual void onStart() = 0;
    virtual void onEnd() = 0;
    // progress runs from 0 at the start of the window to 1 at its end.
    virtual void onProgress(float progress) = 0;

    Node* getLayer() const;

private:
    enum State { Waiting = 0, Running = 1, Ended = 2 };

    float start;
    float end;
    int state;
    Node* layer;
};
