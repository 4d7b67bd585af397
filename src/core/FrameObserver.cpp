/*
 * Empty defaults let an observer override just the hooks it needs.
 */
#include "core/FrameObserver.h"

FrameObserver::~FrameObserver() = default;

void FrameObserver::frameBegun(sf::Time) {}

void FrameObserver::frameEnding() {}

void FrameObserver::frameEnded() {}
