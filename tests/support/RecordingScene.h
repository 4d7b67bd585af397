#pragma once

#include "scenes/SceneManager.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A scene that writes "update <name>" and "draw <name>" into a shared log and
// whose answers to the controller's questions are set by the test.
class RecordingScene : public SceneManager {
public:
    RecordingScene(std::vector<std::string>& log, std::string name)
        : SceneManager(nullptr, 640, 480), log(log), name(std::move(name)) {}
    ~RecordingScene() override { log.push_back("delete " + name); }

    void draw() override { log.push_back("draw " + name); }
    bool isFinished() override { return finished; }
    bool isTransparent() override { return transparent; }
    bool pausesSceneBelow() override { return pauses; }
    bool waitsForKeys() override { return waiting; }
    bool hasVisibleChanges() override {
        return visibleChanges ? *visibleChanges : SceneManager::hasVisibleChanges();
    }

    bool finished = false;
    bool transparent = false;
    bool pauses = true;
    bool waiting = false;
    // The scene manager's own answer unless set.
    std::optional<bool> visibleChanges;
    // Run during this scene's update, after it is logged.
    std::function<void()> onUpdateAction;

protected:
    void onUpdate() override {
        log.push_back("update " + name);
        if (onUpdateAction) {
            onUpdateAction();
        }
    }

private:
    std::vector<std::string>& log;
    std::string name;
};
