#pragma once

#include "core/FreshPress.h"
#include "core/TextureId.h"
#include "scenes/SceneManager.h"

// The picture that ends a run, shown above the main menu until Confirm is
// newly pressed: the game-over picture after a defeat, or the victory
// picture when the party left the caves.
class SceneManagerGameOver : public SceneManager {
public:
    SceneManagerGameOver(sf::RenderTarget* target, int width, int height,
                         int picture = TextureId::GameOver);
    virtual ~SceneManagerGameOver();

    bool isVictory() const;

    bool isFinished() override;

protected:
    // A Confirm key held since before the defeat (the last battle command)
    // must be let go first, or the player would never see the picture. The
    // press that closes it takes the latch, so the main menu below does not
    // choose its entry with the same press.
    void onUpdate() override;

private:
    int picture;
    bool confirmed;
    FreshPress confirm;
};
