#pragma once

// Where the frames and icons lie in the pictures that hold more than one. The
// game's code cannot include this header (it lives under tools/), so it keeps
// its own copy of these numbers; this is the one place that says them.
namespace art::layouts {

// ---- items.png: the equipment's icons ------------------------------------------------
//
// 32 by 32 cells, 8 to a row, 4 rows (256 by 128). Cell n, at (n % 8 * 32,
// n / 8 * 32), holds the icon of item id n for n = 1 to 17; cell 0 stays
// transparent; cell 24 + s holds the faint silhouette of an empty slot s (0
// weapon, 1 armour, 2 helm, 3 charm, 4 ring). Every other cell is transparent.
constexpr int ItemIconSize = 32;
constexpr int ItemIconsPerRow = 8;
constexpr int ItemIconRows = 4;
constexpr int FirstItemId = 1;
constexpr int LastItemId = 17;
constexpr int EmptySlotCell = 24;
constexpr int SlotCount = 5;

} // namespace art::layouts
