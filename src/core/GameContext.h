#pragma once

#include "core/Context.h"
#include "core/FrameObserver.h"
#include "core/GameSignals.h"
#include "core/KeyCapture.h"
#include "core/MemoryRecords.h"
#include "core/MemorySettingsStore.h"
#include "core/RunStory.h"
#include "core/RunTape.h"

class GameController;

// Owns what a Context refers to and installs it into the controller for as
// long as it lives: the scenes pushed from then on get it, and the tape and
// the run's story follow the frames. The settings and the records are the
// caller's, when given; else its own, in memory only.
class GameContext : public FrameObserver {
public:
    // Neither the settings nor the records are owned; both must outlive the context.
    explicit GameContext(GameController& controller, SettingsStore* settings = nullptr,
                         RunRecords* records = nullptr);
    ~GameContext() override;

    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    const Context& get() const;
    RunTape& getTape();
    RunStory& getStory();
    GameSignals& getSignals();

    // The story counts every frame's time towards the run's play time, and
    // the deepest level the run has stood on at the end of a frame.
    void frameBegun(sf::Time frameTime) override;
    void frameEnding() override;

private:
    GameController& controller;
    MemorySettingsStore ownSettings;
    MemoryRecords ownRecords;
    KeyCapture keyCapture;
    RunStory story;
    GameSignals signals;
    RunTape tape;
    Context context;
};
