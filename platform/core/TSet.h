/*
 * Keeps set membership in a single 64-bit word, so copies are cheap and sets can be built and
 * combined at compile time. Include, Exclude and Contains reach their bit through the mask from
 * bit(), while the operators work on whole words and build their result with FromBits.
 */
#pragma once
// A set of enumeration values, as `Options`, `Font.Style` and `ComponentState` hold them: one bit
// per ordinal, at most 64 ordinals.
//
//   TFontStyles style{fsBold, fsItalic};
//   style.Include(fsUnderline);
//   if (style.Contains(fsBold)) ...
//   grid->SetOptions(grid->Options() + TGridOptions{goEditing});

#include <cstdint>
#include <initializer_list>
#include <type_traits>

template <class E> class TSet {
    static_assert(std::is_enum_v<E>, "TSet holds enumeration values");

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> values) {
        for (E value : values)
            Include(value);
    }
    // Takes the word as it is, without checking that each bit has an enumerator.
    static constexpr TSet FromBits(std::uint64_t bits) {
        TSet result;
        result.FBits = bits;
        return result;
    }
    constexpr std::uint64_t Bits() const { return FBits; }

    constexpr bool Contains(E value) const { return (FBits & bit(value)) != 0; }
    constexpr TSet& Include(E value) {
        FBits |= bit(value);
        return *this;
    }
    constexpr TSet& Exclude(E value) {
        FBits &= ~bit(value);
        return *this;
    }
    constexpr bool Empty() const { return FBits == 0; }

    constexpr TSet operator+(TSet other) const { return FromBits(FBits | other.FBits); }
    constexpr TSet operator-(TSet other) const { return FromBits(FBits & ~other.FBits); }
    constexpr TSet operator*(TSet other) const { return FromBits(FBits & other.FBits); }
    constexpr TSet& operator+=(TSet other) { return *this = *this + other; }
    constexpr TSet& operator-=(TSet other) { return *this = *this - other; }
    constexpr bool operator==(const TSet&) const = default;
    // Subset test, as `[a] <= s` reads.
    constexpr bool operator<=(TSet other) const { return (FBits & ~other.FBits) == 0; }

private:
    // The range test comes before the shift because shifting a 64-bit value by 64 or more is
    // undefined. Ordinal 3 gives 8; ordinal 64 gives 0, so Include changes nothing and Contains
    // answers false.
    static constexpr std::uint64_t bit(E value) {
        const auto ordinal = static_cast<unsigned>(value);
        return ordinal < 64 ? std::uint64_t{1} << ordinal : 0;
    }
    std::uint64_t FBits = 0;
};
