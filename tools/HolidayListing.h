#pragma once
// The holidays of a range of years as the command prints them, in date order: tab-separated
// ("2019-05-01<TAB>天皇の即位"), or in the published list's layout (its header, then
// "2019/5/1,天皇の即位", CRLF line ends); on request with the office's days off among them and
// a column that tells the two (祝日, 休業日), and with the era date as the last column; in UTF-8
// or Shift_JIS.

#include "components/holidays/THolidaySource.h"
#include "components/holidays/TextEncoding.h"

#include <cstdio>

enum class TListLayout { Tab, Csv };

struct TListing {
    int First = 1, Last = 1; // years, 1..9999
    TListLayout Layout = TListLayout::Tab;
    bool Era = false;
    bool DaysOff = false; // the office's days off too, and the column of the kind
    TTextEncoding Encoding = TTextEncoding::Utf8;
};

// Writes in blocks as the list grows, so that a long range needs little memory. False when Out
// could not be written (errno says why); raises ETextEncodingError for a character that the
// encoding lacks.
bool WriteHolidayListing(const TListing& Listing, const THolidaySource& Days, std::FILE* Out);
