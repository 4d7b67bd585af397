/*
 * Holds one Settings value; getSettings returns a reference, not a copy.
 */
#include "core/MemorySettingsStore.h"

const Settings& MemorySettingsStore::getSettings() const {
    return settings;
}

void MemorySettingsStore::change(const Settings& newSettings) {
    settings = newSettings;
}
