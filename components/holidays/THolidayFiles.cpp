/*
 * Keeps a THolidaySource in step with two optional files. Refresh asks Changed, for each file not
 * switched off, whether its path or stamp differs from the last look, and only then reads it
 * again. A read first resets its part of the source and fills it only on success, so a bad file
 * leaves the defaults, and its EDayFileError becomes a notice for the user.
 */
#include "components/holidays/THolidayFiles.h"

#include "components/holidays/ConfigFile.h"
#include "components/holidays/DaysOffFile.h"
#include "components/holidays/HolidayListFile.h"
#include "components/holidays/SmallFile.h"

namespace {

struct TFileKind {
    const char* Japanese; // what the file is
    const char* Instead;  // what shows in its place
    const char* JapaneseInstead;
};

constexpr TFileKind holidayKind{"祝日の一覧", "the holidays follow the built-in rules",
                                "祝日は組み込みの規則で示します"};
constexpr TFileKind daysOffKind{"休業日の一覧", "no office days off are shown",
                                "休業日は示しません"};

TDayFileNotice noticeOf(const TFileKind& kind, const String& path, const EDayFileError& e,
                        bool named) {
    // Needed for the Japanese text alone: the exception's English message already begins with the
    // line number.
    const String line = e.Line() > 0 ? IntToStr(e.Line()) : String();
    TDayFileNotice notice;
    notice.Line = path + ": " + e.Message() + "; " + kind.Instead;
    notice.Message = String(kind.Japanese) + " " + path +
                     (line.empty() ? "" : " の " + line + " 行目") + "を使えません：" +
                     e.JapaneseProblem() + "。" + kind.JapaneseInstead + "。";
    notice.NamedFile = named;
    return notice;
}

} // namespace

THolidayFiles::THolidayFiles(const String& HolidaysPath, const String& DaysOffPath,
                             bool UseHolidays, bool UseDaysOff) {
    FHolidays.Named = HolidaysPath;
    FHolidays.FileName = HolidaysFileName;
    // A file switched off is never looked up, so its Path stays empty.
    FHolidays.Off = !UseHolidays;
    FDaysOff.Named = DaysOffPath;
    FDaysOff.FileName = DaysOffFileName;
    FDaysOff.Off = !UseDaysOff;
}

bool THolidayFiles::Changed(TWatchedFile& File) {
    String path;
    std::optional<TFileStamp> stamp;
    if (!File.Named.empty()) {
        path = File.Named;
        // A named file that is missing is read all the same, to say so.
        stamp = FileStampOf(path).value_or(TFileStamp{});
    } else {
        // The first candidate with a stamp wins, even one that cannot be examined: it is then read
        // and reported instead of passed over for a later folder.
        for (const String& candidate : ConfigFileCandidates(File.FileName))
            if ((stamp = FileStampOf(candidate))) {
                path = candidate;
                break;
            }
    }
    // Seen makes the first call return true even when there is no file, where path and stamp would
    // equal their initial values.
    if (File.Seen && path == File.Path && stamp == File.Stamp)
        return false;
    // Recorded before the file is read, so a file that fails is reported once and not tried again
    // until its path or stamp changes.
    File.Path = path;
    File.Stamp = stamp;
    File.Seen = true;
    return true;
}

std::optional<TDayFileNotice> THolidayFiles::ReadHolidays() {
    // Drops the earlier list first: when the file has gone or cannot be used, the rules decide
    // again.
    FSource.SetHolidayList(THolidayList());
    if (FHolidays.Path.empty())
        return std::nullopt;
    try {
        std::vector<std::pair<TDateTime, String>> days;
        // The entries are this loop's own temporary, so their names can be moved out.
        for (TListedHoliday& holiday : ReadHolidayList(ReadSmallFile(FHolidays.Path, FileLimit)))
            days.emplace_back(holiday.Date, std::move(holiday.Name));
        FSource.SetHolidayList(THolidayList(std::move(days)));
    } catch (const EDayFileError& e) {
        return noticeOf(holidayKind, FHolidays.Path, e, !FHolidays.Named.empty());
    }
    return std::nullopt;
}

std::optional<TDayFileNotice> THolidayFiles::ReadDaysOff() {
    FSource.SetDaysOff(TDaysOff());
    if (FDaysOff.Path.empty())
        return std::nullopt;
    try {
        // The leading :: picks the free function that parses the bytes; the member of the same
        // name would hide it.
        FSource.SetDaysOff(::ReadDaysOff(ReadSmallFile(FDaysOff.Path, FileLimit)));
    } catch (const EDayFileError& e) {
        return noticeOf(daysOffKind, FDaysOff.Path, e, !FDaysOff.Named.empty());
    }
    return std::nullopt;
}

std::vector<TDayFileNotice> THolidayFiles::Refresh() {
    std::vector<TDayFileNotice> notices;
    if (!FHolidays.Off && Changed(FHolidays))
        if (auto notice = ReadHolidays())
            notices.push_back(std::move(*notice));
    if (!FDaysOff.Off && Changed(FDaysOff))
        if (auto notice = ReadDaysOff())
            notices.push_back(std::move(*notice));
    return notices;
}
