/*
 * Reads a format string once into a list of parts, then writes dates through that list. The
 * constructor picks one of two readers, for letter runs such as yyyy-mm-dd or for strftime's %
 * conversions, and both append fields and literal text to FParts in writing order. Format joins
 * what FormatPart makes of each part and changes nothing in the object. An unreadable format
 * throws EConvertError from the constructor; a date without an era shows only when it is
 * formatted.
 */
#include "app/TPickFormat.h"

#include "platform/rtl/EraDate.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/QuotedText.h"

#include <cmath>

namespace {

constexpr const char* knownFields =
    "the fields are yyyy yy mm m mmm dd d ddd dddd gg g ee e, or strftime's %Y %y %m %d %e "
    "%a %A %b %B %F %j %u %w %EC %Ey %EY %%";

// Being noreturn matters: ReadLetters uses run straight after its null check, counting on this to
// have thrown.
[[noreturn]] void refuse(const String& what) {
    throw EConvertError("--format: " + what + "; " + knownFields);
}

// ASCII only, whatever the locale, so the bytes of UTF-8 text such as 年 are literals that need no
// quotes.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

String padded(int value, int width, char pad = '0') {
    String digits = IntToStr(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), pad);
    return digits;
}

} // namespace

TPickFormat::TPickFormat(std::string_view Format) {
    if (Format.empty())
        throw EConvertError("--format: the format is empty");
    // One % anywhere, even between quotes, makes the whole format strftime's, where bare letters
    // and quotes are literal text.
    if (Format.find('%') != std::string_view::npos)
        ReadStrftime(Format);
    else
        ReadLetters(Format);
    // 元 stands for the first year only before 年, as in 令和元年.
    for (std::size_t i = 0; i + 1 < FParts.size(); ++i)
        if (FParts[i].Field == TField::EraYear && FParts[i + 1].Field == TField::Text &&
            FParts[i + 1].Text.starts_with("年"))
            FParts[i].Field = TField::EraYearGannen;
    // At least one part must be a field: --- or %% would write the same text for every date.
    for (const TPart& part : FParts)
        if (part.Field != TField::Text)
            return;
    refuse(ShortQuotedText(Format) + " writes nothing of the date");
}

// Joins neighbouring literals into one part. ReadLetters adds unquoted text byte by byte, so
// without the joining the constructor's test for 年, three bytes in UTF-8, would see only the first
// of them. An empty Text after a field still makes a part, which writes nothing.
void TPickFormat::AddText(std::string_view Text) {
    if (!FParts.empty() && FParts.back().Field == TField::Text)
        FParts.back().Text += Text;
    else
        FParts.push_back({TField::Text, String(Text)});
}

void TPickFormat::ReadLetters(std::string_view Format) {
    struct TRun {
        char Letter;
        std::size_t Count;
        TField Field;
    };
    // Run lengths match exactly: yyyy is a field, yyyyy is refused. A single y writes two digits
    // and yyy four, as yy and yyyy do.
    static constexpr TRun runs[] = {
        {'y', 1, TField::Year2},     {'y', 2, TField::Year2},     {'y', 3, TField::Year},
        {'y', 4, TField::Year},      {'m', 1, TField::Month},     {'m', 2, TField::Month2},
        {'m', 3, TField::MonthName}, {'m', 4, TField::MonthName}, {'d', 1, TField::Day},
        {'d', 2, TField::Day2},      {'d', 3, TField::Weekday},   {'d', 4, TField::WeekdayName},
        {'g', 1, TField::EraLetter}, {'g', 2, TField::EraName},   {'e', 1, TField::EraYear},
        {'e', 2, TField::EraYear2},
    };
    for (std::size_t pos = 0; pos < Format.size();) {
        const char c = Format[pos];
        if (c == '\'' || c == '"') {
            // Literal up to the next quote of the same kind, so one kind can enclose the other.
            const std::size_t close = Format.find(c, pos + 1);
            if (close == std::string_view::npos)
                refuse("the quote " + ShortQuotedText(Format.substr(pos)) + " is not closed");
            AddText(Format.substr(pos + 1, close - pos - 1));
            pos = close + 1;
            continue;
        }
        if (!isLetter(c)) {
            AddText(Format.substr(pos, 1));
            ++pos;
            continue;
        }
        std::size_t count = 1;
        while (pos + count < Format.size() && lower(Format[pos + count]) == lower(c))
            ++count;
        const TRun* run = nullptr;
        for (const TRun& r : runs)
            if (r.Letter == lower(c) && r.Count == count)
                run = &r;
        if (!run)
            refuse(ShortQuotedText(Format.substr(pos, count)) + " is not a field of a date");
        FParts.push_back({run->Field, String()});
        pos += count;
    }
}

