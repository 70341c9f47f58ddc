// Keys and pointer input for a Wayland compositor, for the end-to-end tests: one virtual keyboard
// and one virtual pointer that stay for the whole run (a keyboard made for each key, as wtype
// makes it, comes and goes from the seat, and a client sees its keys only while it is there).
// Reads one command a line from standard input and answers "ok" once the compositor has it:
//   key CODE                 an evdev key code, pressed and released (2 is 1, 1 Escape)
//   move X Y                 the pointer to X, Y of the output
//   click                    the left button, pressed and released
//   wayland-input WIDTH HEIGHT   (the output's size, for the pointer's absolute motion)

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t buttonLeft = 0x110; // BTN_LEFT
constexpr std::uint32_t keymapFormatXkbV1 = 1;

struct TGlobals {
    wl_seat* Seat = nullptr;
    zwp_virtual_keyboard_manager_v1* Keyboards = nullptr;
    zwlr_virtual_pointer_manager_v1* Pointers = nullptr;
};

void global(void* Data, wl_registry* Registry, std::uint32_t Name, const char* Interface,
            std::uint32_t) {
    auto* globals = static_cast<TGlobals*>(Data);
    if (std::strcmp(Interface, wl_seat_interface.name) == 0)
        globals->Seat = static_cast<wl_seat*>(wl_registry_bind(Registry, Name, &wl_seat_interface, 1));
    else if (std::strcmp(Interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->Keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(Registry, Name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    else if (std::strcmp(Interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->Pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(Registry, Name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

std::uint32_t now() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int fail(const std::string& Message) {
    std::cerr << "wayland-input: " << Message << '\n';
    return 1;
}

// The keyboard and its keymap (US, evdev codes).
class TKeyboard {
public:
    TKeyboard(zwp_virtual_keyboard_v1* Keyboard) : FKeyboard(Keyboard) {}
    ~TKeyboard() {
        xkb_keymap_unref(FKeymap);
        xkb_context_unref(FContext);
    }
    bool Load() {
        FContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
        FKeymap = FContext ? xkb_keymap_new_from_names(FContext, &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                           : nullptr;
        if (!FKeymap)
            return false;
        char* text = xkb_keymap_get_as_string(FKeymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        const std::size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("wayland-input-keymap", MFD_CLOEXEC);
        const bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
        std::free(text);
        if (written)
            zwp_virtual_keyboard_v1_keymap(FKeyboard, keymapFormatXkbV1, fd, size);
        if (fd >= 0)
            close(fd);
        return written;
    }
    void Press(std::uint32_t Code) {
        zwp_virtual_keyboard_v1_key(FKeyboard, now(), Code, WL_KEYBOARD_KEY_STATE_PRESSED);
        zwp_virtual_keyboard_v1_key(FKeyboard, now(), Code, WL_KEYBOARD_KEY_STATE_RELEASED);
    }

private:
    zwp_virtual_keyboard_v1* FKeyboard;
    xkb_context* FContext = nullptr;
    xkb_keymap* FKeymap = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return fail("usage: wayland-input WIDTH HEIGHT");
    const std::uint32_t width = static_cast<std::uint32_t>(std::stoul(argv[1]));
    const std::uint32_t height = static_cast<std::uint32_t>(std::stoul(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return fail("no Wayland display (WAYLAND_DISPLAY, XDG_RUNTIME_DIR)");
    TGlobals globals;
    const wl_registry_listener listener{global, globalRemoved};
    wl_registry_add_listener(wl_display_get_registry(display), &listener, &globals);
    wl_display_roundtrip(display);
    if (!globals.Seat || !globals.Keyboards || !globals.Pointers)
        return fail("the compositor offers no seat, virtual keyboard or virtual pointer");
    TKeyboard keyboard(
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.Keyboards, globals.Seat));
    if (!keyboard.Load())
        return fail("no keymap");
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.Pointers, globals.Seat);
    if (wl_display_roundtrip(display) < 0)
        return fail("the compositor refused the devices");
    std::cout << "ready" << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        long a = 0, b = 0;
        if (command == "key" && in >> a) {
            keyboard.Press(static_cast<std::uint32_t>(a));
        } else if (command == "move" && in >> a >> b) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), static_cast<std::uint32_t>(a),
                                                    static_cast<std::uint32_t>(b), width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "click") {
            for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
                zwlr_virtual_pointer_v1_button(pointer, now(), buttonLeft, state);
                zwlr_virtual_pointer_v1_frame(pointer);
            }
        } else {
            return fail("unknown command \"" + line + "\"");
        }
        if (wl_display_roundtrip(display) < 0)
            return fail("the compositor closed the connection");
        std::cout << "ok" << std::endl;
    }
    wl_display_disconnect(display);
    return 0;
}
