#pragma once
// Points, sizes and rectangles in pixels, and the rectangle arithmetic every control uses.

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// Left and Top are inside, Right and Bottom just outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int X, int Y) {
    return {X, Y};
}
inline TRect Rect(int ALeft, int ATop, int ARight, int ABottom) {
    return {ALeft, ATop, ARight, ABottom};
}
inline TRect Bounds(int ALeft, int ATop, int AWidth, int AHeight) {
    return {ALeft, ATop, ALeft + AWidth, ATop + AHeight};
}

// The left and top edges count as inside, the right and bottom edges as outside.
inline bool PtInRect(const TRect& R, const TPoint& P) {
    return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}
inline bool IsRectEmpty(const TRect& R) {
    return R.Right <= R.Left || R.Bottom <= R.Top;
}
inline bool SetRect(TRect& R, int ALeft, int ATop, int ARight, int ABottom) {
    R = {ALeft, ATop, ARight, ABottom};
    return true;
}
inline bool SetRectEmpty(TRect& R) {
    R = {};
    return true;
}
inline bool OffsetRect(TRect& R, int DX, int DY) {
    R.Left += DX;
    R.Right += DX;
    R.Top += DY;
    R.Bottom += DY;
    return true;
}
// The overlap of two rectangles; false (and an empty Dest) when they do not overlap.
inline bool IntersectRect(TRect& Dest, const TRect& R1, const TRect& R2) {
    TRect r{R1.Left > R2.Left ? R1.Left : R2.Left, R1.Top > R2.Top ? R1.Top : R2.Top,
            R1.Right < R2.Right ? R1.Right : R2.Right,
            R1.Bottom < R2.Bottom ? R1.Bottom : R2.Bottom};
    if (IsRectEmpty(r)) {
        Dest = {};
        return false;
    }
    Dest = r;
    return true;
}
// The smallest rectangle holding both; an empty one adds nothing.
inline bool UnionRect(TRect& Dest, const TRect& R1, const TRect& R2) {
    if (IsRectEmpty(R1)) {
        Dest = R2;
    } else if (IsRectEmpty(R2)) {
        Dest = R1;
    } else {
        Dest = {R1.Left < R2.Left ? R1.Left : R2.Left, R1.Top < R2.Top ? R1.Top : R2.Top,
                R1.Right > R2.Right ? R1.Right : R2.Right,
                R1.Bottom > R2.Bottom ? R1.Bottom : R2.Bottom};
    }
    return !IsRectEmpty(Dest);
}
