// The program block: read the command line, start the platform, create the main form (or, with
// --pick, the calendar alone), run the message loop.

#include "app/CommandLine.h"
#include "app/ExportDates.h"
#include "app/PickForm.h"
#include "app/SessionEndSignals.h"
#include "app/TForm1.h"
#include "app/WindowPlace.h"
#include "components/holidays/THolidayFiles.h"
#include "platform/backend/Platform.h"
#include "platform/os/Console.h"
#include "platform/os/ProgramArguments.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/forms/TApplication.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

int flushedStdout() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// A data folder that cannot be found or made does not stop the program: the dates entered
// are kept for as long as the window is open, and the window says why they are not saved.
std::unique_ptr<TDateStore> openDates(const String& file) {
    if (!file.empty())
        return std::make_unique<TDateStore>(file);
    String ignored;
    String path;
    try {
        path = DefaultDatesPath(&ignored);
    } catch (const EFileError& e) {
        return std::make_unique<TDateStore>(TDateStore::TNoFile{
            e.Message(), "日付を保存するフォルダがわかりません（" + e.Message() + "）"});
    }
    if (!ignored.empty())
        std::fprintf(stderr, "wz-date-entry: %s\n", ignored.c_str());
    return std::make_unique<TDateStore>(path, true);
}

// Runs the loop until the main form ends it; then the application object goes, and with it
// every form, and the window system, while Qt is still whole. Returns Code's answer, read
// before the forms go.
template <class F> int runAndClose(F Code) {
    Application->Run();
    const int code = Code();
    TApplicationRef::Destroy();
    CloseWindowSystem();
    return code;
}

int pick(const TCommandLine& line, THolidayFiles& holidays) {
    TPickForm* form = nullptr;
    Application->CreateForm(form);
    form->UseHolidayFiles(holidays);
    form->Open(line.Date.value_or(std::trunc(Now())), line.Format, line.Title, line.Text);
    return runAndClose([form] { return form->ExitCode(); });
}

} // namespace

int main(int argc, char** argv) {
    // A window program on Windows: what it prints goes to the console it was started from.
    UseParentConsole();
    PrepareStandardStreams();
    TCommandLine line;
    try {
        line = ParseCommandLine(ProgramArguments(argc, argv));
    } catch (const EConvertError& e) {
        std::fprintf(stderr, "wz-date-entry: %s; %s\n", e.what(), UsageText);
        return 2;
    }
    if (line.Mode == TCommandLine::Version) {
        std::puts("wz-date-entry " WZ_VERSION);
        return flushedStdout();
    }
    if (line.Mode == TCommandLine::Help) {
        std::fputs(HelpText, stdout);
        return flushedStdout();
    }
    if (line.Mode == TCommandLine::Export) {
        try {
            return ExportDates(line.File.empty() ? DefaultDatesPath() : line.File, line.ExportFile);
        } catch (const EFileError& e) {
            std::fprintf(stderr, "wz-date-entry: --export: %s\n", e.what());
            return 1;
        }
    }
    std::unique_ptr<TDateStore> dates;
    if (line.Mode == TCommandLine::Window)
        dates = openDates(line.File);

    if (line.Mode == TCommandLine::Window)
        WatchSessionEndSignals();

    // Platform start-up: the window system the forms show on. Without a display there is
    // nothing to show; the platform has said why, in one line.
    if (!OpenWindowSystem("wz-date-entry"))
        return 1;
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->SetTitle("wz-date-entry");
    // Read at once, and again when the calendar opens after they changed.
    THolidayFiles holidays(line.HolidaysFile, line.DaysOffFile);
    if (line.Mode == TCommandLine::Pick)
        return pick(line, holidays);

    Application->CreateForm(Form1);
    try {
        Form1->KeepPlaceIn(WindowPlacePath());
    } catch (const EFileError& e) {
        std::fprintf(stderr, "wz-date-entry: the window's place is not kept: %s\n", e.what());
    }
    Form1->KeepDatesIn(std::move(dates));
    Form1->UseHolidayFiles(holidays);
    Application->OnInterrupt = TNotifyEvent(Form1, &TForm1::SessionEnds);
    DeliverSessionEndSignals(true);
    Application->Run();
    DeliverSessionEndSignals(false);
    TApplicationRef::Destroy();
    CloseWindowSystem();
    return 0;
}
