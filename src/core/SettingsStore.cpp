/*
 * Gives the interface's virtual destructor its one definition, out of line.
 */
#include "core/SettingsStore.h"

SettingsStore::~SettingsStore() = default;
