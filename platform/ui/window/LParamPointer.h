#pragma once
// A message whose LParam carries a pointer to a T (the edit's formatting rectangle, the input
// method's query), packed by the sender and read back by the handler in this one place.

#include "platform/ui/window/Messages.h"

template <class T> class TLParamPointer {
public:
    explicit TLParamPointer(const TMessage& Message)
        : FPointer(reinterpret_cast<T*>(Message.LParam)) {}

    // What the sender passed; nullptr when it passed none.
    T* Pointer() const { return FPointer; }

    // The LParam that carries Pointer; the message says whether its handler writes through it.
    static LPARAM Param(const T* Pointer) { return reinterpret_cast<LPARAM>(Pointer); }

private:
    T* FPointer;
};
