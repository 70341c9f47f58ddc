#pragma once
// The format --pick prints a picked date in, in either of two notations:
//
//   the program's letters (as the cells' yyyy年mm月dd日), in either case:
//     yyyy yyy  the year          yy y  its last two digits
//     mm        the month, 05     m     5              mmm mmmm  5月
//     dd        the day, 01       d     1
//     ddd       the weekday, 水   dddd  水曜日
//     gg        the era, 令和     g     its letter, R
//     ee        the era's year in two digits, 01
//     e         the era's year, 1; 元 where 年 follows it (gge年 is 令和元年)
//     '...' "..."  copied as written
//   strftime's, as zenity and yad take it, once the format holds a %:
//     %Y %y %m %d  %e (the day after a space, " 1")  %a %A (水, 水曜日)  %b %B %h (5月)
//     %F (%Y-%m-%d)  %j (the day of the year)  %u (1 Monday .. 7)  %w (0 Sunday .. 6)
//     %EC (令和)  %Ey (1)  %EY (令和元年)  %% %n %t; a - after the % drops the leading zero
//     or blank (%-m/%-d is 5/1); every other character is copied, letters included.
//
// Anything else that could be meant as a field is refused, so that a format for another
// program is told rather than printed half-read: an ASCII letter or a run of letters the
// program's notation does not have (x, h, ddddd), an unknown % conversion.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <string_view>
#include <vector>

class TPickFormat {
public:
    // Raises EConvertError with a one-line reason for a format that is not one of the above,
    // or that writes nothing of the date.
    explicit TPickFormat(std::string_view Format);

    // Raises EConvertError for an era field and a day before 1873-01-01, which has no era date.
    String Format(TDateTime Date) const;

private:
    enum class TField {
        Text,
        Year,
        Year2,
        Month,
        Month2,
        MonthName,
        Day,
        Day2,
        DaySpaced,
        Weekday,
        WeekdayName,
        WeekdayIso,
        WeekdayNumber,
        DayOfYear,
        DayOfYearPlain,
        EraName,
        EraLetter,
        EraYear,
        EraYear2,
        EraYearGannen, // 元 for the first year
        EraYearText,   // 令和元年
        EraYearNumber, // strftime's: 1 for the first year, 年 after it or not
    };
    struct TPart {
        TField Field;
        String Text; // TField::Text
    };

    void ReadLetters(std::string_view Format);
    void ReadStrftime(std::string_view Format);
    void AddText(std::string_view Text);
    String FormatPart(const TPart& Part, TDateTime Date) const;

    std::vector<TPart> FParts;
};
