/*
 * Collects frame times into groups and turns limiting on at the first group whose median is too
 * short. Only addFrame turns it on, nothing turns it off, and a frame limit of 0 stops the
 * judging.
 */
#include "app/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(sf::Time refreshInterval, std::size_t groupSize)
    : refreshInterval(refreshInterval), groupSize(std::max<std::size_t>(groupSize, 1)),
      frameLimit(DefaultFrameLimit), limiting(false) {
    group.reserve(this->groupSize);
}

FramePacer::~FramePacer() = default;

void FramePacer::setFrameLimit(int framesPerSecond) {
    frameLimit = std::max(framesPerSecond, 0);
}

int FramePacer::getFrameLimit() const {
    return frameLimit;
}

bool FramePacer::addFrame(sf::Time frameTime) {
    if (limiting || frameLimit == 0) {
        return false;
    }
    group.push_back(frameTime);
    if (group.size() < groupSize) {
        return false;
    }
    // The median ignores the few long frames of loading and window set-up.
    limiting = medianOfGroup() < refreshInterval / 2.f;
    group.clear();
    return limiting;
}

bool FramePacer::isLimiting() const {
    return limiting;
}

sf::Time FramePacer::medianOfGroup() {
    const auto middle = group.begin() + static_cast<std::ptrdiff_t>(group.size() / 2);
    // This reorders the group, which does no harm as addFrame clears it next.
    std::nth_element(group.begin(), middle, group.end());
    return *middle;
}
