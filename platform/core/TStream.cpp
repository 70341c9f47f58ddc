/*
 * Builds sizing, exact-count transfer and component storage on the virtual Read, Write and Seek.
 * Components pass through memory as whole texts.
 */
#include "platform/core/TStream.h"

#include "platform/core/ComponentStreaming.h"
#include "platform/rtl/TScopeGuard.h"

#include <vector>

WZ_REGISTER(TStream) {}

std::int64_t TStream::Size() {
    const std::int64_t position = Seek(0, soCurrent);
    const std::int64_t size = Seek(0, soEnd);
    Seek(position, soBeginning);
    return size;
}

// A Count of zero or less does nothing; a short read raises and is not retried.
void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
    if (Count > 0 && Read(Buffer, Count) != Count)
        throw EReadError(0, 0, "Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
    if (Count > 0 && Write(Buffer, Count) != Count)
        throw EWriteError("Stream write error");
}

void TStream::WriteComponent(TComponent* Instance) {
    const String text = WriteComponentText(Instance);
    WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

TComponent* TStream::ReadComponent(TComponent* Instance) {
    // The length of the component's text is not known beforehand, so the rest of the stream is
    // read and the position then set after the part used. With start 100 and 120 bytes consumed,
    // it ends at 220.
    const std::int64_t start = Position();
    const std::int64_t available = Size() - start;
    std::vector<char> text(static_cast<std::size_t>(available > 0 ? available : 0));
    ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    std::size_t consumed = 0;
    TScopeGuard rewind([&] { SetPosition(start); });
    TComponent* result =
        ReadComponentText({text.data(), text.size()}, Instance, nullptr, &consumed);
    SetPosition(start + static_cast<std::int64_t>(consumed));
    // Dismissed last: until here, an exception puts the position back to start.
    rewind.Dismiss();
    return result;
}
