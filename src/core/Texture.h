#pragma once

#include <SFML/Graphics/Texture.hpp>

// A texture that knows how many animation frames its image holds.
class Texture : public sf::Texture {
public:
    explicit Texture(int frameCount = 1);
    virtual ~Texture();

    int getFrameCount() const;
    void setFrameCount(int count);

private:
    int frameCount;
};
