/*
 * Checks how an edit mask shapes a text held in a TEditBuffer: parsing the mask, loading and
 * reading values, typing, deleting and pasting. The mask engine holds the rules and the buffer
 * holds text, caret and selection, so a test first turns a value into the masked text with
 * EditTextOf, puts it into the buffer, and then passes that buffer to the mask's editing calls.
 * Those return false when they refuse. Positions count code points, literals included, and the
 * text keeps the mask's length however it is edited.
 */
#include "platform/ui/edit/TMaskEngine.h"

#include <gtest/gtest.h>

namespace {

// Its positions are 0 to 3 for the year, 4 for 年, 5 and 6 for the month, 7 for 月, 8 and 9 for the
// day, and 10 for 日.
const String dateMask = "!0000年00月00\\日;1; ";

// Keys of a script: '\b' Backspace, '\x7f' Delete, anything else typed.
struct KeyCase {
    const char* Mask;
    const char* Start; // the value loaded into the editor
    // An index into the masked text, not into Start. In the date mask 11 is the place after the
    // last literal.
    int Caret;
    const char* Keys;
    const char* EditText;
    int CaretAfter;
    // How many of the keys were refused; the keys after a refused one are still sent.
    int Refused;
};

// GoogleTest finds this by its name and parameter type, and uses it to show a failing case
// readably instead of as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.Mask << " \"" << c.Start << "\" caret " << c.Caret << " keys \"" << c.Keys << "\"";
}

class MaskKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(MaskKeys, TypingGivesTextAndCaret) {
    const KeyCase& c = GetParam();
    const TMaskEngine mask(c.Mask);
    TEditBuffer buffer;
    // A short or empty Start is filled up with blanks and literals here, so the buffer has the
    // mask's full length before the first key.
    buffer.SetChars(mask.EditTextOf(c.Start));
    buffer.SetSelStart(c.Caret);
    int refused = 0;
    // Split by code point, so that a full-width digit or a 年 is one key and not three bytes.
    for (const char32_t key : Utf8ToCodePoints(c.Keys)) {
        bool done = key == U'\b'  ? mask.Backspace(buffer)
                    : key == 0x7F ? mask.Delete(buffer)
                                  : mask.KeyChar(buffer, key);
        // For "2x0a1-9" the "x", "a" and "-" add up to 3, while the digits between them still fill
        // the year.
        refused += done ? 0 : 1;
        // Checked after each key: deleting must blank a position and not close the gap, or the
        // literals behind it would shift.
        EXPECT_EQ(buffer.Length(), mask.Length()) << "the text keeps the mask's length";
    }
    EXPECT_EQ(buffer.Text(), c.EditText);
    EXPECT_EQ(buffer.Caret(), c.CaretAfter);
    EXPECT_EQ(refused, c.Refused);
}

// Some cases traced: two Backspaces from 5 pass over 年 and blank positions 3, then 2. Three
// Deletes from 4 blank 5 and 6, pass over 月 and blank 8, ending at 9. In "999-000" the keys " 1 2
// " skip the first place, fill the second, skip the third, put "2" after the dash, and the last
// space is refused by a required position.
INSTANTIATE_TEST_SUITE_P(
    Table, MaskKeys,
    testing::Values(
        // The date mask: digits fill in turn and pass over 年 月; 日 ends the text.
        KeyCase{"!0000年00月00\\日;1; ", "", 0, "20190104", "2019年01月04日", 10, 0},
        KeyCase{"!0000年00月00\\日;1; ", "", 0, "2019", "2019年  月  日", 5, 0},
        KeyCase{"!0000年00月00\\日;1; ", "", 0, "2x0a1-9", "2019年  月  日", 5, 3},
        KeyCase{"!0000年00月00\\日;1; ", "", 0, "201901049", "2019年01月04日", 10, 1},
        // Typing the literal under the caret steps over it.
        KeyCase{"!0000年00月00\\日;1; ", "", 4, "年1", "    年1 月  日", 6, 0},
        KeyCase{"!0000年00月00\\日;1; ", "2019年01月04日", 5, "\b\b", "20  年01月04日", 2, 0},
        KeyCase{"!0000年00月00\\日;1; ", "2019年01月04日", 0, "\b", "2019年01月04日", 0, 1},
        KeyCase{"!0000年00月00\\日;1; ", "2019年01月04日", 4, "\x7f\x7f\x7f", "2019年  月 4日", 9,
                0},
        KeyCase{"!0000年00月00\\日;1; ", "2019年01月04日", 11, "\x7f", "2019年01月04日", 11, 1},
        KeyCase{"!0000年00月00\\日;1; ", "2019年01月04日", 11, "5", "2019年01月04日", 11, 1},
        // Nothing entered yet: typing after the end starts at the first position.
        KeyCase{"!0000年00月00\\日;1; ", "", 11, "20", "20  年  月  日", 2, 0},
        KeyCase{"!0000年00月00\\日;1; ", "2019年01月04日", 11, "\b5", "2019年01月05日", 10, 0},
        // Optional positions take a space as "nothing here"; required ones refuse it.
        // Full-width digits are digits in the digit positions; nothing else new is taken.
        KeyCase{"!0000年00月00\\日;1; ", "", 0, "２０１９０１０４", "2019年01月04日", 10, 0},
        KeyCase{"000;1;_", "", 0, "／٣０²９：", "09_", 2, 4},
        KeyCase{"#99;1;_", "", 0, "－２３", "23_", 2, 1},
        KeyCase{"AA;1;_", "", 0, "１a", "a_", 1, 1},
        KeyCase{"999-000;1;_", "", 0, " 1 2 ", "_1_-2__", 5, 1},
        KeyCase{"#99;1;_", "", 0, "-+1", "-1_", 2, 1},
        KeyCase{"LLL;1;_", "", 0, "a1bＣ", "abＣ", 3, 1},
        KeyCase{"lA;1;_", "", 0, "あ7", "あ7", 2, 0},
        KeyCase{"CCc;1;*", "", 0, "@ *!", "@!*", 2, 2},
        // Case directives.
        KeyCase{">LL<LL<>LL;1;_", "", 0, "abCDeFg", "ABcdeF", 6, 1},
        KeyCase{">lll;1;_", "", 0, "äσж", "ÄΣЖ", 3, 0},
        // Quoted mask characters are literals.
        KeyCase{"\\0\\9-00;1;_", "", 0, "12", "09-12", 5, 0},
        KeyCase{"(000) 000;0;_", "", 0, "12345", "(123) 45_", 8, 0}));

