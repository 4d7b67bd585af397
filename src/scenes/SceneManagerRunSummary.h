#pragma once

#include "core/FreshPress.h"
#include "core/KeyBindings.h"
#include "core/RunRecord.h"
#include "scenes/SceneManager.h"

#include <string>
#include <vector>

// The story of the run that just ended, won or lost, shown once its picture
// closes: the seed (to play the same caves again), the time played, the
// deepest level, the battles won and the enemies felled, each member's level
// and equipment, and how the run ended. A fresh Confirm goes back to the
// main menu.
class SceneManagerRunSummary : public SceneManager {
public:
    // The hint names the first Confirm key of the player's bindings.
    SceneManagerRunSummary(sf::RenderTarget* target, int width, int height, RunRecord record,
                           const KeyBindings& keys);
    virtual ~SceneManagerRunSummary();

    bool isFinished() override;

    const RunRecord& getRecord() const;
    // The lines as shown, the title first.
    const std::vector<std::string>& getLines() const;
    // "12:05" for 725 seconds; hours are counted in minutes ("75:00").
    static std::string formatTime(int seconds);

protected:
    void onUpdate() override;

private:
    void buildLines();
    void buildPanel(const KeyBindings& keys);

    RunRecord record;
    std::vector<std::string> lines;
    bool closed;
    FreshPress confirm;
};
