#pragma once

#include "Canvas.h"

namespace art {

// One picture for review: every used tile enlarged three times with its index,
// the whole tile sheet, the other pictures, those of many frames or icons
// again at twice their size, and the palette.
Canvas contactSheet();

} // namespace art
