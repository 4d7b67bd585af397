/*
 * Asks SFML for the key's state at the moment of each call.
 */
#include "core/SfmlKeySource.h"

bool SfmlKeySource::isKeyPressed(sf::Keyboard::Key key) const {
    return sf::Keyboard::isKeyPressed(key);
}
