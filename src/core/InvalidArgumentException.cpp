/*
 * Hands its message to GenericException, which stores it; just the type differs.
 */
#include "core/InvalidArgumentException.h"

#include <utility>

InvalidArgumentException::InvalidArgumentException(std::string message)
    : GenericException(std::move(message)) {}

InvalidArgumentException::~InvalidArgumentException() = default;
