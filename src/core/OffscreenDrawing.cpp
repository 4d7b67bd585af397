/*
 * Sets an environment variable for the whole process, keeping any existing value.
 */
#include "core/OffscreenDrawing.h"

#include <cstdlib>

void OffscreenDrawing::keepOnCallingThread() {
    const int keepExisting = 0;
    ::setenv("LP_NUM_THREADS", "0", keepExisting);
}
