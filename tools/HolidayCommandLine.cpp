/*
 * Turns the program's arguments into one THolidayCommand, or throws EUsageError with a message for
 * the user. Help and version are settled first, and only as the sole argument. Otherwise parseOne
 * takes arguments from a shared TArguments cursor until none is left and gathers what they say in
 * a TParsed. Only then does checked test the combination, so options and years may come in any
 * order.
 */
#include "tools/HolidayCommandLine.h"

#include "platform/rtl/QuotedText.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

// The arguments after the program's name, an option's value taken off as it is read.
class TArguments {
public:
    // Skips the program's name, so argc must be at least 1. The views point into argv, which has
    // to outlive this object.
    TArguments(int argc, const char* const* argv) : FArguments(argv + 1, argv + argc) {}

    bool AtEnd() const { return FNext >= FArguments.size(); }
    // Has no bounds check: call it only while AtEnd is false.
    std::string_view Next() { return FArguments[FNext++]; }
    // The value of Option: after its "=", or the next argument.
    std::string_view Value(std::string_view Option, std::optional<std::string_view> Inline) {
        // An empty inline value still counts as given: "--format=" hands "" to layoutOf, which
        // throws, and does not take the next argument.
        if (Inline)
            return *Inline;
        if (AtEnd())
            throw EUsageError(String(Option) + " needs a value");
        // The next argument is taken whatever it looks like, so "--format --era" fails in layoutOf
        // with "--era" as the bad format.
        return Next();
    }

private:
    std::vector<std::string_view> FArguments;
    std::size_t FNext = 0;
};

int yearOf(std::string_view text) {
    int year = 0;
    if (!TryStrToInt(text, year) || year < 1 || year > 9999)
        throw EUsageError(QuotedText(text) + " is not a year from 1 to 9999");
    return year;
}

TListLayout layoutOf(std::string_view text) {
    if (SameText(text, "tsv"))
        return TListLayout::Tab;
    if (SameText(text, "csv"))
        return TListLayout::Csv;
    throw EUsageError(QuotedText(text) + " is not a format: tsv or csv");
}

TTextEncoding encodingOf(std::string_view text) {
    if (SameText(text, "utf-8") || SameText(text, "utf8"))
        return TTextEncoding::Utf8;
    if (SameText(text, "shift_jis") || SameText(text, "shift-jis") || SameText(text, "sjis") ||
        SameText(text, "cp932"))
        return TTextEncoding::ShiftJis;
    throw EUsageError(QuotedText(text) + " is not an encoding: utf-8 or shift_jis");
}

// "-x" or "--x", not "-5" (a year out of range) nor "-".
bool looksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' && (argument[1] < '0' || argument[1] > '9');
}

// What the arguments say, before the checks of what goes with what.
struct TParsed {
    // Kind is left at its default while parsing; checked changes it only for --check.
    THolidayCommand Command;
    std::vector<int> Years;
    // Set beside each listing option because --check must refuse them all, even where the option's
    // own field would not show it was given.
    bool ListingOption = false; // --era, --format, --encoding, or one of the files'
    bool Check = false;
};

// The value of an option that names a file, given once.
void setFile(String& file, std::string_view option, std::string_view value) {
    // A non-empty name is the only mark that the option was given, which is why an empty value is
    // refused below.
    if (!file.empty())
        throw EUsageError(String(option) + " is given twice");
    if (value.empty())
        throw EUsageError(String(option) + ": the file name is empty");
    file = String(value);
}

