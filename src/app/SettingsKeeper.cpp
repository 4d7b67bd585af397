/*
 * Keeps two sets of settings: saved, which goes to the file, and current, which the game plays
 * with. Both start equal from the loaded file; the overrides touch only current, and change()
 * carries over to saved just the fields that differ.
 */
#include "app/SettingsKeeper.h"

#include <sstream>
#include <utility>

namespace {

template <typename Field>
void takeOverChange(const Field& before, const Field& after, Field& saved) {
    if (before != after) {
        saved = after;
    }
}

} // namespace

// The parameter has been moved from by the time the file is loaded, hence this->file; that member
// must stay declared before saved.
SettingsKeeper::SettingsKeeper(SettingsFile file, bool saving, std::ostream& report)
    : file(std::move(file)), saving(saving), report(report), saved(this->file.load(report)),
      current(saved) {
    this->saving = saving && this->file.keepsChanges();
}

void SettingsKeeper::overrideVolume(int volume) {
    current.volume = volume;
}

void SettingsKeeper::overrideSoundOff() {
    current.soundOn = false;
}

void SettingsKeeper::overrideFullscreen() {
    current.fullscreen = true;
}

const Settings& SettingsKeeper::getSettings() const {
    return current;
}

void SettingsKeeper::change(const Settings& settings) {
    // Must run before current is replaced: with 70 in the file and an override of 0, a change of
    // keys alone compares 0 with 0, and the file keeps 70.
    takeOverChange(current.volume, settings.volume, saved.volume);
    takeOverChange(current.soundOn, settings.soundOn, saved.soundOn);
    takeOverChange(current.fullscreen, settings.fullscreen, saved.fullscreen);
    takeOverChange(current.scaling, settings.scaling, saved.scaling);
    takeOverChange(current.keys, settings.keys, saved.keys);
    current = settings;
    std::ostringstream failure;
    if (saving && !file.save(saved, failure) && !saveFailureNamed) {
        report << failure.str() << std::flush;
        saveFailureNamed = !failure.str().empty();
    }
    if (apply) {
        apply(current);
    }
}

void SettingsKeeper::setApplier(std::function<void(const Settings&)> applier) {
    apply = std::move(applier);
    if (apply) {
        apply(current);
    }
}

const Settings& SettingsKeeper::getSavedSettings() const {
    return saved;
}
