#pragma once
// The program's command line:
//
//   wz-date-entry [FILE]                  the date-entry window, its dates kept in FILE
//   wz-date-entry --pick [--date DATE] [--format FORMAT] [--title TITLE] [--text TEXT]
//                                         the calendar alone; a pick prints the date
//   wz-date-entry --export OUT [FILE]     FILE's dates (the default place's) written to OUT
//                                         (- for stdout) with ISO dates, 2019-01-04
//   wz-date-entry --version | --help
//
// Both of the first two also take --holidays FILE (a holiday list in the government's layout)
// and --days-off FILE (the office's days off) in place of the files of the settings folders.
//
// DATE is any form the date parser reads; FORMAT is TPickFormat's (yyyy-mm-dd by default);
// TITLE names the calendar's window and TEXT stands above the calendar, as zenity has them.
// "--" ends the options, for a FILE whose name starts with "-".

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <optional>
#include <vector>

extern const char* const UsageText;
extern const char* const HelpText;

struct TCommandLine {
    enum TMode { Window, Pick, Export, Version, Help };
    TMode Mode = Window;
    String File;                   // Window, Export: empty for the default place
    String ExportFile;             // Export: where the ISO dates go, - for stdout
    std::optional<TDateTime> Date; // Pick: today when absent
    String Format = "yyyy-mm-dd";  // Pick
    String Title;                  // Pick: empty for the program's own
    String Text;                   // Pick: empty for none
    String HolidaysFile;           // empty: the settings folders'
    String DaysOffFile;            // empty: the settings folders'
};

// Raises EConvertError with a one-line reason for a command line that is not one of the above.
TCommandLine ParseCommandLine(const std::vector<String>& Arguments);
