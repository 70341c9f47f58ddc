/*
 * Feeds one text to the date parser and compares the answer with what other routes give for the
 * same date. An accepted value is first checked by itself and through the texts formatted from it;
 * then accepted and refused texts alike are read in other spellings and by the editor's
 * conversion. The first mismatch is returned as a message.
 */
#include "tests/fuzz/DateParserFuzzTarget.h"

#include "platform/rtl/DateConversion.h"
#include "platform/rtl/DateParser.h"
#include "platform/rtl/EraDate.h"
#include "platform/rtl/FormatDateTime.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

// NaN: no date the parser could write compares equal to it, so a write shows.
constexpr TDateTime untouched = NAN;

std::optional<TDateTime> parsed(std::string_view text) {
    TDateTime value = untouched;
    if (TryParseDate(text, value))
        return value;
    return std::nullopt;
}

// Each printable ASCII character as its full-width form.
String fullWidth(std::string_view text) {
    String out;
    for (char c : text)
        out += c > ' ' && c < 0x7F ? CodePointToUtf8(char32_t(c) + 0xFEE0) : String(1, c);
    return out;
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The same answer as the text itself gives, for texts that must read as it does.
std::string sameReading(std::string_view text, std::optional<TDateTime> expected) {
    const String variants[] = {fullWidth(text), " " + String(text) + "\t", "　" + String(text)};
    // Two refusals compare equal, so refused text must stay refused in every variant.
    for (const String& variant : variants)
        if (parsed(variant) != expected)
            return quoted(variant) + " does not read as " + quoted(text);
    return std::string();
}

std::string checkDate(std::string_view text, TDateTime value) {
    // 43466.5 fails here, and so does NaN, which is unequal to its own trunc.
    if (!IsValidDateValue(value) || value != std::trunc(value))
        return quoted(text) + " read as " + std::to_string(value) + ", no whole day";
    const String own = FormatDateTime("yyyy年mm月dd日", value);
    if (parsed(own) != value)
        return quoted(text) + " read as " + own + ", which does not read back";
    TEraDate eraDate;
    if (TryDateToEraDate(value, eraDate) && parsed(EraDateText(eraDate)) != value)
        return quoted(text) + " read as " + EraDateText(eraDate) + ", which does not read back";
    return std::string();
}

} // namespace

std::string RunDateParserOnce(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    TDateTime read = untouched;
    const bool accepted = TryParseDate(text, read);
    // isnan is needed because NaN is unequal even to itself.
    if (!accepted && !std::isnan(read))
        return quoted(text) + " was refused, yet the value was written";
    const std::optional<TDateTime> value = accepted ? std::optional(read) : std::nullopt;
    if (value)
        if (std::string problem = checkDate(text, *value); !problem.empty())
            return problem;
    if (std::string problem = sameReading(text, value); !problem.empty())
        return problem;
    TDateTime converted = untouched;
    // An empty value is unequal to any date, so text that only the conversion accepts is reported;
    // text that only the parser accepts passes.
    if (TryStrToDate(String(text), converted) && converted != value)
        return "the editor's conversion reads " + quoted(text) + " otherwise";
    return std::string();
}
