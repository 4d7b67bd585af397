#pragma once

#include <SFML/System/Time.hpp>

#include <cstddef>
#include <vector>

// Decides whether the frame loop needs a frame limit of its own. Vertical
// sync paces the loop where it is honoured; virtual displays, some drivers and
// remote desktops ignore it, and the loop then spins through hundreds of
// frames a second. The pacer watches the frames in groups: as soon as the
// median length of a group stays below half the refresh interval, vertical
// sync is not doing its work and the loop falls back to the frame limit for
// good. Watching on (rather than judging the first frames only) keeps a slow
// start on a busy machine from hiding an unpaced loop.
class FramePacer {
public:
    static constexpr int DefaultFrameLimit = 60;

    // refreshInterval: the display's expected frame interval; groupSize:
    // how many frames are judged together.
    explicit FramePacer(sf::Time refreshInterval = sf::seconds(1.f / 60.f),
                        std::size_t groupSize = 60);
    virtual ~FramePacer();

    // Frames per second of the fallback; 0 (or less) means no limit at all.
    void setFrameLimit(int framesPerSecond);
    int getFrameLimit() const;

    // Records the measured length of one frame. True exactly once: for the
    // frame after which the loop is to switch to the frame limit. Once
    // limiting, later frames are long because of the limit itself and are
    // not judged any more.
    bool addFrame(sf::Time frameTime);

    bool isLimiting() const;

private:
    sf::Time medianOfGroup();

    sf::Time refreshInterval;
    std::size_t groupSize;
    int frameLimit;
    std::vector<sf::Time> group;
    bool limiting;
};
