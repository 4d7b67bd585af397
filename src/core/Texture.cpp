/*
 * Adds a frame count to SFML's texture, stored as given and independent of the image.
 */
#include "core/Texture.h"

Texture::Texture(int frameCount) : frameCount(frameCount) {}

Texture::~Texture() = default;

int Texture::getFrameCount() const {
    return frameCount;
}

void Texture::setFrameCount(int count) {
    frameCount = count;
}
