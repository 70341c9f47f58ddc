#pragma once
// Reads a fuzz input as a stream of small choices; past its end every read gives 0, so any
// input, even an empty one, is a whole program of steps.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* Data, std::size_t Size) : FBytes(Data, Size) {}

    bool AtEnd() const { return FPosition >= FBytes.size(); }
    std::uint8_t Byte() { return AtEnd() ? 0 : FBytes[FPosition++]; }
    // [0, Count), Count > 0.
    int Below(int Count) { return Byte() % Count; }
    bool Flag() { return (Byte() & 1) != 0; }
    std::uint32_t Word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return value;
    }
    // Up to MaxLength entries of Alphabet (code points, as UTF-8 strings).
    template <std::size_t N> std::string Text(const char* const (&Alphabet)[N], int MaxLength) {
        std::string text;
        for (int n = Below(MaxLength + 1); n > 0 && !AtEnd(); --n)
            text += Alphabet[Below(static_cast<int>(N))];
        return text;
    }

private:
    std::span<const std::uint8_t> FBytes;
    std::size_t FPosition = 0;
};
