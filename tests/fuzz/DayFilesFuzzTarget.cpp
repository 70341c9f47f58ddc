/*
 * Reads the same bytes first as a holiday list, then as days off, loads one THolidaySource with
 * what either reader accepts, and queries it. An EDayFileError is no failure in itself:
 * lineProblem judges only the line it names and its Japanese text. After an acceptable refusal the
 * run goes on, so the queries also meet a source with one file or none.
 */
#include "tests/fuzz/DayFilesFuzzTarget.h"

#include "components/holidays/DaysOffFile.h"
#include "components/holidays/HolidayListFile.h"
#include "components/holidays/THolidaySource.h"

#include <algorithm>
#include <string_view>

namespace {

std::string lineProblem(const EDayFileError& e, std::string_view text, bool mayBeWhole) {
    // A text has one line more than it has newlines: empty bytes count as 1 line, "a\nb\n" as 3,
    // so an error may name the empty last line.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (e.Line() < (mayBeWhole ? 0 : 1) || e.Line() > lines)
        return "a fault on line " + std::to_string(e.Line()) + " of " + std::to_string(lines) +
               ": " + e.Message();
    if (e.JapaneseProblem().empty())
        return "a fault told in English only: " + e.Message();
    return std::string();
}

// Asks the source about the days around each of a few dates, as the calendar would.
void askAround(const THolidaySource& source, TDateTime from) {
    String name;
    // The 81 days asked reach outside years 1 to 9999: 40 days before 1/1/1 and 40 days after
    // 9999/12/31.
    for (int d = -40; d <= 40; ++d) {
        source.IsHoliday(from + d, name);
        source.IsDayOff(from + d, name);
    }
}

} // namespace

std::string RunDayFilesOnce(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view bytes(reinterpret_cast<const char*>(Data), Size);
    THolidaySource source;
    try {
        std::vector<std::pair<TDateTime, String>> days;
        for (TListedHoliday& holiday : ReadHolidayList(bytes))
            days.emplace_back(holiday.Date, holiday.Name);
        source.SetHolidayList(THolidayList(std::move(days)));
    } catch (const EDayFileError& e) {
        if (std::string problem = lineProblem(e, bytes, true); !problem.empty())
            return "holiday list: " + problem;
    }
    try {
        source.SetDaysOff(ReadDaysOff(bytes));
    } catch (const EDayFileError& e) {
        if (std::string problem = lineProblem(e, bytes, false); !problem.empty())
            return "days off: " + problem;
    }
    for (TDateTime at : {EncodeDate(1, 1, 1), EncodeDate(2027, 1, 1), EncodeDate(9999, 12, 31)})
        askAround(source, at);
    return std::string();
}
