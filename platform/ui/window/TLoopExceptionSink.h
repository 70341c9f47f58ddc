#pragma once
// Where an exception that escapes a handler run by the message loop is reported. The
// application installs itself as the sink (TWindowTable::SetExceptionSink), so that the loop
// goes on after a failing handler.

#include <exception>

class TLoopExceptionSink {
public:
    virtual void LoopException(const std::exception& E) = 0;

protected:
    ~TLoopExceptionSink() = default;
};
