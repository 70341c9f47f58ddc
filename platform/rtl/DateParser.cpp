#include "platform/rtl/DateParser.h"

#include "platform/rtl/EraDate.h"
#include "platform/rtl/String.h"

namespace {

// A code point as the parser compares it: full-width ASCII as ASCII, the ideographic space as a
// space, and the minus sign as a hyphen (Shift_JIS's full-width hyphen decodes to it in the
// JIS tables).
char32_t folded(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E)
        return c - 0xFEE0;
    if (c == 0x3000)
        return ' ';
    if (c == 0x2212)
        return '-';
    return c;
}

// Reads the text a code point at a time; a copy is a saved position to try another reading from.
class TDateScanner {
public:
    explicit TDateScanner(std::string_view text) : FText(text) { Decode(); }

    bool AtEnd() const { return FPos >= FText.size(); }
    // The code point at the position, folded; NUL at the end.
    char32_t Peek() const { return FCurrent; }
    void Next() {
        FPos = FNext;
        Decode();
    }
    bool Take(char32_t c) {
        if (AtEnd() || FCurrent != c)
            return false;
        Next();
        return true;
    }
    // The UTF-8 text, as it stands, at the position.
    bool Take(std::string_view text) {
        TDateScanner ahead = *this;
        for (std::size_t pos = 0; pos < text.size();)
            if (!ahead.Take(Utf8Next(text, pos)))
                return false;
        *this = ahead;
        return true;
    }
    void SkipBlanks() {
        while (FCurrent == ' ' || FCurrent == '\t')
            Next();
    }

private:
    void Decode() {
        FNext = FPos;
        FCurrent = AtEnd() ? U'\0' : folded(Utf8Next(FText, FNext));
    }

    std::string_view FText;
    std::size_t FPos = 0, FNext = 0; // the position and the one after its code point
    char32_t FCurrent = 0;
};

// [0, 9], or -1 for another code point.
int arabicDigit(char32_t c) {
    return c >= '0' && c <= '9' ? static_cast<int>(c - '0') : -1;
}

int kanjiDigit(char32_t c) {
    constexpr std::u32string_view digits = U"〇一二三四五六七八九";
    const std::size_t at = digits.find(c);
    return at == digits.npos ? -1 : static_cast<int>(at);
}

// MinDigits to MaxDigits digits of one kind, as many as stand there up to MaxDigits.
bool readDigits(TDateScanner& s, int (*digit)(char32_t), int minDigits, int maxDigits, int& value) {
    TDateScanner ahead = s;
    int n = 0, result = 0; // result [0, 9999]
    for (; n < maxDigits && digit(ahead.Peek()) >= 0; ++n, ahead.Next())
        result = result * 10 + digit(ahead.Peek());
    if (n < minDigits)
        return false;
    s = ahead;
    value = result;
    return true;
}

// A kanji number counted with 十: 十, 十五, 二十, 三十一 ([10, 99]).
bool readTens(TDateScanner& s, int& value) {
    TDateScanner ahead = s;
    int tens = 1, units = 0;
    if (const int d = kanjiDigit(ahead.Peek()); d >= 2) {
        tens = d;
        ahead.Next();
    }
    if (!ahead.Take(U'十'))
        return false;
    if (const int d = kanjiDigit(ahead.Peek()); d >= 1) {
        units = d;
        ahead.Next();
    }
    s = ahead;
    value = tens * 10 + units;
    return true;
}

// Arabic or kanji digits, or (where two digits may stand) a kanji number with 十.
bool readNumber(TDateScanner& s, int minDigits, int maxDigits, int& value) {
    if (readDigits(s, arabicDigit, minDigits, maxDigits, value))
        return true;
    if (maxDigits >= 2 && minDigits <= 2 && readTens(s, value))
        return true;
    return readDigits(s, kanjiDigit, minDigits, maxDigits, value);
}

bool readEra(TDateScanner& s, TEra& era) {
    const char32_t c = s.Peek();
    for (const TEraInfo& info : Eras()) {
        const bool letter = c == char32_t(info.Letter) || c == char32_t(info.Letter - 'A' + 'a');
        if (((letter || c == info.Square) && s.Take(c)) || s.Take(info.Name)) {
            era = info.Era;
            return true;
        }
    }
    return false;
}

bool readEraYear(TDateScanner& s, int& year) {
    if (s.Take(U'元')) {
        year = 1;
        return true;
    }
    return readNumber(s, 1, 4, year);
}

// The separators after the year, the month and the day (none) of one form.
struct TDateForm {
    char32_t AfterYear, AfterMonth, AfterDay;
};
constexpr TDateForm dateForms[] = {
    {U'年', U'月', U'日'}, {'/', '/', 0}, {'-', '-', 0}, {'.', '.', 0}};

// Month and day after the year, then the end of the text.
bool readMonthAndDay(TDateScanner s, const TDateForm& form, int& month, int& day) {
    s.SkipBlanks();
    if (!s.Take(form.AfterYear))
        return false;
    s.SkipBlanks();
    if (!readNumber(s, 1, 2, month))
        return false;
    s.SkipBlanks();
    if (!s.Take(form.AfterMonth))
        return false;
    s.SkipBlanks();
    if (!readNumber(s, 1, 2, day))
        return false;
    s.SkipBlanks();
    if (form.AfterDay != 0 && !s.Take(form.AfterDay))
        return false;
    s.SkipBlanks();
    return s.AtEnd();
}

bool readMonthAndDay(const TDateScanner& s, int& month, int& day) {
    for (const TDateForm& form : dateForms)
        if (readMonthAndDay(s, form, month, day))
            return true;
    return false;
}

// Eight arabic digits and nothing else, as in 20190104.
bool readCompactDate(TDateScanner s, TDateTime& value) {
    int year = 0, month = 0, day = 0;
    if (!readDigits(s, arabicDigit, 4, 4, year) || !readDigits(s, arabicDigit, 2, 2, month) ||
        !readDigits(s, arabicDigit, 2, 2, day))
        return false;
    s.SkipBlanks();
    return s.AtEnd() && TryEncodeDate(year, month, day, value);
}

bool readEraDate(TDateScanner s, TDateTime& value) {
    TEraDate eraDate;
    if (!readEra(s, eraDate.Era))
        return false;
    s.SkipBlanks();
    return readEraYear(s, eraDate.Year) && readMonthAndDay(s, eraDate.Month, eraDate.Day) &&
           TryEraDateToDate(eraDate, value);
}

bool readWesternDate(TDateScanner s, TDateTime& value) {
    int year = 0, month = 0, day = 0;
    return readNumber(s, 4, 4, year) && readMonthAndDay(s, month, day) &&
           TryEncodeDate(year, month, day, value);
}

} // namespace

bool TryParseDate(std::string_view Text, TDateTime& Value) {
    TDateScanner s(Text);
    s.SkipBlanks();
    return readCompactDate(s, Value) || readEraDate(s, Value) || readWesternDate(s, Value);
}
