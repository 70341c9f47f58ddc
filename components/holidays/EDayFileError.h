#pragma once
// A file of days (the holiday list, the office's days off) that cannot be used, and why: in
// English for the terminal, in Japanese for the window, which speaks Japanese everywhere else.

#include "platform/rtl/Exception.h"
#include "platform/rtl/String.h"

class EDayFileError : public Exception {
public:
    // Line is 0 when the fault is the file's as a whole (it cannot be read, it is too large).
    EDayFileError(int Line, const String& Problem, const String& JapaneseProblem)
        : Exception(Line > 0 ? "line " + IntToStr(Line) + ": " + Problem : Problem), FLine(Line),
          FProblem(Problem), FJapaneseProblem(JapaneseProblem) {}
    int Line() const { return FLine; }
    // What is wrong, without the line: "'2027/2/30' is not a day that exists".
    const String& Problem() const { return FProblem; }
    const String& JapaneseProblem() const { return FJapaneseProblem; }

private:
    int FLine;
    String FProblem;
    String FJapaneseProblem;
};
