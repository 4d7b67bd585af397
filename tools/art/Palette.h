#pragma once

#include <SFML/Graphics/Color.hpp>

#include <array>
#include <vector>

// The one palette every picture of the game is drawn from. Ramps run from dark
// to light; the light is taken to come from above.
namespace art::palette {

inline const sf::Color Clear{0, 0, 0, 0};
inline const sf::Color Black{0, 0, 0};
// Semi-transparent black for the short shadows that objects cast on the floor.
inline const sf::Color Shadow{0, 0, 0, 110};

// Rock: cool purple greys.
inline const sf::Color Ink{15, 11, 19};
inline const sf::Color Stone0{28, 23, 34};
inline const sf::Color Stone1{43, 37, 49};
inline const sf::Color Stone2{61, 53, 68};
inline const sf::Color Stone3{84, 74, 91};
inline const sf::Color Stone4{111, 100, 117};
inline const sf::Color Stone5{143, 132, 146};
inline const sf::Color Stone6{179, 169, 178};

// Cave floor, wood and leather.
inline const sf::Color Earth0{34, 26, 23};
inline const sf::Color Earth1{50, 38, 31};
inline const sf::Color Earth2{69, 53, 42};
inline const sf::Color Earth3{90, 70, 54};
inline const sf::Color Earth4{115, 90, 68};

// Parchment, bone and old gold.
inline const sf::Color Parch0{138, 106, 72};
inline const sf::Color Parch1{176, 140, 96};
inline const sf::Color Parch2{210, 178, 131};
inline const sf::Color Parch3{233, 212, 168};
inline const sf::Color Parch4{246, 234, 208};

inline const sf::Color Skin0{184, 120, 88};
inline const sf::Color Skin1{232, 176, 136};

inline const sf::Color Red0{74, 20, 24};
inline const sf::Color Red1{138, 34, 34};
inline const sf::Color Red2{200, 60, 44};

// Fire and lamp light.
inline const sf::Color Orange{236, 122, 36};
inline const sf::Color Yellow{248, 196, 64};
inline const sf::Color Glow{255, 242, 168};

// Crystals and magic.
inline const sf::Color Blue0{29, 42, 85};
inline const sf::Color Blue1{47, 90, 160};
inline const sf::Color Blue2{90, 160, 224};
inline const sf::Color Blue3{168, 224, 248};

// Moss and fungus.
inline const sf::Color Green0{31, 51, 34};
inline const sf::Color Green1{58, 90, 46};
inline const sf::Color Green2{110, 154, 68};

// Bats.
inline const sf::Color Purple0{46, 26, 58};
inline const sf::Color Purple1{85, 48, 104};
inline const sf::Color Purple2{132, 80, 154};

inline const std::array<sf::Color, 9> stoneRamp{Black,  Ink,    Stone0, Stone1, Stone2,
                                                Stone3, Stone4, Stone5, Stone6};
inline const std::array<sf::Color, 6> earthRamp{Ink, Earth0, Earth1, Earth2, Earth3, Earth4};

struct Swatch {
    const char* name;
    sf::Color colour;
};

// Every colour above, for the contact sheet.
std::vector<Swatch> swatches();

} // namespace art::palette
