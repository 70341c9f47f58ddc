// The floor of the start-up measurement: a window drawn with nothing but Xlib and Xft, one line
// of text in fontconfig's "sans-serif", the size and colour of the main form.

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("bare-xft-window: cannot open the display\n", stderr);
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 284, 182, 0, 0, 0xf0f0f0);
    XStoreName(display, window, "bare-xft-window");
    XSelectInput(display, window, ExposureMask);
    Visual* visual = DefaultVisual(display, screen);
    const Colormap colormap = DefaultColormap(display, screen);
    XftFont* font = XftFontOpenName(display, screen, "sans-serif:pixelsize=12");
    XftDraw* draw = XftDrawCreate(display, window, visual, colormap);
    XftColor black;
    XftColorAllocName(display, visual, colormap, "black", &black);
    const char* text = "開始日 2024/01/01";
    // NOTE: the server fills the background as soon as the window maps; the font is opened
    // first, so that the first pixels come after the font's cost, as in a program's window.
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0 && font != nullptr)
            XftDrawStringUtf8(draw, &black, font, 16, 40, reinterpret_cast<const FcChar8*>(text),
                              static_cast<int>(std::strlen(text)));
    }
}
