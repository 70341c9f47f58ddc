#pragma once
// The first step of reading a component text: the whole text parsed into a tree of objects,
// properties and values, so that a truncated or malformed text fails before any component
// exists. The reader then applies the tree through RTTI.

#include "platform/rtl/String.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct TTextPos {
    int Line = 1;
    int Column = 1;
};

enum class TValueKind { Integer, Float, String, Ident, Set, List };

struct TValueNode {
    TValueKind Kind = TValueKind::Integer;
    TTextPos Pos;
    std::int64_t Int = 0;
    double Float = 0;
    String Text;                   // String, Ident
    std::vector<TValueNode> Items; // Set (idents), List
};

struct TPropNode {
    std::vector<String> Path;
    TTextPos Pos;
    TValueNode Value;
};

struct TObjectNode {
    String Name;
    String ClassName;
    TTextPos Pos;
    std::vector<TPropNode> Props;
    std::vector<TObjectNode> Children;
};

// Parses one object block. Consumed, when given, receives the length of the text up to the
// final `end` (and its line break); without it, anything but white space after the final
// `end` is an error. Raises EReadError naming line and column.
TObjectNode ParseComponentText(std::string_view Text, std::size_t* Consumed);
