#pragma once

#include "Canvas.h"

// The equipment's icons, 32 by 32, shown on the parchment panels: every piece
// outlined in ink so that it reads there at 1x.
namespace art::items {

// The icon of item `id` (1 to 17).
Canvas icon(int id);

// The faint silhouette of an empty equipment slot (0 weapon, 1 armour, 2 helm,
// 3 charm, 4 ring), in a muted grey-brown.
Canvas emptySlot(int slot);

// "items.png": every icon and empty slot in its cell (see SheetLayouts.h).
Canvas itemSheet();

} // namespace art::items
