#pragma once
// A sequence of bytes with a position. Components are written to and read from a stream in the
// text form of ComponentStreaming.h.

#include "platform/core/TPersistent.h"

#include <cstdint>

class TComponent;

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
    WZ_CLASS(TStream, TObject)

public:
    TStream() = default;

    // Up to Count bytes; returns how many were read or written.
    virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
    // Returns the new position; raises EStreamError for a position before the start.
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;
    virtual void SetSize(std::int64_t NewSize) = 0;

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t Value) { Seek(Value, soBeginning); }
    std::int64_t Size();

    // Exactly Count bytes, or EReadError / EWriteError.
    void ReadBuffer(void* Buffer, std::int64_t Count);
    void WriteBuffer(const void* Buffer, std::int64_t Count);

    // Writes Instance as a root: class, name, stored properties, children.
    void WriteComponent(TComponent* Instance);
    // Reads one component from the position on. Onto Instance when given; otherwise creates
    // one of the stored class, without an owner. Raises EReadError for text that does not
    // describe a component (the instance the reader created is destroyed then).
    TComponent* ReadComponent(TComponent* Instance);
};
