#!/usr/bin/env python3
"""Checks that every #include of the project's own code points down the layers.

Usage: check_includes.py SOURCE_ROOT. Prints each include that breaks a rule, with its file and
line, and each difference between the layer table of docs/ARCHITECTURE.md and RANKS below;
exits 1 if there is any.

The layers, lowest first (a file may include its own layer and the layers below):
  platform/rtl = platform/os < platform/core < ui/base < ui/window < ui/graphics < ui/controls < ui/forms
  < ui/lists < ui/edit < ui/grid < ui/access < platform/backend < components < app, tools
ui/base holds the vocabulary of both window and graphics (geometry, handles, shift state, the
colour and the font a backend is handed); a canvas draws through the window layer's device
contexts, so graphics stands on window. ui/access describes the controls of every folder below
it to assistive technology, and the backends turn that description into the window system's.
No file includes upward: the window layer reaches the control behind a handle through the
interfaces it declares (TWindowTarget, TInputTarget), and a control its form through
TFormFocus. Only platform/backend/qt includes Qt, and only app/ chooses a backend
(platform/backend/Platform.h).

Code for one operating system sits in files of its own, which CMake chooses between: a Windows
header only in a source named ...Windows.cpp or in the Win32 backend, a POSIX header only in a
source of one system (...Posix.cpp, ...Iconv.cpp; ...Windows.cpp for what MinGW has of them) or
in a backend; and no test of the system's macros (#ifdef _WIN32) outside the backends.

An include of a file of the tree (a path under one of OWN_FOLDERS, tests and benchmarks too)
names a file that is there: a stale one in a source that only one system builds (a
...Windows.cpp) would otherwise pass every build but that system's.
"""
import pathlib
import re
import sys

RANKS = [
    ("platform/rtl/", 0),
    ("platform/os/", 0),
    ("platform/core/", 1),
    ("platform/ui/base/", 2),
    ("platform/ui/window/", 3),
    ("platform/ui/graphics/", 4),
    ("platform/ui/controls/", 5),
    ("platform/ui/forms/", 6),
    ("platform/ui/lists/", 7),
    ("platform/ui/edit/", 8),
    ("platform/ui/grid/", 9),
    ("platform/ui/access/", 10),
    ("platform/backend/", 11),
    ("components/", 12),
    ("app/", 13),
    ("tools/", 13),
]

BACKEND_RANK = 11

# The holiday calculator stands on its own: nothing but the rtl.
ONLY_RTL = {"components/wzDateEditIsHoliday.h", "components/wzDateEditIsHoliday.cpp"}

POSIX_HEADERS = re.compile(r"(unistd|fcntl|pwd|dirent|iconv|spawn|poll|signal|sys/.*)\.h$")
WINDOWS_HEADERS = re.compile(
    r"(windows|winuser|wingdi|shellapi|shlobj|knownfolders|io|imm|oleacc|ole2|objbase|"
    r"shellscalingapi|mmsystem|commctrl|uxtheme)\.h$", re.IGNORECASE)
SYSTEM_TEST = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif).*\b(_WIN32|_WIN64|__MINGW\w*|__linux__|"
                         r"__unix__|__APPLE__|_MSC_VER)\b")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# The folders of the project's own code, as an include names them from the source root.
OWN_FOLDERS = ("app/", "bench/", "components/", "platform/", "tests/", "tools/")

# The document whose table of the layers must say what RANKS says, and a row of that table:
# | rank | `folder/`, `folder/` | ...
DOC = "docs/ARCHITECTURE.md"
DOC_SECTION = "## Layers and folders"
DOC_ROW = re.compile(r"^\|\s*(\d+)\s*\|([^|]*)\|")


def rank_of(path):
    for prefix, rank in RANKS:
        if path.startswith(prefix):
            return prefix, rank
    return None, None


def missing_includes(root, path, text):
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match or match.group(1) != '"' or not match.group(2).startswith(OWN_FOLDERS):
            continue
        if not (root / match.group(2)).is_file():
            yield f"{path}:{number}: {match.group(2)}: no such file in the tree"


def problems_in(root, path, text):
    own_prefix, own_rank = rank_of(path)
    in_backend = path.startswith("platform/backend/")
    for number, line in enumerate(text.splitlines(), 1):
        if SYSTEM_TEST.match(line) and not in_backend:
            yield f"{path}:{number}: a system's code goes in a file of its own, not under #if"
        match = INCLUDE.match(line)
        if not match:
            continue
        bracket, target = match.groups()
        where = f"{path}:{number}: {target}"
        if bracket == "<":
            if re.match(r"Q[A-Za-z]", target) and not path.startswith("platform/backend/qt/"):
                yield f"{where}: only platform/backend/qt includes Qt"
            if POSIX_HEADERS.match(target) and not (
                    in_backend or path.endswith(("Posix.cpp", "Iconv.cpp", "Windows.cpp"))):
                yield f"{where}: a POSIX header only in a file of one system or a backend"
            if WINDOWS_HEADERS.match(target) and not (
                    path.startswith("platform/backend/win32/") or path.endswith("Windows.cpp")):
                yield f"{where}: a Windows header only in a ...Windows.cpp file or the Win32 backend"
            continue
        target_prefix, target_rank = rank_of(target)
        if target_rank is None:
            continue
        if path in ONLY_RTL and target_rank > 0 and target not in ONLY_RTL:
            yield f"{where}: the holiday calculator uses nothing but platform/rtl"
        if target.startswith("platform/backend/") and own_rank < BACKEND_RANK:
            yield f"{where}: the layer below the backends never sees one"
        elif target.startswith("platform/backend/") and path.startswith("components/"):
            yield f"{where}: components never see a backend"
        elif target_rank > own_rank:
            yield f"{where}: {own_prefix} may not include the higher {target_prefix}"


def documented_ranks(text):
    """The (folder, rank) pairs of the table in the document's section on the layers."""
    parts = text.split(DOC_SECTION, 1)
    if len(parts) < 2:
        return None
    pairs = set()
    for line in parts[1].split("\n## ", 1)[0].splitlines():
        row = DOC_ROW.match(line)
        if row:
            for folder in re.findall(r"`([^`]+/)`", row.group(2)):
                pairs.add((folder, int(row.group(1))))
    return pairs


def doc_problems(root):
    path = root / DOC
    table = documented_ranks(path.read_text(encoding="utf-8")) if path.is_file() else None
    if table is None:
        yield f"{DOC}: no section '{DOC_SECTION}' with the table of the layers"
        return
    ranks = set(RANKS)
    for folder, rank in sorted(ranks - table, key=lambda pair: pair[1]):
        yield f"{DOC}: the table lacks {folder} at layer {rank}"
    for folder, rank in sorted(table - ranks, key=lambda pair: pair[1]):
        yield f"{DOC}: the table puts {folder} at layer {rank}, which the check does not"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = []
    for file in sorted(root.glob("**/*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        path = file.relative_to(root).as_posix()
        ranked = rank_of(path)[1] is not None
        if not ranked and not path.startswith(OWN_FOLDERS):
            continue
        text = file.read_text(encoding="utf-8", errors="replace")
        found.extend(missing_includes(root, path, text))
        if ranked:
            found.extend(problems_in(root, path, text))
    documented = list(doc_problems(root))
    for problem in found + documented:
        print(problem)
    if found:
        print(f"check_includes: {len(found)} include(s) against the layering or of no file",
              file=sys.stderr)
    if documented:
        print(f"check_includes: {DOC} differs from the layers checked here", file=sys.stderr)
    if found or documented:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
