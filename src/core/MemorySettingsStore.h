#pragma once

#include "core/SettingsStore.h"

// Settings that last only as long as the process, and are applied to
// nothing: for a game that no window shows, and for tests.
class MemorySettingsStore : public SettingsStore {
public:
    const Settings& getSettings() const override;
    void change(const Settings& newSettings) override;

private:
    Settings settings;
};
