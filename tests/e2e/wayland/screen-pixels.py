#!/usr/bin/env python3
"""Finds things in a screenshot, given as raw 8-bit RGB on standard input (convert FILE rgb:-),
for the nested compositors' end-to-end tests, which have no window geometry to ask for.

  screen-pixels.py WIDTH corner          the main form's client area, "x y": 27 pixels above the
                                         top-left corner of its grid's sunken edge (grey, dark
                                         grey, then white, diagonally)
  screen-pixels.py WIDTH box RRGGBB MIN  "left top right bottom" of the pixels of that colour,
                                         when there are at least MIN of them
  screen-pixels.py WIDTH edges RRGGBB LEN  "left top right bottom" of the rows and columns that
                                         hold more than LEN pixels of that colour (a frame)

Exits with 1 when nothing is found."""

import sys


def pixels_of(data, colour):
    """The indexes of the pixels of one colour."""
    found, i = [], data.find(colour)
    while i >= 0:
        if i % 3 == 0:
            found.append(i // 3)
        i = data.find(colour, i + 1)
    return found


def corner(data, width):
    edge = bytes.fromhex("696969")
    for p in pixels_of(data, bytes.fromhex("a0a0a0696969ffffff")):
        x, y = p % width, p // width
        above = 3 * ((y - 1) * width + x + 1)
        if y > 0 and data[above:above + 3] == edge:
            return f"{x} {y - 27}"
    return None


def box(data, width, colour, least):
    found = pixels_of(data, colour)
    if len(found) < least:
        return None
    xs = [p % width for p in found]
    ys = [p // width for p in found]
    return f"{min(xs)} {min(ys)} {max(xs)} {max(ys)}"


def edges(data, width, colour, length):
    rows, cols = {}, {}
    for p in pixels_of(data, colour):
        rows[p // width] = rows.get(p // width, 0) + 1
        cols[p % width] = cols.get(p % width, 0) + 1
    long_rows = [y for y, n in rows.items() if n > length]
    long_cols = [x for x, n in cols.items() if n > length]
    if not long_rows or not long_cols:
        return None
    return f"{min(long_cols)} {min(long_rows)} {max(long_cols)} {max(long_rows)}"


def main():
    width, what = int(sys.argv[1]), sys.argv[2]
    data = sys.stdin.buffer.read()
    if what == "corner":
        answer = corner(data, width)
    elif what == "box":
        answer = box(data, width, bytes.fromhex(sys.argv[3]), int(sys.argv[4]))
    elif what == "edges":
        answer = edges(data, width, bytes.fromhex(sys.argv[3]), int(sys.argv[4]))
    else:
        sys.exit(f"screen-pixels.py: unknown request {what}")
    if answer is None:
        sys.exit(1)
    print(answer)


if __name__ == "__main__":
    main()
