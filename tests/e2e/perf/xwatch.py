#!/usr/bin/env python3
"""Times what a user sees on an X display, by polling its pixels (about every 0.2 ms), with
nothing but libX11 and libXtst through ctypes. Every wait is bounded; a program it starts it
ends again, by its id.

  xwatch.py first-paint TITLE X Y RRGGBB -- COMMAND...
      Starts COMMAND and prints the milliseconds until a viewable window named TITLE shows RRGGBB
      at (X, Y) of its own, then ends the command. RRGGBB "any" takes the first colour that is
      not black (a window not painted yet reads black on Xvfb). Prints one line:
        WALL_MS CPU_MS RSS_KB PRIVATE_KB
      the wall time, the CPU time the process's threads had used by the first paint (steadier
      than the wall time on a busy machine), and its resident and private dirty memory (kB)
      once it has painted and settled (0.3 s later).
  xwatch.py press-to-paint SX SY X Y W H [RUNS]
      Presses and releases the left button at screen point (SX, SY) and prints the milliseconds
      until a pixel of the screen rectangle (X, Y, W, H) changes; RUNS times (default 10), each
      press expected to change what shows there (a calendar's button, a month button).
  xwatch.py round-trip [RUNS]
      Prints the median time of a request to the X server and its reply (XGetInputFocus).
"""
import ctypes
import ctypes.util
import os
import signal
import subprocess
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

Window = ctypes.c_ulong
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window), ("class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint8))]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]

ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, event: 0)  # a window may go while it is read
x11.XSetErrorHandler(ignore_errors)

ZPIXMAP, ALL_PLANES, VIEWABLE = 2, 0xFFFFFFFF, 2

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("xwatch: cannot open the display")
root = x11.XDefaultRootWindow(display)


def children(window):
    root_return, parent, kids, count = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root_return), ctypes.byref(parent),
                          ctypes.byref(kids), ctypes.byref(count)):
        return []
    result = [kids[i] for i in range(count.value)]
    if kids:
        x11.XFree(kids)
    return result


def name_of(window):
    name = ctypes.c_char_p()
    if not x11.XFetchName(display, window, ctypes.byref(name)) or not name.value:
        return None
    value = name.value.decode("utf-8", "replace")
    x11.XFree(name)
    return value


def viewable(window):
    attributes = XWindowAttributes()
    return (x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and
            attributes.map_state == VIEWABLE)


def find_window(title, window=None, depth=0):
    window = root if window is None else window
    for child in children(window):
        if name_of(child) == title and viewable(child):
            return child
        if depth < 2:
            found = find_window(title, child, depth + 1)
            if found:
                return found
    return None


def pixel(window, x, y):
    image = x11.XGetImage(display, window, x, y, 1, 1, ALL_PLANES, ZPIXMAP)
    if not image:
        return None
    data = ctypes.cast(image, ctypes.POINTER(XImage)).contents.data
    colour = "%02x%02x%02x" % (data[2], data[1], data[0])
    x11.XFree(ctypes.cast(image, ctypes.POINTER(XImage)).contents.data)
    x11.XFree(image)
    return colour


def thread_cpu_ms(pid):
    """CPU time of each live thread of the process so far, from the scheduler's nanoseconds."""
    times = {}
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as stat:
                times[task] = int(stat.read().split()[0]) / 1e6
        except FileNotFoundError:
            pass  # it ended while the list was read
    return times


def memory_kb(pid, field):
    """A field of the process's memory totals (Rss, Private_Dirty, ...), in kB."""
    with open("/proc/%d/smaps_rollup" % pid) as rollup:
        for line in rollup:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def end_for_cpu_ms(program, at_paint):
    """Ends the program and returns the CPU time it had used by the moment its threads' times
    were at_paint: the whole process's time, which the kernel keeps to the nanosecond for ended
    threads too (GTK starts and ends worker threads while it starts, and /proc no longer lists
    them), less what the threads still there have used since."""
    os.kill(program.pid, signal.SIGSTOP)
    since = sum(t - at_paint.get(task, 0.0) for task, t in thread_cpu_ms(program.pid).items())
    os.kill(program.pid, signal.SIGKILL)
    _, _, usage = os.wait4(program.pid, 0)
    program.returncode = -signal.SIGKILL
    return (usage.ru_utime + usage.ru_stime) * 1000 - since


def first_paint(title, x, y, wanted, command):
    start = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = start + 30
        window = None
        while time.monotonic() < deadline:
            if program.poll() is not None:
                sys.exit("xwatch: %s ended before it painted" % command[0])
            window = window or find_window(title)
            if window:
                colour = pixel(window, x, y)
                if colour and (colour == wanted or (wanted == "any" and colour != "000000")):
                    elapsed = (time.monotonic() - start) * 1000
                    at_paint = thread_cpu_ms(program.pid)
                    time.sleep(0.3)  # settled: what it holds once its first window is up
                    rss = memory_kb(program.pid, "Rss")
                    private = memory_kb(program.pid, "Private_Dirty")
                    cpu = end_for_cpu_ms(program, at_paint)
                    print("%.1f %.1f %d %d" % (elapsed, cpu, rss, private))
                    return
            else:
                time.sleep(0.0002)
        sys.exit("xwatch: no window %r showing %s within 30 s" % (title, wanted))
    finally:
        if program.returncode is None:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()


def region(x, y, w, h):
    image = x11.XGetImage(display, root, x, y, w, h, ALL_PLANES, ZPIXMAP)
    if not image:
        return None
    data = ctypes.cast(image, ctypes.POINTER(XImage)).contents.data
    pixels = ctypes.string_at(data, w * h * 4)
    x11.XFree(data)
    x11.XFree(image)
    return pixels


def press_to_paint(sx, sy, x, y, w, h, runs):
    for _ in range(runs):
        before = region(x, y, w, h)
        xtst.XTestFakeMotionEvent(display, -1, sx, sy, 0)
        x11.XSync(display, 0)
        time.sleep(0.05)
        start = time.monotonic()
        xtst.XTestFakeButtonEvent(display, 1, 1, 0)
        xtst.XTestFakeButtonEvent(display, 1, 0, 0)
        x11.XFlush(display)
        deadline = start + 5
        while region(x, y, w, h) == before:
            if time.monotonic() > deadline:
                sys.exit("xwatch: nothing changed in %dx%d+%d+%d within 5 s" % (w, h, x, y))
        print("%.2f ms" % ((time.monotonic() - start) * 1000))
        time.sleep(0.4)


def round_trip(runs):
    focus, revert = Window(), ctypes.c_int()
    times = []
    for _ in range(runs):
        start = time.monotonic()
        x11.XGetInputFocus(display, ctypes.byref(focus), ctypes.byref(revert))
        times.append((time.monotonic() - start) * 1000)
    times.sort()
    print("%.3f ms" % times[len(times) // 2])


def main(argv):
    if len(argv) >= 6 and argv[0] == "first-paint" and "--" in argv:
        split = argv.index("--")
        title, x, y, wanted = argv[1], int(argv[2]), int(argv[3]), argv[4].lower()
        return first_paint(title, x, y, wanted, argv[split + 1:])
    if len(argv) in (7, 8) and argv[0] == "press-to-paint":
        values = [int(v) for v in argv[1:]]
        return press_to_paint(*values[:6], values[6] if len(values) > 6 else 10)
    if len(argv) in (1, 2) and argv[0] == "round-trip":
        return round_trip(int(argv[1]) if len(argv) > 1 else 101)
    sys.exit(__doc__)


main(sys.argv[1:])
