#pragma once
// The failures of the component layer. Each carries a message a user can read.

#include "platform/rtl/Exception.h"

// A component name that is not an identifier, or that another component of the owner has.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// A property used against its kind or its class.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list, a duplicate a sorted list does not accept.
class EListError : public Exception {
public:
    using Exception::Exception;
};

class EStreamError : public Exception {
public:
    using Exception::Exception;
};

class EFilerError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// A class name that no class was registered under.
class EClassNotFound : public EFilerError {
public:
    using EFilerError::EFilerError;
};

// Text that does not describe a component: it names where (1-based line and column, in
// characters) and what. Line 0 when the failure has no place in the text.
class EReadError : public EFilerError {
public:
    EReadError(int ALine, int AColumn, const String& What)
        : EFilerError(ALine > 0 ? "Line " + IntToStr(ALine) + ", column " + IntToStr(AColumn) +
                                      ": " + What
                                : What),
          FLine(ALine), FColumn(AColumn), FWhat(What) {}
    int Line() const { return FLine; }
    int Column() const { return FColumn; }
    const String& What() const { return FWhat; }

private:
    int FLine;
    int FColumn;
    String FWhat;
};

class EWriteError : public EFilerError {
public:
    using EFilerError::EFilerError;
};
