/*
 * Converts offsets between code points and UTF-16 units, and cuts out the piece of text at or
 * beside an offset. TextBeside settles the ends of the text first, then lets pieceAt find the
 * piece and, for a neighbour, calls it again just across that piece's edge.
 */
#include "platform/backend/qt/QtAccessibleText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

int length(const QString& Text) {
    return static_cast<int>(Text.size());
}

// The piece that holds UTF-16 offset Offset, [0, length) of the text.
void pieceAt(const QString& Text, int Offset, QAccessible::TextBoundaryType Boundary, int& Start,
             int& End) {
    QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
    switch (Boundary) {
    case QAccessible::CharBoundary:
        kind = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        kind = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        kind = QTextBoundaryFinder::Sentence;
        break;
    default: // a line, a paragraph, no boundary: the whole of a one-line text
        Start = 0;
        End = length(Text);
        return;
    }
    QTextBoundaryFinder finder(kind, Text);
    // Stepping back from Offset + 1 lets a boundary at Offset itself be the start. In "ab cd" by
    // word, offset 3 goes back from 4 to 3 and forward from 3 to 5, giving "cd".
    finder.setPosition(Offset + 1);
    Start = std::max(0, static_cast<int>(finder.toPreviousBoundary()));
    finder.setPosition(Offset);
    const qsizetype next = finder.toNextBoundary();
    End = next < 0 ? length(Text) : static_cast<int>(next);
}

} // namespace

int Utf16Offset(const QString& Text, int CodePoints) {
    int offset = 0;
    // A surrogate pair advances two units, a high surrogate ending the text one; a negative count
    // gives 0.
    for (int n = 0; n < CodePoints && offset < length(Text); ++n)
        offset += Text.at(offset).isHighSurrogate() && offset + 1 < length(Text) ? 2 : 1;
    return offset;
}

int CodePointOffset(const QString& Text, int Offset) {
    const int end = std::clamp(Offset, 0, length(Text));
    int codePoints = 0;
    // A pair counts at its high half, so an offset between the halves already includes that
    // character.
    for (int i = 0; i < end; ++i)
        if (!Text.at(i).isLowSurrogate())
            ++codePoints;
    return codePoints;
}

QString TextBeside(const QString& Text, int Offset, QAccessible::TextBoundaryType Boundary,
                   int Side, int& Start, int& End) {
    // Set before any return, so an empty answer still carries a valid range.
    Start = End = std::clamp(Offset, 0, length(Text));
    if (Offset < 0 || Offset > length(Text) || Text.isEmpty())
        return QString();
    int at = Offset;
    if (Offset == length(Text)) {
        // Past the last character: nothing is at the end, the last piece is before it.
        const bool wholeLine = Boundary != QAccessible::CharBoundary &&
                               Boundary != QAccessible::WordBoundary &&
                               Boundary != QAccessible::SentenceBoundary;
        if (Side > 0 || (Side == 0 && !wholeLine) || (Side < 0 && wholeLine))
            return QString();
        at = length(Text) - 1;
        // The last piece is itself the answer now, so no further step to a neighbour.
        Side = 0;
    }
    pieceAt(Text, at, Boundary, Start, End);
    if (Side != 0) {
        // Start - 1 lies in the piece before, End in the one after.
        at = Side < 0 ? Start - 1 : End;
        if (at < 0 || at >= length(Text)) {
            Start = End = Side < 0 ? 0 : length(Text);
            return QString();
        }
        pieceAt(Text, at, Boundary, Start, End);
    }
    return Text.mid(Start, End - Start);
}
