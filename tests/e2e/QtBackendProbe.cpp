// A small program on the Qt backend alone, for the end-to-end test of what the backend asks of
// a real window system: a form-like window "ProbeMain" and a popup "ProbePopup" owned by it
// (WS_POPUP | WS_BORDER, WS_EX_TOPMOST, CS_DROPSHADOW), as the popup calendar uses them. Every
// native fact is written to standard output, one line each; the key B rings the bell; the
// window system's close of the popup hides it, and a press on the main window opens it again; a
// close request on the main window ends the program with 0.

#include "platform/backend/qt/TQtBackend.h"
#include "platform/ui/window/Messages.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>

namespace {

constexpr HWND mainWnd = 1;
constexpr HWND popupWnd = 2;

class TProbeSink final : public TBackendSink {
public:
    explicit TProbeSink(TQtBackend& Backend) : FBackend(Backend) {}
    bool Closed = false;

    void NativePaint(HWND Wnd, TBackendPainter& Painter, const TRect&) override {
        Painter.FillRect(Rect(0, 0, 1000, 1000), Wnd == mainWnd ? 0x0000FF : 0xFF0000);
    }
    void NativeMouse(HWND Wnd, TNativeMouseKind Kind, TMouseButton, TShiftState,
                     TPoint Pos) override {
        if (Kind == nmPress)
            Say("press " + std::to_string(Wnd) + " " + std::to_string(Pos.X) + "," +
                std::to_string(Pos.Y));
        if (Wnd != mainWnd)
            return;
        // With the popup closed, a press on the main window opens it, the main window
        // capturing the button until its release, as the calendar's button does.
        if (Kind == nmPress && !FPopupOpen) {
            FBackend.SetNativeMouseGrab(mainWnd, true);
            ShowPopup();
        }
        if (Kind == nmRelease)
            FBackend.SetNativeMouseGrab(mainWnd, false);
    }
    void NativeWheel(HWND, int, TShiftState, TPoint) override {}
    void NativeKey(HWND Wnd, bool Down, int Key, TShiftState, const String&) override {
        if (!Down)
            return;
        Say("key " + std::to_string(Wnd) + " " + std::to_string(Key));
        if (Key == 'B') // the bell, as an edit control rings it at a refused character
            FBackend.Beep();
    }
    void NativeActivation(HWND Wnd, bool Active) override {
        Say("activation " + std::to_string(Wnd) + (Active ? " on" : " off"));
        if (Wnd == mainWnd && Active && !FPopupShown) {
            FPopupShown = true;
            ShowPopup();
        }
    }
    void NativeAppActivation(bool Active) override { Say(Active ? "app on" : "app off"); }
    void NativeCloseRequest(HWND Wnd) override {
        Say("close " + std::to_string(Wnd));
        if (Wnd == mainWnd)
            Closed = true;
    }
    void NativeBoundsChanged(HWND, const TRect&) override {}
    void NativePopupDismissed(HWND Wnd) override {
        Say("dismissed " + std::to_string(Wnd));
        FBackend.ShowNativeWindow(Wnd, false, false);
        FPopupOpen = false;
    }

private:
    void ShowPopup() {
        FPopupOpen = true;
        FBackend.ShowNativeWindow(popupWnd, true, true);
    }
    static void Say(const std::string& Line) {
        std::printf("%s\n", Line.c_str());
        std::fflush(stdout);
    }
    TQtBackend& FBackend;
    bool FPopupShown = false; // once, when the main window is first active
    bool FPopupOpen = false;
};

} // namespace

int main() {
    static int argc = 1;
    static char name[] = "qt-backend-probe";
    static char* argv[] = {name, nullptr};
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication app(argc, argv);
    int status = 0;
    {
        TQtBackend backend;
        TProbeSink sink(backend);
        backend.SetSink(&sink);

        TNativeWindowParams main;
        main.Bounds = Bounds(100, 100, 300, 200);
        main.Caption = "ProbeMain";
        main.Style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        backend.CreateNativeWindow(mainWnd, main);

        TNativeWindowParams popup;
        popup.Bounds = Bounds(150, 250, 200, 150);
        popup.Caption = "ProbePopup";
        popup.Style = WS_POPUP | WS_BORDER;
        popup.ExStyle = WS_EX_TOPMOST;
        popup.ClassStyle = CS_DROPSHADOW;
        popup.Owner = mainWnd;
        backend.CreateNativeWindow(popupWnd, popup);

        backend.ShowNativeWindow(mainWnd, true, true);
        while (!sink.Closed)
            backend.ProcessNativeEvents(true);
        backend.Shutdown();
    }
    return status;
}
