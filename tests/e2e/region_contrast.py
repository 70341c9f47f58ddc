#!/usr/bin/env python3
"""What a region of a screenshot shows: its background (the commonest colour) and its text
(the pixel that stands out most from it), with their WCAG contrast ratio.

    region_contrast.py SHOT.png X Y W H    ->  "rrggbb rrggbb ratio"
"""
import collections
import re
import subprocess
import sys


def luminance(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def pixels(shot, x, y, w, h):
    text = subprocess.run(
        ["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "txt:-"],
        check=True, capture_output=True, text=True).stdout
    pattern = re.compile(r"^\d+,\d+: *\((\d+),(\d+),(\d+)")
    return [tuple(int(v) for v in m.groups()) for m in map(pattern.match, text.splitlines()) if m]


def main():
    shot, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
    found = pixels(shot, x, y, w, h)
    if not found:
        sys.exit(f"no pixels in {w}x{h}+{x}+{y} of {shot}")
    background = collections.Counter(found).most_common(1)[0][0]
    text = max(found, key=lambda p: ratio(p, background))
    print("%02x%02x%02x %02x%02x%02x %.2f" % (*background, *text, ratio(text, background)))


if __name__ == "__main__":
    main()
