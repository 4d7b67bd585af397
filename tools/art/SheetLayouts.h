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

// ---- walk-*.png: the map figures walking -----------------------------------------------
//
// 4 columns of frames by 4 rows of facings, each cell as large as the figure's
// one-frame picture (64 by 64: 256 by 256 in all), the figure standing in the
// cell exactly where it stands in that picture, so that the rectangle the
// game cuts from that picture fits every cell too: (15, 13, 32, 36) inside
// the cell, the feet in the 16 by 16 square at (23, 35), for the party, the
// bat, the spider and the sporeling; (8, 2, 48, 60), the feet in the 32 by
// 16 box at (16, 44), for the warden. The bat hovers in its rectangle above
// its shadow. Column 0 is the figure standing still; while it moves the game
// loops the columns 0, 1, 2, 3: 1 and 3 step out with either foot, 2 passes
// between them a pixel higher (the bat's wings beat down over 1 and 2 and
// come up over 3, lifting it a pixel or two). A frame for every 16 pixels
// walked keeps the feet in step with the ground. The row facing the viewer,
// column 0, is the one-frame picture itself; the left row is the right one
// mirrored within the rectangle.
constexpr int WalkFrames = 4;
constexpr int WalkFacingUp = 0; // away from the viewer
constexpr int WalkFacingRight = 1;
constexpr int WalkFacingDown = 2; // towards the viewer
constexpr int WalkFacingLeft = 3;
constexpr int WalkFacings = 4;
constexpr int WalkCellSize = 64;

// ---- fighter-*.png: the battle figures, idle and hit -----------------------------------
//
// One row of 5 frames, each the size of the one-frame battle figure (48 by
// 48, 240 by 48 in all; the warden's 80 by 80, 400 by 80), the figure in the
// same place within each frame. Frames 0 to 3 loop while the fighter waits
// (about 0.2 s each); frame 4 is the fighter hit, recoiling and flashed
// light, for a moment (about 0.15 s) before the loop takes over again.
// Frame 0 is the one-frame picture ("rogue.png", "bat.png", ..., "mage.png").
constexpr int FighterIdleFrames = 4;
constexpr int FighterHitFrame = 4;
constexpr int FighterFrames = 5;

// ---- spring.png: the recovery spring on a floor cell ---------------------------------
//
// One row of 5 frames of 32 by 32 (160 by 32), drawn over the cell's floor:
// frames 0 to 3 loop the water's slow shimmer (about 0.25 s each), frame 4 is
// the basin once used, dry.
constexpr int SpringFrameSize = 32;
constexpr int SpringWaterFrames = 4;
constexpr int SpringDryFrame = 4;
constexpr int SpringFrames = 5;

} // namespace art::layouts
