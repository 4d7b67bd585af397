#pragma once

#include "scenes/SceneManager.h"

// The game-over picture, shown after a defeat above the main menu until the
// Confirm key is held.
class SceneManagerGameOver : public SceneManager {
public:
    SceneManagerGameOver(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerGameOver();

    bool isFinished() override;

protected:
    // Reads the held key, not the latch: a Space still held from the last
    // battle command closes the picture at once.
    void onUpdate() override;

private:
    bool confirmed;
};
