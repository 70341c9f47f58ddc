#pragma once
// Masked editing without a window: the parsed edit mask and the editing steps that keep an edit
// text in its shape. An edit mask has up to three fields separated by ";":
//
//   mask ; save-literals ; blank
//
//   0  required digit          9  optional digit          #  optional digit, "+" or "-"
//   L  required letter         l  optional letter
//   A  required letter/digit   a  optional letter/digit
//   C  required character      c  optional character
//   \  the next character is a literal      !  a shorter value is aligned to the end
//   >  upper case from here    <  lower case from here    <>  no case conversion
//   anything else is a literal
//
// The second field "0" keeps the literals out of the value, anything else (or no field) keeps
// them in; the third field's first character shows an unfilled position (default "_").
// The edit text always has one code point per position; an unfilled position holds the blank.
// A digit position (0, 9, #) also takes the full-width digits ０-９ and holds them as 0-9.

#include "platform/rtl/String.h"
#include "platform/ui/edit/TEditBuffer.h"

#include <string>
#include <vector>

enum class TMaskCharKind { Literal, Digit, DigitOrSign, Letter, LetterOrDigit, AnyChar };
enum class TMaskCase { None, Upper, Lower };

struct TMaskPosition {
    TMaskCharKind Kind = TMaskCharKind::Literal;
    bool Required = false;
    char32_t Literal = 0; // the character of a literal position
    TMaskCase Case = TMaskCase::None;
};

class TMaskEngine {
public:
    TMaskEngine() = default;
    explicit TMaskEngine(const String& EditMask);

    // An empty mask (or one without a single position) edits freely.
    bool IsMasked() const { return !FPositions.empty(); }
    const String& EditMask() const { return FEditMask; }
    bool SaveLiterals() const { return FSaveLiterals; }
    bool ReverseFill() const { return FReverseFill; }
    char32_t BlankChar() const { return FBlank; }
    int Length() const { return static_cast<int>(FPositions.size()); }
    const TMaskPosition& Position(int Index) const { return FPositions[Index]; }
    bool IsLiteral(int Index) const { return FPositions[Index].Kind == TMaskCharKind::Literal; }
    // Whether `C` may stand in edit position `Index` (blanks and spaces are not characters).
    bool Accepts(int Index, char32_t C) const;
    // First edit position at or after `From`, last one at or before `From`; -1 when none.
    int NextEditPosition(int From) const;
    int PreviousEditPosition(int From) const;

    std::u32string BlankText() const;
    // The edit text for a value. A value that holds the mask's saved literals in order loads run
    // by run: the characters between two literals fill the edit positions between them, aligned
    // to the end of the run under "!", to its start otherwise. Any other value loads position
    // by position (only the edit positions when the literals are not saved), aligned to the end
    // under "!". What a position refuses stays blank.
    std::u32string EditTextOf(const String& Value) const;
    // The value of an edit text: unfilled positions read as spaces; without saved literals only
    // the edit positions, trimmed at the unfilled end.
    String TextOf(std::u32string_view EditText) const;
    bool IsBlank(std::u32string_view EditText) const;
    // Every required position is filled.
    bool IsComplete(std::u32string_view EditText) const;

    // Editing steps on a buffer that holds an edit text of this mask. Each returns false, and
    // changes nothing, when the step is refused.
    bool KeyChar(TEditBuffer& Buffer, char32_t C) const;
    bool Backspace(TEditBuffer& Buffer) const;
    bool Delete(TEditBuffer& Buffer) const;
    // Places the text from the selection on, position by position: a character equal to the
    // literal in its way passes over it, a character a position refuses is dropped, a space or
    // blank clears the position.
    bool Paste(TEditBuffer& Buffer, const String& Text) const;
    // Puts the blank back in every edit position of the selection.
    bool ClearSelection(TEditBuffer& Buffer) const;

private:
    bool IsFilled(std::u32string_view EditText, int Index) const;
    // Loads chars run by run into text; false when they do not follow the mask's literals or a
    // run is given more characters than it holds (text is then partly written).
    bool LoadBySegments(std::u32string& Text, std::u32string_view Chars) const;
    char32_t Convert(int Index, char32_t C) const;
    void ClearRange(std::u32string& Chars, int Start, int Count) const;
    // Caret after the position just filled: on the next edit position, when there is one.
    int CaretAfter(int Position) const;

    String FEditMask;
    std::vector<TMaskPosition> FPositions;
    bool FSaveLiterals = true;
    bool FReverseFill = false;
    char32_t FBlank = U'_';
};
