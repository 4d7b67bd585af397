#pragma once

#include "Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

// One picture the game loads from its "texture/" folder.
struct Artwork {
    std::string file;
    std::function<Canvas()> draw;
};

// Every picture, in the order of the game's texture ids (the two map
// figures of the first ids share one file), then those the game does not
// load yet.
const std::vector<Artwork>& artworks();

// Draws every picture and checks the sizes the game's layouts rely on;
// throws std::logic_error naming the first picture that does not fit.
std::vector<std::pair<std::string, Canvas>> drawArtworks();

} // namespace art
