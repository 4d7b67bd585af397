/*
 * Gives SFML a render target that has a size but refuses activation.
 */
#include "core/UndrawnPicture.h"

UndrawnPicture::UndrawnPicture(sf::Vector2u size) : size(size) {
    // Builds the default view from getSize, so size must be set before this.
    initialize();
}

sf::Vector2u UndrawnPicture::getSize() const {
    return size;
}

bool UndrawnPicture::setActive(bool) {
    return false;
}
