#include "tools/HolidayListing.h"

#include "components/holidays/HolidayListFile.h"
#include "platform/rtl/EraDate.h"

namespace {

// The columns that --days-off and --era add to the published layout's header, and the kinds.
constexpr std::string_view eraHeader = "和暦";
constexpr std::string_view kindHeader = "種別";
constexpr std::string_view holidayKind = "祝日";
constexpr std::string_view dayOffKind = "休業日";

// Writes `digits` decimal digits of value (leading zeros included) at `to`; returns their end.
char* putDigits(char* to, int value, int digits) {
    // Fills from the last digit backwards: 45 in 4 digits writes 5, 4, 0, 0 and reads "0045". A
    // value with more digits would lose its leading ones.
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        to[i] = static_cast<char>('0' + value % 10);
    return to + digits;
}

// "YYYY-MM-DD", written digit by digit: the tab-separated listing of every year is the one
// that has to be quick.
void appendIsoDate(String& out, int year, int month, int day) {
    // Exactly ten characters with no terminating zero, so the append below must be given the
    // length.
    char date[10];
    putDigits(date, year, 4);
    date[4] = '-';
    putDigits(date + 5, month, 2);
    date[7] = '-';
    putDigits(date + 8, day, 2);
    out.append(date, sizeof date);
}

void appendHoliday(String& out, const TListing& listing, int year, int month, int day,
                   const String& name, std::string_view kind = holidayKind) {
    const bool csv = listing.Layout == TListLayout::Csv;
    const char separator = csv ? ',' : '\t';
    if (csv)
        out += HolidayListDate(EncodeDate(year, month, day));
    else
        appendIsoDate(out, year, month, day);
    out += separator;
    out += name;
    if (listing.DaysOff) {
        out += separator;
        out += kind;
    }
    if (listing.Era) {
        out += separator;
        TEraDate eraDate;
        if (TryDateToEraDate(EncodeDate(year, month, day), eraDate))
            out += EraDateText(eraDate);
    }
    out += csv ? "\r\n" : "\n";
}

String header(const TListing& listing) {
    if (listing.Layout != TListLayout::Csv)
        return String();
    String text(HolidayListHeader);
    if (listing.DaysOff)
        text += "," + String(kindHeader);
    if (listing.Era)
        text += "," + String(eraHeader);
    return text + "\r\n";
}

bool writeBlock(const String& text, TTextEncoding encoding, std::FILE* out) {
    const String bytes = encoding == TTextEncoding::ShiftJis ? Utf8ToShiftJis(text) : text;
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
}

// The holidays of the year, each with the office's days off before it, and the days off after
// the last holiday: one date order, a holiday before a day off on the same day.
void appendYearWithDaysOff(String& out, const TListing& listing, const THolidaySource& days,
                           int year) {
    TDateTime next = EncodeDate(year, 1, 1);
    String name;
    const auto daysOffUntil = [&](TDateTime end) { // [next, end)
        for (; next < end; next += 1) {
            std::uint16_t y = 0, month = 0, day = 0;
            if (days.IsDayOff(next, name) && TryDecodeDate(next, y, month, day))
                appendHoliday(out, listing, year, month, day, name, dayOffKind);
        }
    };
    days.ForEachHolidayOfYear(year, [&](int month, int day, const String& holiday) {
        daysOffUntil(EncodeDate(year, month, day));
        appendHoliday(out, listing, year, month, day, holiday);
    });
    daysOffUntil(EncodeDate(year, 12, 31) + 1);
}

} // namespace

bool WriteHolidayListing(const TListing& Listing, const THolidaySource& Days, std::FILE* Out) {
    constexpr std::size_t block = 1 << 16;
    String out = header(Listing);
    out.reserve(block + 4096);
    for (int year = Listing.First; year <= Listing.Last; ++year) {
        if (Listing.DaysOff)
            appendYearWithDaysOff(out, Listing, Days, year);
        else
            Days.ForEachHolidayOfYear(year, [&](int month, int day, const String& name) {
                appendHoliday(out, Listing, year, month, day, name);
            });
        if (out.size() >= block) {
            if (!writeBlock(out, Listing.Encoding, Out))
                return false;
            out.clear();
        }
    }
    return writeBlock(out, Listing.Encoding, Out) && std::fflush(Out) == 0 && !std::ferror(Out);
}
