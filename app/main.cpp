// The program block: read the command line, start the platform, create the main form, run the
// message loop.

#include "app/Unit1.h"
#include "platform/backend/Platform.h"
#include "platform/ui/forms/TApplication.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr const char* usageText = "usage: wz-date-entry [FILE] | --version | --help";
constexpr const char* helpText =
    "usage: wz-date-entry [FILE]\n"
    "       wz-date-entry --version | --help\n"
    "\n"
    "Opens the date-entry window: start and end dates typed or picked\n"
    "from a calendar that marks the Japanese national holidays.\n"
    "\n"
    "The dates are kept in FILE, tab-separated, or by default in\n"
    "$XDG_DATA_HOME/wz-date-entry/dates.tsv (~/.local/share/wz-date-entry/dates.tsv),\n"
    "saved at every change.\n";

int flushedStdout() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

int usageError(const String& problem) {
    std::fprintf(stderr, "wz-date-entry: %s; %s\n", problem.c_str(), usageText);
    return 2;
}

// Answers the options that need no window and reads the file's name; returns the exit code, or
// -1 to go on and open the window.
int answerOptions(int argc, char** argv, String& file) {
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const String argument = argv[i];
        if (!optionsEnd && argument == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && argc == 2 && argument == "--version") {
            std::puts("wz-date-entry " WZ_VERSION);
            return flushedStdout();
        } else if (!optionsEnd && argc == 2 && (argument == "--help" || argument == "-h")) {
            std::fputs(helpText, stdout);
            return flushedStdout();
        } else if ((optionsEnd || !argument.starts_with('-')) && file.empty() &&
                   !argument.empty()) {
            file = argument;
        } else {
            return usageError("unexpected argument '" + argument + "'");
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    String file;
    if (int code = answerOptions(argc, argv, file); code >= 0)
        return code;
    std::unique_ptr<TDateStore> dates;
    try {
        const bool isDefault = file.empty();
        dates = std::make_unique<TDateStore>(isDefault ? DefaultDatesPath() : file, isDefault);
    } catch (const EFileError& e) {
        std::fprintf(stderr, "wz-date-entry: %s\n", e.what());
        return 1;
    }

    // Platform start-up: the window system the forms show on. Without a display there is
    // nothing to show; the platform has said why, in one line.
    if (!OpenWindowSystem("wz-date-entry"))
        return 1;

    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->SetTitle("wz-date-entry");
    Application->CreateForm(Form1);
    Form1->KeepDatesIn(std::move(dates));
    Application->Run();

    // Program end: the application object goes, and with it the main form and all it owns;
    // then the window system, while Qt is still whole.
    TApplicationRef::Destroy();
    CloseWindowSystem();
    return 0;
}
