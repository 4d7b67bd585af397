#pragma once

#include "scenes/SceneManager.h"

// The in-game menu, opened with Cancel while walking. For now it only shows
// the level below it and closes again on Cancel.
class SceneManagerGameMenu : public SceneManager {
public:
    SceneManagerGameMenu(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerGameMenu();

    bool isFinished() override;
    bool isTransparent() override;
    bool pausesSceneBelow() override;

protected:
    void onUpdate() override;

private:
    bool finished;
};
