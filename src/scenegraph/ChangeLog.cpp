#include "scenegraph/ChangeLog.h"

#include <limits>

ChangeLog::ChangeLog() : watched(everywhere()), changed(true) {}

ChangeLog::~ChangeLog() = default;

sf::FloatRect ChangeLog::everywhere() {
    const float far = std::numeric_limits<float>::max() / 4.f;
    return sf::FloatRect(-far, -far, 2.f * far, 2.f * far);
}

void ChangeLog::watch(const sf::FloatRect& area) {
    watched = area;
}

void ChangeLog::mark(const sf::FloatRect& area) {
    // Touching edges count: a sprite can bleed a pixel past its bounds when
    // filtered, and a frame too many costs little.
    const bool seen =
        area.left <= watched.left + watched.width && watched.left <= area.left + area.width &&
        area.top <= watched.top + watched.height && watched.top <= area.top + area.height;
    changed = changed || seen;
}

bool ChangeLog::hasChanges() const {
    return changed;
}

void ChangeLog::clear() {
    changed = false;
}
