#pragma once
// The command line of wz-holidays: what to do, or why the arguments are wrong.
//
//   wz-holidays [--era] [--format tsv|csv] [--encoding utf-8|shift_jis]
//               [--holidays FILE | --rules-only] [--days-off | --days-off-file FILE] YEAR [LAST]
//   wz-holidays --check FILE
//   wz-holidays --help | -h | --version
//
// An option's value follows it as the next argument or after "=" (--format=csv); options and
// years may come in any order.

#include "platform/rtl/Exception.h"
#include "tools/HolidayListing.h"

class EUsageError : public Exception {
public:
    using Exception::Exception;
};

struct THolidayCommand {
    enum class TKind { List, Check, Help, Version };
    TKind Kind = TKind::List;
    TListing Listing;
    String CheckFile;    // "-" for standard input
    String HolidaysFile; // empty: the settings folders'
    bool RulesOnly = false;
    String DaysOffFile; // empty: the settings folders'
};

constexpr const char* HolidayUsageLine =
    "usage: wz-holidays [--era] [--format tsv|csv] [--encoding utf-8|shift_jis] [--holidays FILE "
    "| --rules-only] [--days-off | --days-off-file FILE] YEAR [LAST], or wz-holidays --check "
    "FILE";

// Raises EUsageError with what is wrong: a missing, extra or malformed argument.
THolidayCommand ParseHolidayCommandLine(int argc, const char* const* argv);
