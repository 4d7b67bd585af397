/*
 * Sets the grid bounds that the header's fill templates work within.
 */
#include "dungeon/RunFill.h"

RunFill::RunFill(int width, int height) : width(width), height(height) {}

RunFill::~RunFill() = default;
