#pragma once
// An object that can be copied onto another (`Assign`) and streamed by its published properties.

#include "platform/core/Rtti.h"
#include "platform/core/TFiler.h"

class TFiler;
class TReader;
class TWriter;

class TPersistent : public TObject {
    WZ_CLASS(TPersistent, TObject)

public:
    TPersistent() = default;

    // Copies Source onto this object. The base asks Source to do it (AssignTo) and raises
    // EConvertError when neither side knows how.
    virtual void Assign(const TPersistent* Source);

protected:
    virtual void AssignTo(TPersistent* Dest) const;
    // Properties a class writes and reads itself, besides its published ones: override, call
    // the inherited one, then `Filer->DefineProperty(...)` for each (see TFiler.h).
    virtual void DefineProperties(TFiler* Filer);

    friend class TReader;
    friend class TWriter;
};
