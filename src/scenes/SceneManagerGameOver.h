#pragma once

#include "core/FreshPress.h"
#include "scenes/SceneManager.h"

// The game-over picture, shown after a defeat above the main menu until
// Confirm is newly pressed.
class SceneManagerGameOver : public SceneManager {
public:
    SceneManagerGameOver(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerGameOver();

    bool isFinished() override;

protected:
    // A Confirm key held since before the defeat (the last battle command)
    // must be let go first, or the player would never see the picture. The
    // press that closes it takes the latch, so the main menu below does not
    // choose its entry with the same press.
    void onUpdate() override;

private:
    bool confirmed;
    FreshPress confirm;
};
