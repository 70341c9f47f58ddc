#include "tools/HolidayListing.h"

#include "components/holidays/HolidayListFile.h"
#include "components/holidays/HolidaysOfYear.h"
#include "platform/rtl/EraDate.h"

namespace {

// The column that --era adds to the published layout's header.
constexpr std::string_view eraHeader = "和暦";

// Writes `digits` decimal digits of value (leading zeros included) at `to`; returns their end.
char* putDigits(char* to, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        to[i] = static_cast<char>('0' + value % 10);
    return to + digits;
}

// "YYYY-MM-DD", written digit by digit: the tab-separated listing of every year is the one
// that has to be quick.
void appendIsoDate(String& out, int year, int month, int day) {
    char date[10];
    putDigits(date, year, 4);
    date[4] = '-';
    putDigits(date + 5, month, 2);
    date[7] = '-';
    putDigits(date + 8, day, 2);
    out.append(date, sizeof date);
}

void appendHoliday(String& out, const TListing& listing, int year, int month, int day,
                   const String& name) {
    const bool csv = listing.Layout == TListLayout::Csv;
    const char separator = csv ? ',' : '\t';
    if (csv)
        out += HolidayListDate(EncodeDate(year, month, day));
    else
        appendIsoDate(out, year, month, day);
    out += separator;
    out += name;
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
    if (listing.Era)
        text += "," + String(eraHeader);
    return text + "\r\n";
}

bool writeBlock(const String& text, TTextEncoding encoding, std::FILE* out) {
    const String bytes = encoding == TTextEncoding::ShiftJis ? Utf8ToShiftJis(text) : text;
    return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
}

} // namespace

bool WriteHolidayListing(const TListing& Listing, std::FILE* Out) {
    constexpr std::size_t block = 1 << 16;
    String out = header(Listing);
    out.reserve(block + 4096);
    for (int year = Listing.First; year <= Listing.Last; ++year) {
        ForEachHolidayOfYear(year, [&](int month, int day, const String& name) {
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
