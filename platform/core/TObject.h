#pragma once
// The root of every class that takes part in RTTI: its class is known at run time, by name and
// by its place in the class tree (see platform/core/Rtti.h for how a class declares itself).

#include "platform/rtl/String.h"

class TClassInfo;
// A class at run time: `TFont::StaticClass()`, `object->ClassType()`.
using TClass = const TClassInfo*;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static TClass StaticClass();
    virtual TClass ClassType() const;
    const String& ClassName() const;
    bool InheritsFrom(TClass AClass) const;

    // Runs after the most derived constructor has finished, when an object is made through its
    // class (`TClassInfo::Create`, `NewObject`); a form reads its layout here.
    virtual void AfterConstruction() {}
    // Runs while the object is still whole, before `delete`; `Free` calls it.
    virtual void BeforeDestruction() {}
    // Destroys the object: `BeforeDestruction`, then `delete`.
    void Free();
};

// Frees the object and clears the pointer, in that order as seen by the object.
template <class T> void FreeAndNil(T*& object) {
    T* doomed = object;
    object = nullptr;
    if (doomed)
        doomed->Free();
}

// A deleter for smart pointers that destroys through `Free`.
struct TFreeDeleter {
    void operator()(TObject* object) const {
        if (object)
            object->Free();
    }
};
