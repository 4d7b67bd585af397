#pragma once

#include "core/Settings.h"

// Where the options screen finds the player's settings and hands its
// changes: the game applies each change at once (the sound, the window, the
// keys) and keeps it for later runs.
class SettingsStore {
public:
    virtual ~SettingsStore();

    virtual const Settings& getSettings() const = 0;
    virtual void change(const Settings& settings) = 0;
};
