#include "platform/rtl/DateParser.h"

#include "platform/rtl/EraDate.h"
#include "platform/rtl/FormatDateTime.h"

#include <array>

namespace {

// A code point as the parser compares it: full-width ASCII as ASCII; the ideographic, no-break,
// figure and narrow no-break spaces as a space; every hyphen and dash, and the minus sign, as a
// hyphen (Shift_JIS's full-width hyphen decodes to the minus sign in the JIS tables); the
// circles people write for the kanji zero as 〇.
char32_t folded(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E)
        return c - 0xFEE0;
    switch (c) {
    case 0x3000:
    case 0x00A0:
    case 0x2007:
    case 0x202F:
        return ' ';
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2012: // figure dash
    case 0x2013: // en dash
    case 0x2014: // em dash
    case 0x2015: // horizontal bar
    case 0x2212: // minus sign
    case 0xFE58: // small em dash
    case 0xFE63: // small hyphen-minus
        return '-';
    case 0x25CB: // white circle
    case 0x25EF: // large circle
        return U'〇';
    default:
        return c;
    }
}

char32_t asciiUpper(char32_t c) {
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// Reads the text a code point at a time; a copy is a saved position to try another reading from.
class TDateScanner {
public:
    explicit TDateScanner(std::string_view text) : FText(text) { Decode(); }

    bool AtEnd() const { return FPos >= FText.size(); }
    std::size_t Position() const { return FPos; }
    // The text, as it stands, from the position on.
    std::string_view Rest() const { return FText.substr(FPos); }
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
    // The UTF-8 text at the position, ASCII letters in either case.
    bool Take(std::string_view text) {
        TDateScanner ahead = *this;
        for (std::size_t pos = 0; pos < text.size();)
            if (ahead.AtEnd() || asciiUpper(ahead.Peek()) != asciiUpper(Utf8Next(text, pos)))
                return false;
            else
                ahead.Next();
        *this = ahead;
        return true;
    }
    // Blanks skipped; false when there were none.
    bool SkipBlanks() {
        const std::size_t from = FPos;
        while (FCurrent == ' ' || FCurrent == '\t')
            Next();
        return FPos != from;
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
        const bool letter = asciiUpper(c) == char32_t(info.Letter);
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

// A weekday's name: the kanji (水), with 曜 or 曜日 after it when Bare (no brackets around it),
// or the English name, whole or in three letters. Weekday [0, 6], 0 Sunday.
bool readWeekdayName(TDateScanner& s, bool bare, int& weekday) {
    constexpr std::u32string_view kanji = U"日月火水木金土";
    constexpr std::array<std::string_view, 7> english = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    if (const std::size_t at = kanji.find(s.Peek()); at != kanji.npos) {
        TDateScanner ahead = s;
        ahead.Next();
        const bool day = ahead.Take("曜日") || ahead.Take(U'曜');
        if (bare && !day)
            return false;
        s = ahead;
        weekday = static_cast<int>(at);
        return true;
    }
    for (std::size_t i = 0; i < english.size(); ++i)
        if (s.Take(english[i]) || s.Take(english[i].substr(0, 3))) {
            weekday = static_cast<int>(i);
            return true;
        }
    return false;
}

bool readWeekday(TDateScanner& s, int& weekday) {
    TDateScanner ahead = s;
    if (!ahead.Take(U'('))
        return readWeekdayName(s, true, weekday);
    ahead.SkipBlanks();
    if (!readWeekdayName(ahead, false, weekday))
        return false;
    ahead.SkipBlanks();
    if (!ahead.Take(U')'))
        return false;
    s = ahead;
    return true;
}

// What the text says of a day: the numbers as written, before they are checked.
struct TWrittenDate {
    bool IsEra = false;
    TEra Era = TEra::Reiwa;
    int Year = 0, Month = 0, Day = 0; // the era's year for an era date
    int Weekday = -1;                 // [0, 6] as written, -1 when none is
    String Time;                      // as written, empty when none is
    bool Midnight = true;
};

// H:MM, H:MM:SS or H:MM:SS.fff, the hour in one or two digits. Midnight when every number is 0.
bool readTime(TDateScanner& s, TWrittenDate& date) {
    TDateScanner ahead = s;
    int hour = 0, minute = 0, second = 0, fraction = 0;
    if (!readDigits(ahead, arabicDigit, 1, 2, hour) || !ahead.Take(U':') ||
        !readDigits(ahead, arabicDigit, 2, 2, minute))
        return false;
    if (ahead.Take(U':')) {
        if (!readDigits(ahead, arabicDigit, 2, 2, second))
            return false;
        if (ahead.Take(U'.') && !readDigits(ahead, arabicDigit, 1, 3, fraction))
            return false;
    }
    date.Time = String(s.Rest().substr(0, ahead.Position() - s.Position()));
    date.Midnight = hour == 0 && minute == 0 && second == 0 && fraction == 0;
    s = ahead;
    return true;
}

// Reads the text's shape; Refusal keeps the reason of the reading that came furthest, for when
// none reads the whole text.
class TDateReader {
public:
    explicit TDateReader(std::string_view text) : FStart(text) { FStart.SkipBlanks(); }

    bool Read(TWrittenDate& date) {
        if (FStart.AtEnd()) {
            FRefusal = "日付がありません";
            return false;
        }
        return ReadCompact(date) || ReadEra(date) || ReadWestern(date);
    }
    const String& Refusal() const { return FRefusal; }

private:
    void Fail(const TDateScanner& at, const char* reason) {
        if (FRefusal.empty() || at.Position() > FFurthest) {
            FFurthest = at.Position();
            FRefusal = reason;
        }
    }

    // Eight arabic digits, as in 20190104.
    bool ReadCompact(TWrittenDate& date) {
        TDateScanner s = FStart;
        return readDigits(s, arabicDigit, 4, 4, date.Year) &&
               readDigits(s, arabicDigit, 2, 2, date.Month) &&
               readDigits(s, arabicDigit, 2, 2, date.Day) && ReadTail(s, date);
    }

    bool ReadEra(TWrittenDate& date) {
        TDateScanner s = FStart;
        if (!readEra(s, date.Era))
            return false;
        date.IsEra = true;
        s.SkipBlanks();
        // A letter alone may be the start of a word (today): only a name with nothing after
        // it is an era date missing its parts.
        if (!readEraYear(s, date.Year)) {
            if (s.AtEnd())
                Fail(s, "年、月、日がありません");
            return false;
        }
        return ReadMonthAndDay(s, date);
    }

    bool ReadWestern(TWrittenDate& date) {
        TDateScanner s = FStart;
        date.IsEra = false;
        return readNumber(s, 4, 4, date.Year) && ReadMonthAndDay(s, date);
    }

    bool ReadMonthAndDay(const TDateScanner& afterYear, TWrittenDate& date) {
        // The separators after the year, the month and the day (none) of one form.
        struct TForm {
            char32_t AfterYear, AfterMonth, AfterDay;
        };
        static constexpr TForm forms[] = {
            {U'年', U'月', U'日'}, {'/', '/', 0}, {'-', '-', 0}, {'.', '.', 0}};
        for (const TForm& form : forms) {
            TDateScanner s = afterYear;
            s.SkipBlanks();
            if (!s.Take(form.AfterYear))
                continue;
            s.SkipBlanks();
            if (!readNumber(s, 1, 2, date.Month)) {
                Missing(s, "月と日がありません");
                continue;
            }
            s.SkipBlanks();
            if (!s.Take(form.AfterMonth) || (s.SkipBlanks(), !readNumber(s, 1, 2, date.Day))) {
                Missing(s, "日がありません");
                continue;
            }
            if (form.AfterDay != 0 && (s.SkipBlanks(), !s.Take(form.AfterDay))) {
                Missing(s, "日がありません");
                continue;
            }
            if (ReadTail(s, date))
                return true;
        }
        Missing(afterYear, "月と日がありません");
        return false;
    }

    // What may follow a date: its weekday, a time, then nothing but blanks.
    bool ReadTail(TDateScanner s, TWrittenDate& date) {
        const bool blank = s.SkipBlanks();
        date.Weekday = -1;
        if (readWeekday(s, date.Weekday))
            s.SkipBlanks();
        date.Time.clear();
        date.Midnight = true;
        TDateScanner time = s;
        if ((blank || date.Weekday >= 0 || time.Take(U'T')) && readTime(time, date)) {
            s = time;
            s.SkipBlanks();
        }
        if (s.AtEnd())
            return true;
        Fail(s, "日付のあとに読めない文字があります");
        return false;
    }

    // A part that is not there: said so when nothing of a number follows, else the text is
    // no date at all.
    void Missing(const TDateScanner& at, const char* reason) {
        for (TDateScanner s = at; !s.AtEnd(); s.Next())
            if (arabicDigit(s.Peek()) >= 0 || kanjiDigit(s.Peek()) >= 0 || s.Peek() == U'十')
                return Fail(at, "日付として読めません");
        Fail(at, reason);
    }

    TDateScanner FStart;
    std::size_t FFurthest = 0;
    String FRefusal;
};

String yearText(const TWrittenDate& date) {
    return date.IsEra ? EraYearText(date.Era, date.Year) : IntToStr(date.Year) + "年";
}

// Why an era's year names no day: before its first year, or past the years read after its end.
String eraYearRefusal(const TWrittenDate& date) {
    const TEraInfo& era = EraInfo(date.Era);
    if (date.Year < 1)
        return "年は元年（1年）からです";
    if (date.Year <= LatestReadEraYear(date.Era))
        return String();
    if (date.Era == Eras().back().Era)
        return "9999年より後の日付は入れられません";
    return String(era.Name) + "は" + IntToStr(LastEraYear(date.Era)) + "年までです（" +
           String(era.Name) + IntToStr(LatestReadEraYear(date.Era)) +
           "年までは続けて数えて読みます）";
}

// Why a day that has the shape of a date is none, empty when it is one; Value is the day.
String dayRefusal(const TWrittenDate& date, TDateTime& value) {
    if (date.IsEra) {
        if (String refusal = eraYearRefusal(date); !refusal.empty())
            return refusal;
    } else if (date.Year < 1) {
        return "年は1から9999までです";
    }
    if (date.Month < 1 || date.Month > 12)
        return "月は1から12までです";
    if (date.Day < 1 || date.Day > 31)
        return "日は1から31までです";
    const int year = date.IsEra
                         ? static_cast<int>(EraInfo(date.Era).FirstDay.year()) + date.Year - 1
                         : date.Year;
    if (!TryEncodeDate(year, date.Month, date.Day, value))
        return yearText(date) + "に" + IntToStr(date.Month) + "月" + IntToStr(date.Day) +
               "日はありません";
    if (!date.IsEra)
        return String();
    const TEraDate eraDate{date.Era, date.Year, date.Month, date.Day};
    if (TryEraDateToDate(eraDate, value))
        return String();
    if (value < EncodeDate(1873, 1, 1))
        return "和暦の日付は明治6年1月1日（1873年、グレゴリオ暦になった日）からです";
    const std::chrono::year_month_day first = EraInfo(date.Era).FirstDay;
    return String(EraInfo(date.Era).Name) + "は元年" +
           IntToStr(static_cast<unsigned>(first.month())) + "月" +
           IntToStr(static_cast<unsigned>(first.day())) + "日からです";
}

String weekdayRefusal(const TWrittenDate& date, TDateTime value) {
    const int weekday = DayOfWeek(value) - 1; // [0, 6], 0 Sunday
    if (date.Weekday < 0 || date.Weekday == weekday)
        return String();
    return FormatDateTime("yyyy年m月d日", value) + "は" + FormatDateTime("dddd", value) + "です（" +
           ShortDayName(date.Weekday + 1) + "曜日ではありません）";
}

} // namespace

bool TryParseDate(std::string_view Text, TDateTime& Value, String& Refusal) {
    TDateReader reader(Text);
    TWrittenDate date;
    if (!reader.Read(date)) {
        Refusal = reader.Refusal().empty() ? "日付として読めません" : reader.Refusal();
        return false;
    }
    TDateTime value = 0;
    Refusal = dayRefusal(date, value);
    if (Refusal.empty())
        Refusal = weekdayRefusal(date, value);
    if (Refusal.empty() && !date.Midnight)
        Refusal = "時刻（" + date.Time + "）の付いた日付は入れられません（0:00 だけ読みます）";
    if (!Refusal.empty())
        return false;
    Value = value;
    return true;
}

bool TryParseDate(std::string_view Text, TDateTime& Value) {
    String refusal;
    return TryParseDate(Text, Value, refusal);
}
