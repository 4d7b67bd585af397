#pragma once

#include <exception>
#include <string>

// The base of every error the game reports. Only the entry point catches it.
class GenericException : public std::exception {
public:
    explicit GenericException(std::string message);
    virtual ~GenericException();

    const char* what() const noexcept override;

private:
    std::string message;
};
