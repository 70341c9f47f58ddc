#pragma once
// The root of every failure the platform raises: a message a user can read.

#include "platform/rtl/String.h"

#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(String message) : FMessage(std::move(message)) {}
    const String& Message() const { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    String FMessage;
};

// A value that cannot be converted: a date that does not exist, text that is no number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An arithmetic operation without a result: an integer part that no integer holds, NaN.
class EInvalidOp : public Exception {
public:
    using Exception::Exception;
};
