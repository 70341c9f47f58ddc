#!/usr/bin/env python3
"""The include check on a small tree of its own: it names each include of a file that is not
there, in a source of one system and in a test too, and passes the same tree once they are gone.

Usage: check_includes_test.py SOURCE_ROOT (whose docs/ARCHITECTURE.md the small tree borrows).
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).with_name("check_includes.py")

FILES = {
    "platform/os/WideText.h": "#pragma once\n",
    "app/FileAccessWindows.cpp": '#include "platform/os/WideText.h"\n#include <windows.h>\n',
    "tests/app/DateStoreWindowsTest.cpp": '#include "platform/os/WideText.h"\n',
}

# Where a stale include is planted, and the line the check must print for it.
STALE = [
    ("app/FileAccessWindows.cpp", '#include "platform/os/WindowsError.h"',
     "app/FileAccessWindows.cpp:3: platform/os/WindowsError.h: no such file in the tree"),
    ("tests/app/DateStoreWindowsTest.cpp", '#include "tests/TableCases.h"',
     "tests/app/DateStoreWindowsTest.cpp:2: tests/TableCases.h: no such file in the tree"),
    # A name in another case is found on some file systems and by no compiler on others.
    ("app/FileAccessWindows.cpp", '#include "platform/os/widetext.h"',
     "app/FileAccessWindows.cpp:3: platform/os/widetext.h: no such file in the tree"),
]


def check(root):
    run = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
    return run.returncode, run.stdout.splitlines()


def make_tree(source_root, root):
    (root / "docs").mkdir()
    shutil.copy(source_root / "docs" / "ARCHITECTURE.md", root / "docs")
    for path, text in FILES.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text, encoding="utf-8")


def main():
    source_root = pathlib.Path(sys.argv[1]).resolve()
    failures = []
    with tempfile.TemporaryDirectory(prefix="wz-includes-") as folder:
        root = pathlib.Path(folder)
        make_tree(source_root, root)
        code, lines = check(root)
        if code != 0:
            failures.append(f"the tree without a stale include fails: {lines}")
        for path, include, expected in STALE:
            original = (root / path).read_text(encoding="utf-8")
            (root / path).write_text(original + include + "\n", encoding="utf-8")
            code, lines = check(root)
            if code != 1 or lines != [expected]:
                failures.append(f"{include} in {path}: exit {code}, said {lines}")
            (root / path).write_text(original, encoding="utf-8")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
