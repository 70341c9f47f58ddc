/*
 * Turns the bytes of a days-off file into a TDaysOff: the text is decoded whole, then each line is
 * split at its tabs and the first field decides the kind of entry. A weekday is tried first;
 * whatever is not one must be a date, alone or followed by the last date of a run. The fields are
 * views into the decoded text, so that text must outlive the reading of its lines. The first
 * faulty line throws, and the days read before it are lost with it.
 */
#include "components/holidays/DaysOffFile.h"

#include "components/holidays/DateField.h"
#include "components/holidays/DayFileText.h"
#include "components/holidays/EDayFileError.h"
#include "components/holidays/HolidayListFile.h"
#include "platform/rtl/DateParser.h"

#include <vector>

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // For the last field tab is npos, and substr cuts the oversized count to the rest of the
        // line. Even an empty line yields one field, so callers may use fields[0] unchecked.
        fields.push_back(trimmed(line.substr(start, tab - start)));
        if (tab == line.npos)
            return fields;
        start = tab + 1;
    }
}

// 1 = Sunday .. 7 = Saturday for 毎週水曜日, 水曜日, 水曜, wednesday, wed (any case); else 0.
int weekdayOf(std::string_view text) {
    static constexpr std::string_view japanese[] = {"日", "月", "火", "水", "木", "金", "土"};
    static constexpr std::string_view english[] = {"sunday",   "monday", "tuesday", "wednesday",
                                                   "thursday", "friday", "saturday"};
    std::string_view kanji = text;
    if (kanji.starts_with("毎週"))
        kanji.remove_prefix(std::string_view("毎週").size());
    if (kanji.ends_with("曜日"))
        kanji.remove_suffix(std::string_view("曜日").size());
    else if (kanji.ends_with("曜"))
        kanji.remove_suffix(std::string_view("曜").size());
    // The size test demands that something was stripped: "水曜" gives 4, but a bare "水" gives 0 and
    // is then read as a date.
    for (int i = 0; i < 7; ++i)
        if (kanji == japanese[i] && kanji.size() < text.size())
            return i + 1;
    for (int i = 0; i < 7; ++i)
        if (SameText(text, english[i]) || SameText(text, english[i].substr(0, 3)))
            return i + 1;
    return 0;
}

// A missing name and an empty one, as after a trailing tab, both get the default.
String nameOf(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() && !fields[index].empty() ? String(fields[index])
                                                           : String(DefaultDayOffName);
}

void tooManyFields(int number, const char* takes, const char* takesJapanese) {
    throw EDayFileError(number, String("more fields than ") + takes,
                        String("項目が多すぎます（") + takesJapanese + "まで）");
}

// A second field that is, or is meant to be, a date: the end of a run.
bool isRunEnd(std::string_view field) {
    // The shape is tested as well so that an end such as 2027-02-30 reaches ReadDateField and is
    // reported, instead of passing for the name of a single day.
    TDateTime date = 0;
    return LooksLikeNumericDate(field) || TryParseDate(field, date);
}

void readDays(TDaysOff& days, const std::vector<std::string_view>& fields, int number) {
    const TDateTime first = ReadDateField(fields[0], number);
    if (fields.size() < 2 || !isRunEnd(fields[1])) {
        if (fields.size() > 2)
            tooManyFields(number, "a day's date and its name", "日付と名称");
        days.AddDays(first, first, nameOf(fields, 1));
        return;
    }
    if (fields.size() > 3)
        tooManyFields(number, "a run's first and last date and its name",
                      "始まりと終わりの日付と名称");
    const TDateTime last = ReadDateField(fields[1], number);
    // Equal dates pass and make a run of one day.
    if (last < first) {
        const String from = HolidayListDate(first), to = HolidayListDate(last);
        throw EDayFileError(number, "the run ends on " + to + ", before it starts on " + from,
                            "期間の終わり（" + to + "）が始まり（" + from + "）より前です");
    }
    days.AddDays(first, last, nameOf(fields, 2));
}

void readLine(TDaysOff& days, std::string_view line, int number) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (const int weekday = weekdayOf(fields[0])) {
        if (fields.size() > 2)
            tooManyFields(number, "a weekday and its name", "曜日と名称");
        days.AddWeekday(weekday, nameOf(fields, 1));
        return;
    }
    readDays(days, fields, number);
}

} // namespace

TDaysOff ReadDaysOff(std::string_view Bytes) {
    const String text = DayFileText(Bytes);
    TDaysOff days;
    ForEachLine(text, [&](std::string_view line, int number) {
        // Leading tabs are dropped along with spaces, since a tab left in front would make the
        // first field empty. Skipped lines still count, so errors name the line as it stands in
        // the file.
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == line.npos || line[start] == '#')
            return;
        readLine(days, line.substr(start), number);
    });
    return days;
}
