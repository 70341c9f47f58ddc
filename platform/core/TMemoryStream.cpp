/*
 * Reads and writes a byte vector at one shared position, which each transfer moves on by the bytes
 * copied. Reading stops at the end, while writing past it enlarges the vector.
 */
#include "platform/core/TMemoryStream.h"

#include <algorithm>
#include <cstring>

WZ_REGISTER(TMemoryStream) {}

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
    const auto size = static_cast<std::int64_t>(FData.size());
    if (Count <= 0 || FPosition >= size)
        return 0;
    // With 10 bytes and position 8, a request for 5 copies 2; the next read returns 0.
    const std::int64_t n = std::min(Count, size - FPosition);
    std::memcpy(Buffer, FData.data() + FPosition, static_cast<std::size_t>(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
    if (Count <= 0)
        return 0;
    const std::int64_t end = FPosition + Count;
    if (end > static_cast<std::int64_t>(FData.size()))
        FData.resize(static_cast<std::size_t>(end));
    std::memcpy(FData.data() + FPosition, Buffer, static_cast<std::size_t>(Count));
    FPosition = end;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    std::int64_t base = 0;
    if (Origin == soCurrent)
        base = FPosition;
    else if (Origin == soEnd)
        base = static_cast<std::int64_t>(FData.size());
    const std::int64_t target = base + Offset;
    // Only a negative target is refused; one beyond the end is kept and leaves the size alone
    // until a write.
    if (target < 0)
        throw EStreamError("Seek before the start of the stream");
    FPosition = target;
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    if (NewSize < 0)
        throw EStreamError("Negative stream size");
    FData.resize(static_cast<std::size_t>(NewSize));
    // Cutting 10 bytes to 4 moves a position of 7 back to 4.
    FPosition = std::min(FPosition, NewSize);
}

void TMemoryStream::Clear() {
    FData.clear();
    FPosition = 0;
}
