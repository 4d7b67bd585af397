/*
 * Pairs the palette's colours with printable names, as a list built afresh on each call. The
 * entries are written by hand, so a colour added to the header appears in the list only when it
 * gets an entry here as well; entries keep the header's order.
 */
#include "Palette.h"

namespace art::palette {

std::vector<Swatch> swatches() {
    return {{"BLACK", Black},     {"SHADOW", Shadow},  {"INK", Ink},       {"STONE0", Stone0},
            {"STONE1", Stone1},   {"STONE2", Stone2},  {"STONE3", Stone3}, {"STONE4", Stone4},
            {"STONE5", Stone5},   {"STONE6", Stone6},  {"EARTH0", Earth0}, {"EARTH1", Earth1},
            {"EARTH2", Earth2},   {"EARTH3", Earth3},  {"EARTH4", Earth4}, {"PARCH0", Parch0},
            {"PARCH1", Parch1},   {"PARCH2", Parch2},  {"PARCH3", Parch3}, {"PARCH4", Parch4},
            {"SKIN0", Skin0},     {"SKIN1", Skin1},    {"RED0", Red0},     {"RED1", Red1},
            {"RED2", Red2},       {"ORANGE", Orange},  {"YELLOW", Yellow}, {"GLOW", Glow},
            {"BLUE0", Blue0},     {"BLUE1", Blue1},    {"BLUE2", Blue2},   {"BLUE3", Blue3},
            {"GREEN0", Green0},   {"GREEN1", Green1},  {"GREEN2", Green2}, {"PURPLE0", Purple0},
            {"PURPLE1", Purple1}, {"PURPLE2", Purple2}};
}

} // namespace art::palette
