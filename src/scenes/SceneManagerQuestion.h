#pragma once

#include "scenes/SceneManager.h"

#include <functional>
#include <string>

// A question over the scene below, which stays visible but paused, with two
// answers: the first acts and closes the question, the second (or Cancel)
// only closes it. The cursor starts on the second, so that a Confirm held
// from the screen before cannot take the answer that acts.
class SceneManagerQuestion : public SceneManager {
public:
    // The texts are shown as given (already localized).
    SceneManagerQuestion(sf::RenderTarget* target, int width, int height,
                         const std::string& question, const std::string& act,
                         const std::string& keep, std::function<void()> onAct);
    virtual ~SceneManagerQuestion();

    bool isFinished() override;
    bool waitsForKeys() override;
    bool isTransparent() override;
    bool pausesSceneBelow() override;

    // Chooses an answer as Confirm on it would: 0 acts, 1 keeps.
    void answer(int choice);

protected:
    void onUpdate() override;

private:
    std::function<void()> onAct;
    bool closed = false;
};
