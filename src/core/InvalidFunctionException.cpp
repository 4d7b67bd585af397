/*
 * Hands its message to GenericException, which stores it; just the type differs.
 */
#include "core/InvalidFunctionException.h"

#include <utility>

InvalidFunctionException::InvalidFunctionException(std::string message)
    : GenericException(std::move(message)) {}

InvalidFunctionException::~InvalidFunctionException() = default;
