#pragma once

#include "core/SettingsFile.h"
#include "core/SettingsStore.h"

#include <functional>
#include <ostream>

// The settings of a game in a window: read from the player's settings file,
// with what the command line asks for this run on top (which is never
// saved), applied at once to whatever the game set up, and saved to the file
// on every change the player makes.
class SettingsKeeper : public SettingsStore {
public:
    // Reads the file (see SettingsFile). Nothing is written when `saving`
    // is false: a replay plays with the player's settings but keeps nothing;
    // nor when the file must be left as it is. A file that cannot be
    // written is named the first time only.
    SettingsKeeper(SettingsFile file, bool saving, std::ostream& report);

    // For this run only: the command line's choices.
    void overrideVolume(int volume);
    void overrideSoundOff();
    void overrideFullscreen();

    const Settings& getSettings() const override;
    // What differs from the settings in effect is taken over into the file's
    // settings and saved; the command line's choices that the player left
    // alone stay out of the file. Then the settings are applied.
    void change(const Settings& settings) override;
    // Called with the settings in effect now and after every change.
    void setApplier(std::function<void(const Settings&)> applier);
    // The settings the file holds (or will hold once saved).
    const Settings& getSavedSettings() const;

private:
    SettingsFile file;
    bool saving;
    std::ostream& report;
    bool saveFailureNamed = false;
    Settings saved;
    Settings current;
    std::function<void(const Settings&)> apply;
};
