/*
 * Turns the bytes of a holiday list into dated entries: the whole text is first brought to UTF-8,
 * then cut into lines, and each line is split at its first comma. Every failure leaves as an
 * EHolidayListError, including an encoding error, whose byte offset is turned into a line number
 * on the way.
 */
#include "tools/HolidayListFile.h"

#include "platform/rtl/DateParser.h"
#include "platform/rtl/FormatDateTime.h"
#include "tools/QuotedText.h"
#include "tools/TextEncoding.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

int lineOfOffset(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

String utf8Text(std::string_view bytes) {
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    // UTF-8 is tried first, so plain ASCII passes here too and no conversion is opened for it.
    const std::size_t utf8Length = Utf8PrefixLength(bytes);
    if (utf8Length == bytes.size())
        return String(bytes);
    try {
        return ShiftJisToUtf8(bytes);
    } catch (const ETextEncodingError& e) {
        // The encoding that reads further is the one the list was most likely meant to be in.
        const int line = lineOfOffset(bytes, std::max(utf8Length, e.Offset()));
        throw EHolidayListError(line, "neither UTF-8 nor Shift_JIS");
    }
}

bool hasDigit(std::string_view line) {
    return line.find_first_of("0123456789") != line.npos;
}

TListedHoliday readLine(std::string_view line, int number) {
    const std::size_t comma = line.find(',');
    if (comma == line.npos)
        throw EHolidayListError(number, "no comma between the date and the name");
    TDateTime date = 0;
    if (!TryParseDate(line.substr(0, comma), date))
        throw EHolidayListError(number, QuotedText(line.substr(0, comma)) + " is not a date");
    return {date, String(line.substr(comma + 1)), number};
}

} // namespace

String HolidayListDate(TDateTime ADate) {
    return FormatDateTime("yyyy/m/d", ADate);
}

std::vector<TListedHoliday> ReadHolidayList(std::string_view Bytes) {
    const String text = utf8Text(Bytes);
    std::vector<TListedHoliday> list;
    std::map<TDateTime, int> lineOfDate;
    std::string_view rest = text;
    for (int number = 1; !rest.empty(); ++number) {
        // A last line without a line break makes find return npos, which is cut to the length of
        // the rest; the same clamp below keeps remove_prefix from going past the end.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == line.npos || (number == 1 && !hasDigit(line)))
            continue;
        TListedHoliday holiday = readLine(line, number);
        // The key is the parsed date, so two spellings of one day collide. A refused emplace
        // leaves the old entry, which gives the earlier line.
        if (const auto [at, added] = lineOfDate.emplace(holiday.Date, number); !added)
            throw EHolidayListError(number, HolidayListDate(holiday.Date) +
                                                " is listed already on line " +
                                                IntToStr(at->second));
        list.push_back(std::move(holiday));
    }
    if (list.empty())
        throw EHolidayListError(0, "no holiday is listed");
    return list;
}
