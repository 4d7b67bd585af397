/*
 * Defines the virtual destructor, so sources can be deleted through the base.
 */
#include "core/KeySource.h"

KeySource::~KeySource() = default;
