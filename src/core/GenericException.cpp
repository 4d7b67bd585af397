/*
 * Owns its message, so the pointer from what() stays valid while the exception lives.
 */
#include "core/GenericException.h"

#include <utility>

GenericException::GenericException(std::string message) : message(std::move(message)) {}

GenericException::~GenericException() = default;

const char* GenericException::what() const noexcept {
    return message.c_str();
}
