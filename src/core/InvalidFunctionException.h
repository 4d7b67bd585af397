#pragma once

#include "core/GenericException.h"

// An operation was called on an object that does not support it in its present form.
class InvalidFunctionException : public GenericException {
public:
    explicit InvalidFunctionException(std::string message);
    virtual ~InvalidFunctionException();
};
