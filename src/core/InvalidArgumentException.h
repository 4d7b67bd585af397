#pragma once

#include "core/GenericException.h"

// An identifier, argument or resource named by the caller cannot be resolved.
class InvalidArgumentException : public GenericException {
public:
    explicit InvalidArgumentException(std::string message);
    virtual ~InvalidArgumentException();
};