void parseOne(TArguments& arguments, TParsed& parsed) {
    const std::string_view argument = arguments.Next();
    const std::size_t equals = argument.find('=');
    const bool isOption = argument.starts_with("--") && argument.size() > 2;
    // "--format=csv" splits into the name "--format" and the value "csv". Without "=", equals is
    // npos and substr keeps the whole argument.
    const std::string_view name = isOption ? argument.substr(0, equals) : argument;
    std::optional<std::string_view> inlineValue;
    if (isOption && equals != argument.npos)
        inlineValue = argument.substr(equals + 1);
    TListing& listing = parsed.Command.Listing;
    if (name == "--era") {
        if (inlineValue)
            throw EUsageError("--era takes no value");
        listing.Era = parsed.ListingOption = true;
    } else if (name == "--format") {
        listing.Layout = layoutOf(arguments.Value(name, inlineValue));
        parsed.ListingOption = true;
    } else if (name == "--encoding") {
        listing.Encoding = encodingOf(arguments.Value(name, inlineValue));
        parsed.ListingOption = true;
    } else if (name == "--holidays") {
        setFile(parsed.Command.HolidaysFile, name, arguments.Value(name, inlineValue));
        parsed.ListingOption = true;
    } else if (name == "--days-off-file") {
        setFile(parsed.Command.DaysOffFile, name, arguments.Value(name, inlineValue));
        // Naming a days-off file also turns on DaysOff, so --days-off is not needed with it.
        listing.DaysOff = parsed.ListingOption = true;
    } else if (name == "--rules-only" || name == "--days-off") {
        if (inlineValue)
            throw EUsageError(String(name) + " takes no value");
        (name == "--rules-only" ? parsed.Command.RulesOnly : listing.DaysOff) = true;
        parsed.ListingOption = true;
    } else if (name == "--check") {
        if (parsed.Check)
            throw EUsageError("--check is given twice");
        parsed.Command.CheckFile = String(arguments.Value(name, inlineValue));
        parsed.Check = true;
    } else if (looksLikeOption(argument)) {
        // Comes after the known names, so it catches what is left, a bare "--" included. "-5"
        // passes on to yearOf, which reports it as a bad year.
        throw EUsageError(QuotedText(argument) + " is not an option");
    } else {
        parsed.Years.push_back(yearOf(argument));
    }
}

THolidayCommand checked(TParsed parsed) {
    THolidayCommand& command = parsed.Command;
    // Check mode returns here, before the tests that demand a year.
    if (parsed.Check) {
        if (!parsed.Years.empty() || parsed.ListingOption)
            throw EUsageError("--check FILE takes no year and no other option");
        command.Kind = THolidayCommand::TKind::Check;
        return command;
    }
    if (command.RulesOnly && !command.HolidaysFile.empty())
        throw EUsageError("--rules-only takes no --holidays FILE");
    if (parsed.Years.empty())
        throw EUsageError("no year given");
    if (parsed.Years.size() > 2)
        throw EUsageError("too many arguments");
    // One year serves as both ends: "2024" gives First and Last 2024, while "2024 2026" gives 2024
    // and 2026.
    command.Listing.First = parsed.Years.front();
    command.Listing.Last = parsed.Years.back();
    if (command.Listing.First > command.Listing.Last)
        throw EUsageError("FIRST (" + IntToStr(command.Listing.First) + ") is after LAST (" +
                          IntToStr(command.Listing.Last) + ")");
    return command;
}

} // namespace

// With no arguments the loop does not run, and checked throws "no year given".
THolidayCommand ParseHolidayCommandLine(int argc, const char* const* argv) {
    if (argc == 2) {
        const std::string_view only = argv[1];
        THolidayCommand command;
        if (only == "--help" || only == "-h")
            command.Kind = THolidayCommand::TKind::Help;
        if (only == "--version")
            command.Kind = THolidayCommand::TKind::Version;
        // Relies on List being the default Kind: a Kind still at List means the argument was
        // neither help nor version and is parsed below. With a second argument, "--help" ends in
        // parseOne as not an option.
        if (command.Kind != THolidayCommand::TKind::List)
            return command;
    }
    TArguments arguments(argc, argv);
    TParsed parsed;
    while (!arguments.AtEnd())
        parseOne(arguments, parsed);
    return checked(std::move(parsed));
}
