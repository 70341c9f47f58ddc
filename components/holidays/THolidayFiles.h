#pragma once
// The two files that change what the calendar shows, kept in step with the disk:
//
//   holidays.csv  a holiday list in the government's layout (HolidayListFile.h): the years it
//                 covers have its holidays in place of the rules'
//   days-off.tsv  the office's days off (DaysOffFile.h)
//
// Each is the file named for it, or else the first found in the settings folders
// (ConfigFile.h); none at all is the usual case and no fault. A file that cannot be used is
// not used at all: the holidays follow the rules, or no office day shows, and the user is told
// once why (the file and the line). The files are only ever read.

#include "components/holidays/THolidaySource.h"
#include "platform/os/FileStamp.h"

#include <optional>
#include <string_view>
#include <vector>

// Why a file is not used: one line for the terminal (the path, the line, the problem, what is
// shown instead), and the same for the window, in Japanese.
struct TDayFileNotice {
    String Line;
    String Message;
    bool NamedFile = false; // the file was named on the command line, not found
};

class THolidayFiles {
public:
    // Far larger than any such list: the published one of seventy years is 20 KiB.
    static constexpr std::size_t FileLimit = 1024 * 1024;
    static constexpr std::string_view HolidaysFileName = "holidays.csv";
    static constexpr std::string_view DaysOffFileName = "days-off.tsv";

    // HolidaysPath, DaysOffPath: the files to use; empty to look in the settings folders.
    // UseHolidays false: the rules alone, whatever list there is; UseDaysOff false: no office
    // days off.
    THolidayFiles(const String& HolidaysPath, const String& DaysOffPath, bool UseHolidays = true,
                  bool UseDaysOff = true);

    // Reads each file that came, went or changed since the last call (both at the first); when
    // none did, this is a look at each one's stamp. Returns a notice for each file read now that
    // cannot be used.
    std::vector<TDayFileNotice> Refresh();
    const THolidaySource& Source() const { return FSource; }
    // The file each comes from, empty when there is none.
    const String& HolidaysPath() const { return FHolidays.Path; }
    const String& DaysOffPath() const { return FDaysOff.Path; }

private:
    struct TWatchedFile {
        String Named;
        std::string_view FileName;
        bool Off = false; // never read
        String Path;
        std::optional<TFileStamp> Stamp;
        bool Seen = false; // Path and Stamp are those of the last read
    };
    // Whether the file's place or version differs from the last read; updates both.
    static bool Changed(TWatchedFile& File);
    std::optional<TDayFileNotice> ReadHolidays();
    std::optional<TDayFileNotice> ReadDaysOff();

    TWatchedFile FHolidays, FDaysOff;
    THolidaySource FSource;
};