TEST(MaskEngine, ParsesTheThreeFields) {
    const TMaskEngine date(dateMask);
    EXPECT_TRUE(date.ReverseFill());
    EXPECT_TRUE(date.SaveLiterals());
    EXPECT_EQ(date.BlankChar(), U' ');
    // Eight digits and three literals: the leading "!" and the backslash that quotes 日 take up no
    // position.
    EXPECT_EQ(date.Length(), 11);
    EXPECT_EQ(CodePointsToUtf8(date.BlankText()), "    年  月  日");
    EXPECT_TRUE(date.IsLiteral(10));
    EXPECT_EQ(date.Position(10).Literal, U'日');

    // Without the other two fields, literals are saved and the blank is an underscore.
    const TMaskEngine plain("000");
    EXPECT_TRUE(plain.SaveLiterals());
    EXPECT_EQ(plain.BlankChar(), U'_');
    EXPECT_FALSE(plain.ReverseFill());

    // The second field "0" leaves the literals out of the value; the absent third one still gives
    // the underscore.
    const TMaskEngine noSave("00-00;0");
    EXPECT_FALSE(noSave.SaveLiterals());
    EXPECT_EQ(noSave.BlankChar(), U'_');

    // A quoted separator belongs to the mask; the blank may itself be ";".
    const TMaskEngine quoted("0\\;0;1;;");
    // A zero, the quoted ";" as a literal, and a zero. Of what follows, "1" is the second field
    // and the last ";" is the blank.
    EXPECT_EQ(quoted.Length(), 3);
    EXPECT_EQ(quoted.BlankChar(), U';');

    // It is the mask field itself that decides: with it empty, the two other fields don't make a
    // mask. A lone backslash does.
    EXPECT_FALSE(TMaskEngine("").IsMasked());
    EXPECT_FALSE(TMaskEngine(";1;_").IsMasked());
    EXPECT_TRUE(TMaskEngine("\\").IsMasked());
}

TEST(MaskEngine, LoadsAndReadsValues) {
    // EditText is what the editor shows for Value, Text what is read back from it. With an
    // underscore as blank they differ: "2019年1_月4_日" reads as "2019年1 月4 日".
    struct Case {
        const char* Mask;
        const char* Value;
        const char* EditText;
        const char* Text;
    };
    const Case cases[] = {
        {"!0000年00月00\\日;1; ", "2019年01月04日", "2019年01月04日", "2019年01月04日"},
        {"!0000年00月00\\日;1; ", "", "    年  月  日", "    年  月  日"},
        // A shorter value with the literals in place: each run is aligned on its own.
        {"!0000年00月00\\日;1; ", "2019年1月4日", "2019年 1月 4日", "2019年 1月 4日"},
        {"0000年00月00\\日;1;_", "2019年1月4日", "2019年1_月4_日", "2019年1 月4 日"},
        {"!0000年00月00\\日;1; ", "2019年01月04日 and more", "2019年01月04日", "2019年01月04日"},
        {"00-00;0;_", "1234", "12-34", "1234"},
        {"00-00;0;_", "12", "12-__", "12"},
        {"!99-99;0;_", "12", "__-12", "12"},
        {"!99-99;0;_", "1", "__-_1", "1"},
        {"99-99;1;_", "1x-34", "1_-34", "1 -34"},
        {">LL;1;_", "ab", "AB", "AB"},
    };
    for (const Case& c : cases) {
        const TMaskEngine mask(c.Mask);
        // With "!" a short run is filled from its right end, so the month "1" goes to position 6
        // and leaves 5 blank; without it the "1" comes first. Where the value has no literals, as
        // "12" for "!99-99", the whole mask is filled from the right, giving "__-12". In "1x-34"
        // the "x" leaves a blank and the dash brings the rest back into step.
        const std::u32string edit = mask.EditTextOf(c.Value);
        EXPECT_EQ(CodePointsToUtf8(edit), c.EditText) << c.Mask << " <- " << c.Value;
        EXPECT_EQ(mask.TextOf(edit), c.Text) << c.Mask << " <- " << c.Value;
    }
}

