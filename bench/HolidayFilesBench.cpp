// What the holiday files add to the program's start and to each opening of the calendar: the
// first read with no file in the settings folders, with a published list of 1,000 lines (in
// Shift_JIS, as the government writes it) and with 1,000 lines of office days off; and the look
// at an unchanged file that every opening of the calendar makes.

#include "components/holidays/THolidayFiles.h"
#include "components/holidays/TextEncoding.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Settings folders of the benchmark's own, holding the files asked for.
class TSettings {
public:
    TSettings(const char* Name, std::string_view Holidays, std::string_view DaysOff)
        : FFolder(fs::temp_directory_path() / (std::string("wz-bench-") + Name)) {
        fs::remove_all(FFolder);
        fs::create_directories(FFolder / "user" / "wz-date-entry");
        fs::create_directories(FFolder / "system");
        Write("holidays.csv", Holidays);
        Write("days-off.tsv", DaysOff);
        ::setenv("XDG_CONFIG_HOME", (FFolder / "user").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (FFolder / "system").c_str(), 1);
    }
    ~TSettings() { fs::remove_all(FFolder); }

private:
    void Write(const char* Name, std::string_view Bytes) {
        if (!Bytes.empty())
            std::ofstream(FFolder / "user" / "wz-date-entry" / Name, std::ios::binary) << Bytes;
    }
    fs::path FFolder;
};

// 1,000 lines of the published layout: every holiday by the rules from 1966 on.
String publishedList() {
    String text = "国民の祝日・休日月日,国民の祝日・休日名称\r\n";
    int lines = 0;
    for (int year = 1966; lines < 999; ++year)
        ForEachHolidayOfYear(year, [&](int month, int day, const String& name) {
            if (++lines > 999)
                return;
            text += IntToStr(year) + "/" + IntToStr(month) + "/" + IntToStr(day) + "," + name +
                    "\r\n";
        });
    return Utf8ToShiftJis(text);
}

// 1,000 lines of days off: single days, runs over the year's end, a weekday, comments.
String daysOffList() {
    String text = "# the office\n毎週水曜日\t定休日\n";
    for (int i = 0; i < 998; ++i) {
        const int year = 1990 + i / 3;
        if (i % 3 == 0)
            text += IntToStr(year) + "-12-29\t" + IntToStr(year + 1) + "-01-03\t年末年始\n";
        else if (i % 3 == 1)
            text += IntToStr(year) + "-08-13\tお盆\n";
        else
            text += IntToStr(year) + "-04-01\t創立記念日\n";
    }
    return text;
}

void firstRead(benchmark::State& state, std::string_view Holidays, std::string_view DaysOff) {
    const TSettings settings("first-read", Holidays, DaysOff);
    for (auto _ : state) {
        THolidayFiles files("", "");
        benchmark::DoNotOptimize(files.Refresh());
    }
}

void firstReadWithoutFiles(benchmark::State& state) {
    firstRead(state, "", "");
}

void firstReadOfAPublishedList(benchmark::State& state) {
    firstRead(state, publishedList(), "");
}

void firstReadOfDaysOff(benchmark::State& state) {
    firstRead(state, "", daysOffList());
}

void lookAtUnchangedFiles(benchmark::State& state) {
    const TSettings settings("unchanged", publishedList(), daysOffList());
    THolidayFiles files("", "");
    files.Refresh();
    for (auto _ : state)
        benchmark::DoNotOptimize(files.Refresh());
}

} // namespace

BENCHMARK(firstReadWithoutFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstReadOfAPublishedList)->Unit(benchmark::kMicrosecond);
BENCHMARK(firstReadOfDaysOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(lookAtUnchangedFiles)->Unit(benchmark::kMicrosecond);
