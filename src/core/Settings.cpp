/*
 * Compares settings field by field, so a new field must be added to operator== too.
 */
#include "core/Settings.h"

bool Settings::operator==(const Settings& other) const {
    return volume == other.volume && soundOn == other.soundOn && fullscreen == other.fullscreen &&
           scaling == other.scaling && keys == other.keys;
}

bool Settings::operator!=(const Settings& other) const {
    return !(*this == other);
}