void TPickFormat::ReadStrftime(std::string_view Format) {
    struct TConversion {
        std::string_view Name; // after the %, and after a - for the plain form
        TField Field, Plain;
    };
    // Plain is what a - after the % selects: for the 5th, %d writes 05 and %-d writes 5. No name
    // begins another, so the table's order does not matter.
    static constexpr TConversion conversions[] = {
        {"Y", TField::Year, TField::Year},
        {"y", TField::Year2, TField::Year2},
        {"m", TField::Month2, TField::Month},
        {"d", TField::Day2, TField::Day},
        {"e", TField::DaySpaced, TField::Day},
        {"a", TField::Weekday, TField::Weekday},
        {"A", TField::WeekdayName, TField::WeekdayName},
        {"b", TField::MonthName, TField::MonthName},
        {"B", TField::MonthName, TField::MonthName},
        {"h", TField::MonthName, TField::MonthName},
        {"j", TField::DayOfYear, TField::DayOfYearPlain},
        {"u", TField::WeekdayIso, TField::WeekdayIso},
        {"w", TField::WeekdayNumber, TField::WeekdayNumber},
        {"EC", TField::EraName, TField::EraName},
        {"Ey", TField::EraYearNumber, TField::EraYearNumber},
        {"EY", TField::EraYearText, TField::EraYearText},
    };
    for (std::size_t pos = 0; pos < Format.size();) {
        const std::size_t percent = Format.find('%', pos);
        // With no % left, percent is npos and substr clamps the length, so this takes the rest of
        // the format.
        AddText(Format.substr(pos, percent - pos));
        if (percent == std::string_view::npos)
            return;
        std::string_view rest = Format.substr(percent + 1);
        const bool plain = rest.starts_with('-');
        if (plain)
            rest.remove_prefix(1);
        // The index just after the % and its optional -: in %-d, size 3 less the 1 left in rest
        // gives 2.
        pos = Format.size() - rest.size();
        const std::string_view escapes[][2] = {{"%", "%"}, {"n", "\n"}, {"t", "\t"}};
        bool done = false;
        for (const auto& escape : escapes)
            if (!plain && rest.starts_with(escape[0])) {
                AddText(escape[1]);
                pos += 1;
                done = true;
            }
        if (!done && !plain && rest.starts_with('F')) {
            FParts.push_back({TField::Year, String()});
            AddText("-");
            FParts.push_back({TField::Month2, String()});
            AddText("-");
            FParts.push_back({TField::Day2, String()});
            pos += 1;
            done = true;
        }
        for (const TConversion& conversion : conversions)
            if (!done && rest.starts_with(conversion.Name)) {
                FParts.push_back({plain ? conversion.Plain : conversion.Field, String()});
                pos += conversion.Name.size();
                done = true;
            }
        if (!done) {
            // Quotes an E together with the letter after it, so %Ex is named whole; substr clamps
            // if the format ends at the E.
            const std::size_t length = rest.starts_with('E') ? 2 : 1;
            refuse(rest.empty() ? "the % at the end starts no field"
                                : ShortQuotedText(Format.substr(percent, pos + length - percent)) +
                                      " is not a field of a date");
        }
    }
}

String TPickFormat::Format(TDateTime Date) const {
    String text;
    // trunc drops the time of day, so DayOfYear subtracts whole days.
    for (const TPart& part : FParts)
        text += FormatPart(part, std::trunc(Date));
    return text;
}

String TPickFormat::FormatPart(const TPart& Part, TDateTime Date) const {
    std::uint16_t year = 0, month = 0, day = 0;
    DecodeDate(Date, year, month, day);
    const int weekday = DayOfWeek(Date); // [1, 7], 1 Sunday
    TEraDate era;
    // Counts on TField declaring the era fields last, from EraName on: a field added after them
    // would demand an era too. Without such a field, a date that has no era is still written.
    const bool eraField = Part.Field >= TField::EraName;
    if (eraField && !TryDateToEraDate(Date, era))
        throw EConvertError(FormatDateTime("yyyy-mm-dd", Date) +
                            " has no era date: era dates start on 1873-01-01");
    switch (Part.Field) {
    case TField::Text:
        return Part.Text;
    case TField::Year:
        return padded(year, 4);
    case TField::Year2:
        return padded(year % 100, 2);
    case TField::Month:
        return IntToStr(month);
    case TField::Month2:
        return padded(month, 2);
    case TField::MonthName:
        return IntToStr(month) + "月";
    case TField::Day:
        return IntToStr(day);
    case TField::Day2:
        return padded(day, 2);
    case TField::DaySpaced:
        return padded(day, 2, ' ');
    case TField::Weekday:
        return FormatDateTime("ddd", Date);
    case TField::WeekdayName:
        return FormatDateTime("dddd", Date);
    case TField::WeekdayIso:
        // Sunday, 1, becomes 7 and Monday, 2, becomes 1.
        return IntToStr(weekday == 1 ? 7 : weekday - 1);
    case TField::WeekdayNumber:
        return IntToStr(weekday - 1);
    case TField::DayOfYear:
    case TField::DayOfYearPlain: {
        // 1 February is 31 days after 1 January, so it gives 32, written 032 or, in the plain
        // form, 32.
        const int ordinal = static_cast<int>(Date - EncodeDate(year, 1, 1)) + 1; // [1, 366]
        return Part.Field == TField::DayOfYear ? padded(ordinal, 3) : IntToStr(ordinal);
    }
    case TField::EraName:
        return String(EraInfo(era.Era).Name);
    case TField::EraLetter:
        return String(1, EraInfo(era.Era).Letter);
    case TField::EraYear:
    case TField::EraYearNumber:
        return IntToStr(era.Year);
    case TField::EraYear2:
        return padded(era.Year, 2);
    // Comes from a single e right before 年: the first year writes 元年, while ee年 writes 01年 and
    // %Ey年 writes 1年.
    case TField::EraYearGannen:
        return era.Year == 1 ? String("元") : IntToStr(era.Year);
    case TField::EraYearText:
        return EraYearText(era.Era, era.Year);
    }
    return String();
}
