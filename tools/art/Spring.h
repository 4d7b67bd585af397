#pragma once

#include "Canvas.h"

// The recovery spring on a floor cell of the deeper levels.
namespace art::spring {

// "spring.png": the water's shimmer, then the basin dry (see SheetLayouts.h).
Canvas spring();

} // namespace art::spring
