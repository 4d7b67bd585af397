/*
 * Turns a window size and a picture size into the scale, offset and smoothing to draw the picture
 * with.
 */
#include "app/PictureFit.h"

#include <algorithm>
#include <cmath>

PictureFit PictureFit::fit(sf::Vector2u window, sf::Vector2u picture, Settings::Scaling scaling) {
    PictureFit fit;
    if (picture.x == 0 || picture.y == 0) {
        fit.scale = sf::Vector2f(1.f, 1.f);
        return fit;
    }
    const float across = static_cast<float>(window.x) / static_cast<float>(picture.x);
    const float down = static_cast<float>(window.y) / static_cast<float>(picture.y);
    if (scaling == Settings::Scaling::Stretch) {
        fit.scale = sf::Vector2f(across, down);
        return fit;
    }
    float scale = std::min(across, down);
    // Set before rounding. A 1000x700 window and a 320x240 picture give min(3.125, 2.92), so scale
    // 2 at (180, 110); below 1 the fraction stays, since floor would make it 0.
    fit.smooth = scale < 1.f;
    if (scale >= 1.f) {
        scale = std::floor(scale);
    }
    fit.scale = sf::Vector2f(scale, scale);
    fit.position = sf::Vector2f(
        std::floor((static_cast<float>(window.x) - static_cast<float>(picture.x) * scale) / 2.f),
        std::floor((static_cast<float>(window.y) - static_cast<float>(picture.y) * scale) / 2.f));
    return fit;
}
