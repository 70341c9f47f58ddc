// The program block: read the command line, start the platform, create the main form, run the
// message loop.

#include "app/Unit1.h"
#include "platform/Platform.h"
#include "platform/ui/TApplication.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* helpText =
    "usage: wz-date-entry [--version | --help]\n"
    "\n"
    "Opens the date-entry window: start and end dates typed or picked\n"
    "from a calendar that marks the Japanese national holidays.\n";

int flushedStdout() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// Answers the options that need no window; returns the exit code, or -1 to go on and open the
// window.
int answerOptions(int argc, char** argv) {
    if (argc < 2)
        return -1;
    const char* option = argv[1];
    if (argc == 2 && std::strcmp(option, "--version") == 0) {
        std::puts("wz-date-entry " WZ_VERSION);
        return flushedStdout();
    }
    if (argc == 2 && (std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0)) {
        std::fputs(helpText, stdout);
        return flushedStdout();
    }
    std::fprintf(
        stderr, "wz-date-entry: unknown argument '%s'; usage: wz-date-entry [--version | --help]\n",
        option);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (int code = answerOptions(argc, argv); code >= 0)
        return code;

    // Platform start-up: the window system the forms show on. Without a display there is
    // nothing to show; the platform has said why, in one line.
    if (!OpenWindowSystem("wz-date-entry"))
        return 1;

    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm(Form1);
    Application->Run();

    // Program end: the application object goes, and with it the main form and all it owns;
    // then the window system, while Qt is still whole.
    TApplicationRef::Destroy();
    CloseWindowSystem();
    return 0;
}
