/*
 * Finds the picture for a tile index by calling its drawing function, which runs anew on each
 * call. Two-cell pictures are drawn whole and then cut, so 514 and 546 are the upper and lower
 * half of the same torch. An index without a picture throws std::invalid_argument.
 */
#include "PropTiles.h"

#include <stdexcept>
#include <string>

namespace art::props {

namespace {

constexpr int Size = 32;

// The upper (tile - 32) or lower half of a two-cell picture.
Canvas half(const Canvas& tall, bool upper) {
    return tall.cropped(0, upper ? 0 : Size, Size, Size);
}

Canvas hanging(int which) {
    switch (which) {
    case 0:
        return torch();
    case 1:
        return chains();
    case 2:
        return rune();
    case 3:
        return roots();
    case 4:
        return banner();
    default:
        return cobweb();
    }
}

} // namespace

Canvas propTile(int index) {
    // The offset from the first index selects the hanging: 514 gives 0, the torch, and 519 gives
    // 5, which reaches the cobweb through the default.
    if (index >= 514 && index <= 519) {
        return half(hanging(index - 514), true);
    }
    if (index >= 546 && index <= 551) {
        return half(hanging(index - 546), false);
    }
    switch (index) {
    case 512:
        return boulder();
    case 544:
        return bones();
    case 576:
        return stalagmites();
    case 578:
        return crystals();
    case 579:
        return mushrooms();
    case 608:
        return half(standingStone(), true);
    case 640:
        return half(standingStone(), false);
    case 896:
        return stairsUp();
    case 897:
        return stairsDown();
    case 928:
        return chest();
    case 929:
        return openedChest();
    default:
        throw std::invalid_argument("no picture for tile " + std::to_string(index));
    }
}

} // namespace art::props
