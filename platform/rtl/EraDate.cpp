/*
 * Converts between day values and Japanese era dates using one table of eras ordered by first day.
 * Both directions share that table and the 1873 limit. Era date to day runs through a single
 * checker that yields either the day or the reason for refusal, so the raising and the non-raising
 * form accept the same dates. Day to era date searches the table for the era in force.
 */
#include "platform/rtl/EraDate.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>
#include <iterator>

using namespace std::chrono;

namespace {

// Indexed by the numeric value of TEra, so rows must keep the enum's order; the year arithmetic
// and the search also need ascending first days.
constexpr TEraInfo eras[] = {
    {TEra::Meiji, "明治", 'M', U'㍾', year{1868} / January / 25},
    {TEra::Taisho, "大正", 'T', U'㍽', year{1912} / July / 30},
    {TEra::Showa, "昭和", 'S', U'㍼', year{1926} / December / 25},
    {TEra::Heisei, "平成", 'H', U'㍻', year{1989} / January / 8},
    {TEra::Reiwa, "令和", 'R', U'㋿', year{2019} / May / 1},
};

constexpr sys_days gregorianAdoption{year{1873} / January / 1};

constexpr const char* adoptionNote =
    "era dates start on 1873-01-01, when Japan took the Gregorian calendar";

String isoText(sys_days day) {
    return FormatDateTime("yyyy-mm-dd", SysDaysToDate(day));
}

// The reason an era date names no day, or an empty string when it names one.
String eraDateProblem(const TEraDate& EraDate, TDateTime& ADate) {
    const TEraInfo& era = EraInfo(EraDate.Era);
    // Bounding the year first keeps the sum below from overflowing an int.
    if (EraDate.Year < 1 || EraDate.Year > 9999)
        return "the era year must lie in 1 to 9999";
    // Year 1 is the calendar year the era began in: 平成31年 gives 1989 + 31 - 1 = 2019.
    const int gregorianYear = static_cast<int>(era.FirstDay.year()) + EraDate.Year - 1;
    if (gregorianYear > 9999)
        return "the date is after 9999-12-31";
    if (EraDate.Year > LatestReadEraYear(EraDate.Era))
        return String(era.Name) + " ended in its year " + IntToStr(LastEraYear(EraDate.Era)) +
               "; years past it are read up to " + IntToStr(LatestReadEraYear(EraDate.Era));
    // Decoded into a local, so ADate stays untouched on every refusal.
    TDateTime date = 0;
    if (!TryEncodeDate(gregorianYear, EraDate.Month, EraDate.Day, date))
        return "no such day";
    const sys_days day = DateToSysDays(date);
    // Tested before the era's start, so a day in early 1868 is refused with the adoption note, not
    // with the first day of 明治.
    if (day < gregorianAdoption)
        return adoptionNote;
    if (day < sys_days{era.FirstDay})
        return String(era.Name) + " began on " + isoText(sys_days{era.FirstDay});
    ADate = date;
    return String();
}

} // namespace

std::span<const TEraInfo> Eras() {
    return eras;
}

const TEraInfo& EraInfo(TEra Era) {
    return eras[static_cast<int>(Era)];
}

// The year an era ends in is also year 1 of the next, so both count it: 昭和 gives 1989 - 1926 + 1 =
// 64.
int LastEraYear(TEra Era) {
    const int index = static_cast<int>(Era);
    const int first = static_cast<int>(eras[index].FirstDay.year());
    if (index + 1 == static_cast<int>(std::size(eras)))
        return 9999 - first + 1;
    return static_cast<int>(eras[index + 1].FirstDay.year()) - first + 1;
}

int LatestReadEraYear(TEra Era) {
    const int last = LastEraYear(Era);
    return Era == Eras().back().Era ? last : last + YearsReadPastEraEnd;
}

bool TryDateToEraDate(TDateTime ADate, TEraDate& EraDate) {
    if (!IsValidDateValue(ADate))
        return false;
    const sys_days day = DateToSysDays(ADate);
    if (day < gregorianAdoption)
        return false;
    // The latest era that began on or before the day.
    const auto next = std::find_if(std::begin(eras), std::end(eras), [&](const TEraInfo& era) {
        return sys_days{era.FirstDay} > day;
    });
    // The first era starting after the day is one past the wanted one, or the table's end for 令和.
    // It is never the first row, since 明治 began before the 1873 limit checked above.
    const TEraInfo& era = *std::prev(next);
    const year_month_day ymd{day};
    EraDate.Era = era.Era;
    EraDate.Year = static_cast<int>(ymd.year()) - static_cast<int>(era.FirstDay.year()) + 1;
    EraDate.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    EraDate.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return true;
}

TEraDate DateToEraDate(TDateTime ADate) {
    TEraDate result;
    if (TryDateToEraDate(ADate, result))
        return result;
    const sys_days day = DateToSysDays(ADate); // raises for a value outside years 1..9999
    throw EConvertError("The date " + isoText(day) + " has no era date: " + adoptionNote);
}

bool TryEraDateToDate(const TEraDate& EraDate, TDateTime& ADate) {
    return eraDateProblem(EraDate, ADate).empty();
}

TDateTime EraDateToDate(const TEraDate& EraDate) {
    TDateTime result = 0;
    const String problem = eraDateProblem(EraDate, result);
    // The message can show refused values too, because EraDateText only prints the numbers and
    // checks none.
    if (!problem.empty())
        throw EConvertError("Invalid era date " + EraDateText(EraDate) + ": " + problem);
    return result;
}

String EraYearText(TEra Era, int Year) {
    return String(EraInfo(Era).Name) + (Year == 1 ? String("元") : IntToStr(Year)) + "年";
}

String EraDateText(const TEraDate& EraDate) {
    return EraYearText(EraDate.Era, EraDate.Year) + IntToStr(EraDate.Month) + "月" +
           IntToStr(EraDate.Day) + "日";
}
