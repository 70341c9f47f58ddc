/*
 * Gives the root class its run-time description and answers class questions through the virtual
 * ClassType, so they concern the object's actual class.
 */
#include "platform/core/TObject.h"

#include "platform/core/Rtti.h"

TClass TObject::StaticClass() {
    // Built once, on first use, and never deleted.
    static const TClass info = [] {
        auto* result = new TClassInfo;
        result->Name = "TObject";
        return result;
    }();
    return info;
}

TClass TObject::ClassType() const {
    return StaticClass();
}

const String& TObject::ClassName() const {
    return ClassType()->ClassName();
}

bool TObject::InheritsFrom(TClass AClass) const {
    return ClassType()->InheritsFrom(AClass);
}

void TObject::Free() {
    BeforeDestruction();
    delete this;
}
