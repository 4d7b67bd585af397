/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "core/RandomSource.h"

RandomSource::~RandomSource() = default;
