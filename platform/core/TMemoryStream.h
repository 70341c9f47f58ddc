#pragma once
// A stream in memory that grows as it is written.

#include "platform/core/TStream.h"

#include <string_view>
#include <vector>

class TMemoryStream : public TStream {
    WZ_CLASS(TMemoryStream, TStream)

public:
    TMemoryStream() = default;

    std::int64_t Read(void* Buffer, std::int64_t Count) override;
    std::int64_t Write(const void* Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    void SetSize(std::int64_t NewSize) override;

    void Clear();
    // The whole content as text, whatever the position.
    std::string_view DataString() const {
        return {reinterpret_cast<const char*>(FData.data()), FData.size()};
    }

private:
    std::vector<std::uint8_t> FData;
    std::int64_t FPosition = 0; // may lie beyond the end; a write there fills the gap with 0
};
