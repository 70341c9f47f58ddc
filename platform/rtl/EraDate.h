#pragma once
// Dates of the Japanese era calendar (和暦): an era, the year counted from the era's first year
// (year 1 is written 元年), and the Gregorian month and day. Japan has counted its months so
// since it took the Gregorian calendar on 1873-01-01 (明治6年1月1日); the months of earlier era
// years were lunisolar, so earlier days have no era date here.
//
// The last day of an era is the era's own: 1989-01-07 is 昭和64年1月7日, 1989-01-08 is
// 平成元年1月8日.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <chrono>
#include <span>
#include <string_view>

enum class TEra { Meiji, Taisho, Showa, Heisei, Reiwa };

struct TEraInfo {
    TEra Era;
    std::string_view Name; // 明治
    char Letter;           // 'M', as forms abbreviate it (M45.7.29)
    char32_t Square;       // ㍾, the name as one character of the Japanese character sets
    std::chrono::year_month_day FirstDay;
};

// Every era from 明治 on, oldest first.
std::span<const TEraInfo> Eras();
const TEraInfo& EraInfo(TEra Era);

struct TEraDate {
    TEra Era = TEra::Reiwa;
    int Year = 1;  // of the era, from 1
    int Month = 1; // [1, 12]
    int Day = 1;   // [1, 31]

    bool operator==(const TEraDate&) const = default;
};

// The era date of a day from 1873-01-01 to 9999-12-31 (the time of day is ignored). Raises
// EConvertError for an earlier day and for a value outside years 1..9999.
TEraDate DateToEraDate(TDateTime ADate);
bool TryDateToEraDate(TDateTime ADate, TEraDate& EraDate);

// The era's last year (平成: 31, the year 令和 began in); the current era's reaches 9999.
int LastEraYear(TEra Era);
// The latest year of the era that is read as a date: years past the era's end, as forms
// printed before a change of era are still filled in, for YearsReadPastEraEnd years after
// its last (平成36年, 昭和69年). A year further on (昭和100年 for 2025) is far more likely a
// slip of the era than a date from such a form.
constexpr int YearsReadPastEraEnd = 5;
int LatestReadEraYear(TEra Era);

// The day an era date names, from the era's first day on. A year past the era's end up to
// LatestReadEraYear names the day it counts to (平成32年1月1日 is 2020-01-01). Raises
// EConvertError for a day that does not exist, one before its era began or before
// 1873-01-01, and for a year past LatestReadEraYear.
TDateTime EraDateToDate(const TEraDate& EraDate);
bool TryEraDateToDate(const TEraDate& EraDate, TDateTime& ADate);

// "令和元年" and "平成31年"; "令和元年5月1日".
String EraYearText(TEra Era, int Year);
String EraDateText(const TEraDate& EraDate);