TEST(MaskEngine, TellsBlankCompleteAndPartlyFilled) {
    const TMaskEngine date(dateMask);
    // The two aren't opposites: a date with one digit missing is neither blank nor complete.
    struct Case {
        const char* Value;
        bool Blank;
        bool Complete;
    };
    const Case cases[] = {{"", true, false},
                          {"    年  月  日", true, false},
                          {"2019年01月04日", false, true},
                          {"2019年01月 4日", false, false},
                          {"2   年  月  日", false, false}};
    for (const Case& c : cases) {
        const std::u32string edit = date.EditTextOf(c.Value);
        EXPECT_EQ(date.IsBlank(edit), c.Blank) << c.Value;
        EXPECT_EQ(date.IsComplete(edit), c.Complete) << c.Value;
    }
    // Only required positions count: optional ones may stay empty.
    const TMaskEngine optional("09;1;_");
    // The "1" goes to the required first position and the optional second stays empty, which is
    // enough. With no value the required one is empty too.
    EXPECT_TRUE(optional.IsComplete(optional.EditTextOf("1")));
    EXPECT_FALSE(optional.IsComplete(optional.EditTextOf("")));
}

TEST(MaskEngine, PasteKeepsWhatFitsPositionByPosition) {
    // Taken is what Paste returns. It is true as soon as something fits, even if the rest is
    // dropped: "0102030405" from position 5 fills month and day with "0102" and loses the other
    // six digits.
    struct Case {
        const char* Start;
        int SelStart;
        int SelLength;
        const char* Clip;
        bool Taken;
        const char* EditText;
        int Caret;
    };
    const Case cases[] = {
        {"", 0, 0, "2019年01月04日", true, "2019年01月04日", 10},
        {"", 0, 0, "20190104", true, "2019年01月04日", 10},
        {"", 0, 0, "2019/01/04", true, "2019年01月04日", 10},
        {"", 0, 0, "２０１９年０１月０４日", true, "2019年01月04日", 10},
        {"", 0, 0, "2019-1-4", true, "2019年14月  日", 8},
        {"", 5, 0, "12\r\n31", true, "    年12月31日", 10},
        {"2019年01月04日", 0, 11, "1999", true, "1999年  月  日", 5},
        {"2019年01月04日", 5, 0, "0102030405", true, "2019年01月02日", 10},
        // Nothing that fits: refused, nothing changes (the selection stays too).
        {"2019年01月04日", 0, 4, "abc", false, "2019年01月04日", 4},
        {"2019年01月04日", 0, 0, "", false, "2019年01月04日", 0},
        // The editor's own blank text pasted back clears the positions.
        {"2019年01月04日", 0, 0, "    年  月", true, "    年  月04日", 8},
    };
    const TMaskEngine date(dateMask);
    for (const Case& c : cases) {
        TEditBuffer buffer;
        buffer.SetChars(date.EditTextOf(c.Start));
        // The caret goes to the selection's end, which is why the refused "abc" over positions 0
        // to 3 expects it at 4.
        buffer.Select(c.SelStart, c.SelStart + c.SelLength);
        // Characters that don't fit are skipped without ending the paste. They don't always keep
        // the parts apart, though: in "2019-1-4" the "1" and the "4" both land in the month,
        // leaving the day blank and the caret at 8. Over a full selection, "1999" also blanks the
        // month and day it doesn't reach.
        EXPECT_EQ(date.Paste(buffer, c.Clip), c.Taken) << c.Clip;
        EXPECT_EQ(buffer.Text(), c.EditText) << c.Clip;
        EXPECT_EQ(buffer.Caret(), c.Caret) << c.Clip;
    }
}

TEST(MaskEngine, TypingOverASelectionClearsItFirstButARefusalKeepsIt) {
    const TMaskEngine date(dateMask);
    TEditBuffer buffer;
    buffer.SetChars(date.EditTextOf("2019年01月04日"));
    // Positions 2 to 8, seven code points with 年 and 月 among them.
    buffer.Select(2, 9);
    EXPECT_FALSE(date.KeyChar(buffer, U'x'));
    EXPECT_EQ(buffer.Text(), "2019年01月04日");
    EXPECT_EQ(buffer.SelLength(), 7);
    // The selected digits become blanks while the literals stay, then "7" goes to position 2. The
    // day's "4" at position 9 lies outside the selection and is kept.
    EXPECT_TRUE(date.KeyChar(buffer, U'7'));
    EXPECT_EQ(buffer.Text(), "207 年  月 4日");
    EXPECT_EQ(buffer.Caret(), 3);
    EXPECT_EQ(buffer.SelLength(), 0);
}

} // namespace
