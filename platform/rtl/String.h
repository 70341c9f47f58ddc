#pragma once
// Text is UTF-8 in a std::string. Whatever counts characters (a caret, a selection, a mask
// position) counts Unicode code points, never bytes: use the helpers below.

#include <cstddef>
#include <string>
#include <string_view>

using String = std::string;

// Code points of UTF-8 text. Malformed bytes decode one by one as U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view text);
String CodePointsToUtf8(std::u32string_view codePoints);
String CodePointToUtf8(char32_t codePoint);
std::size_t Utf8Length(std::string_view text);
// The code point at byte offset `pos` (< the text's size), moving `pos` past it; a malformed
// sequence gives U+FFFD and moves one byte, so decoding always moves forward.
char32_t Utf8Next(std::string_view text, std::size_t& pos);

// Byte offset of code point `index` (clamped to the text's length).
std::size_t Utf8Offset(std::string_view text, std::size_t index);
// `count` code points from code point `start`, both clamped.
String Utf8Copy(std::string_view text, std::size_t start, std::size_t count);

String IntToStr(long long value);
// Decimal integer with an optional sign, nothing else; raises EConvertError otherwise.
int StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int& value);

// ASCII-only case folding, as identifiers and component names compare.
String UpperCase(std::string_view text);
String LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
