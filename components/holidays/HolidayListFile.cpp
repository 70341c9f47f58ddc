/*
 * Turns the bytes of a holiday list into dated, named entries in file order. ReadHolidayList
 * decodes the whole text, then hands it on line by line: readLine splits a line at its first
 * comma, and a map from date to line number catches repeats. The first bad line ends the read with
 * an exception, so the caller gets a complete list or none.
 */
#include "components/holidays/HolidayListFile.h"

#include "components/holidays/DateField.h"
#include "components/holidays/DayFileText.h"
#include "platform/rtl/DateParser.h"
#include "platform/rtl/FormatDateTime.h"

#include <map>

namespace {

// The list's first line is its header when it holds no date: no digit, of either width, and
// no date written otherwise (令和元年五月一日). A first line with a date, even a wrong one, is
// data.
bool isHeader(std::string_view line) {
    if (line.find_first_of("0123456789") != line.npos)
        return false;
    for (char32_t c : Utf8ToCodePoints(line))
        if (c >= U'０' && c <= U'９')
            return false;
    TDateTime date = 0;
    return !TryParseDate(line.substr(0, line.find(',')), date);
}

TListedHoliday readLine(std::string_view line, int number) {
    const std::size_t comma = line.find(',');
    if (comma == line.npos)
        throw EDayFileError(number, "no comma between the date and the name",
                            "日付と名称の間にカンマがありません");
    return {ReadDateField(line.substr(0, comma), number), String(line.substr(comma + 1)), number};
}

} // namespace

String HolidayListDate(TDateTime ADate) {
    return FormatDateTime("yyyy/m/d", ADate);
}

std::vector<TListedHoliday> ReadHolidayList(std::string_view Bytes) {
    const String text = DayFileText(Bytes);
    std::vector<TListedHoliday> list;
    // Holds the line that first gave each date, so that the error for a repeat can name both
    // lines.
    std::map<TDateTime, int> lineOfDate;
    ForEachLine(text, [&](std::string_view line, int number) {
        if (line.find_first_not_of(" \t") == line.npos || (number == 1 && isHeader(line)))
            return;
        TListedHoliday holiday = readLine(line, number);
        // emplace leaves an entry that is already there untouched, so at->second is still the
        // earlier line's number.
        if (const auto [at, added] = lineOfDate.emplace(holiday.Date, number); !added) {
            const String date = HolidayListDate(holiday.Date);
            const String first = IntToStr(at->second);
            throw EDayFileError(number, date + " is listed already on line " + first,
                                date + " は " + first + " 行目にもあります");
        }
        list.push_back(std::move(holiday));
    });
    if (list.empty())
        throw EDayFileError(0, "no holiday is listed", "祝日が一つも書かれていません");
    return list;
}
