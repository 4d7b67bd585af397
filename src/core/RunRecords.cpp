/*
 * Defines the interface's virtual destructor out of line, with default behaviour.
 */
#include "core/RunRecords.h"

RunRecords::~RunRecords() = default;
