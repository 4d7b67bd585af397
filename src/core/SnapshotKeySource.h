#pragma once

#include "core/KeySet.h"
#include "core/KeySource.h"

// Answers with a set of held keys taken once per frame, so that everything
// the game asks during a frame sees the same keyboard: the frame's keys are
// then exactly what a replay records and plays back.
class SnapshotKeySource : public KeySource {
public:
    bool isKeyPressed(sf::Keyboard::Key key) const override;

    void setHeld(const KeySet& keys);
    const KeySet& getHeld() const;

private:
    KeySet held;
};
