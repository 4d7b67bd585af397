#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

// A picture of a given size that is never drawn: every draw and clear asks to
// activate it, which it refuses, so nothing reaches the graphics driver. The
// game's logic sees the same picture (its size and default view) as with a
// real one, so runs play the same, only without the time drawing takes.
class UndrawnPicture : public sf::RenderTarget {
public:
    explicit UndrawnPicture(sf::Vector2u size);

    sf::Vector2u getSize() const override;
    bool setActive(bool active = true) override;

private:
    sf::Vector2u size;
};
