#pragma once
// Text is UTF-8 in a std::string. Whatever counts characters (a caret, a selection, a mask
// position) counts Unicode code points, never bytes: use the helpers below.

#include <cstddef>
#include <string>
#include <string_view>

using String = std::string;

// Code points of UTF-8 text. Malformed bytes decode one by one as U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view Text);
String CodePointsToUtf8(std::u32string_view CodePoints);
String CodePointToUtf8(char32_t CodePoint);
// UTF-16, the text of the Windows API: malformed UTF-8 becomes U+FFFD, as in Utf8ToCodePoints,
// and an unpaired surrogate does too on the way back.
std::u16string Utf8ToUtf16(std::string_view Text);
String Utf16ToUtf8(std::u16string_view Text);
std::size_t Utf8Length(std::string_view Text);
// The code point at byte offset `Pos` (< the text's size), moving `Pos` past it; a malformed
// sequence gives U+FFFD and moves one byte, so decoding always moves forward.
char32_t Utf8Next(std::string_view Text, std::size_t& Pos);

// Byte offset of code point `Index` (clamped to the text's length).
std::size_t Utf8Offset(std::string_view Text, std::size_t Index);
// `Count` code points from code point `Start`, both clamped.
String Utf8Copy(std::string_view Text, std::size_t Start, std::size_t Count);
// The byte offset `Count` code points on from byte offset `Offset` (back, when negative), in
// well-formed UTF-8 text with `Offset` at the start of a code point; clamped to the text.
std::size_t Utf8Step(std::string_view Text, std::size_t Offset, std::ptrdiff_t Count);

String IntToStr(long long Value);
// Decimal integer with an optional sign, nothing else; raises EConvertError otherwise.
int StrToInt(std::string_view Text);
bool TryStrToInt(std::string_view Text, int& Value);

// ASCII-only case folding, as identifiers and component names compare.
String UpperCase(std::string_view Text);
String LowerCase(std::string_view Text);
bool SameText(std::string_view A, std::string_view B);
