#pragma once

#include "scenes/SceneManager.h"

#include <string>

class TextNode;

// One line of text centred over the scene below, which stays visible but
// paused, until Confirm or Cancel is pressed.
class SceneManagerMessage : public SceneManager {
public:
    // The text is shown as given (already localized).
    SceneManagerMessage(sf::RenderTarget* target, int width, int height, const std::string& text);

    const std::string& getText() const;
    virtual ~SceneManagerMessage();

    bool isFinished() override;
    bool isTransparent() override;
    bool pausesSceneBelow() override;

protected:
    // Latched keys: a Space still held from opening a chest does not close it.
    void onUpdate() override;

private:
    TextNode* textNode;
    bool closed;
    std::string text;
};
