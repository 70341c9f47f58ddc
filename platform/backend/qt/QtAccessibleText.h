#pragma once
// Text offsets between the layer and Qt's accessibility bridge: the layer counts code points,
// Qt counts UTF-16 units; and the pieces of text a reader asks for by character, word, sentence
// or line around an offset (an edit here holds one line).

#include <QAccessible>
#include <QString>

// The UTF-16 offset of code point CodePoints in Text, clamped to the text.
int Utf16Offset(const QString& Text, int CodePoints);
// The code point at UTF-16 offset Offset in Text, clamped to the text.
int CodePointOffset(const QString& Text, int Offset);
// The piece of the boundary's kind at Offset (Side 0), the one before it (-1) or the one after
// it (1), with its UTF-16 range [Start, End); empty with Start = End past the text's ends.
QString TextBeside(const QString& Text, int Offset, QAccessible::TextBoundaryType Boundary,
                   int Side, int& Start, int& End);
