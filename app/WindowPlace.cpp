/*
 * Turns a window's place into one line of text and back, and finds where a window fits on the
 * present screens. Reading answers nothing for a missing, unreadable or malformed file, so a bad
 * one never stops the caller, while writing lets its errors through. PlaceOnScreens touches no
 * file: it compares the outer rectangle with each work area by overlap, then by distance.
 */
#include "app/WindowPlace.h"

#include "app/FileAccess.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace {

// No window of the program's is smaller, nor larger than any screen made.
constexpr int smallest = 40;
constexpr int largest = 32768;
// A place file is one short line; anything longer is not one.
constexpr std::size_t largestFile = 256;

// Positions may be negative, as on a screen left of or above the main one; sizes may not.
bool sensible(const TWindowPlace& Place) {
    const auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    return inRange(Place.Client.cx, smallest, largest) &&
           inRange(Place.Client.cy, smallest, largest) &&
           inRange(Place.TopLeft.X, -largest, largest) &&
           inRange(Place.TopLeft.Y, -largest, largest);
}

// How far R lies from Area: 0 when they meet, else the gap along both axes.
long long distance(const TRect& R, const TRect& Area) {
    const long long dx = std::max({0, Area.Left - R.Right, R.Left - Area.Right});
    const long long dy = std::max({0, Area.Top - R.Bottom, R.Top - Area.Bottom});
    // The square orders gaps as the distance itself would: 30 across and 40 down give 2500.
    return dx * dx + dy * dy;
}

// Both sides are tested, since two negative ones would multiply to a positive area.
long long overlap(const TRect& R, const TRect& Area) {
    const long long w = std::min(R.Right, Area.Right) - std::max(R.Left, Area.Left);
    const long long h = std::min(R.Bottom, Area.Bottom) - std::max(R.Top, Area.Top);
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

String WindowPlacePath() {
    return JoinPath(JoinPath(UserStateFolder(), "wz-date-entry"), "window");
}

std::optional<TWindowPlace> ReadWindowPlace(const String& Path) {
    String text;
    bool othersFile = false;
    try {
        if (!ReadWholeFile(Path, text, largestFile, othersFile) || othersFile)
            return std::nullopt;
    } catch (const EFileError&) {
        return std::nullopt;
    }
    std::istringstream in(text);
    TWindowPlace place;
    String rest;
    // Four numbers and nothing after them: "10 20 800 600 x" is refused.
    if (!(in >> place.TopLeft.X >> place.TopLeft.Y >> place.Client.cx >> place.Client.cy) ||
        (in >> rest) || !sensible(place))
        return std::nullopt;
    return place;
}

void WriteWindowPlace(const String& Path, const TWindowPlace& Place) {
    MakeFolders(ParentFolder(Path));
    WriteFileAtomically(
        Path, std::to_string(Place.TopLeft.X) + " " + std::to_string(Place.TopLeft.Y) + " " +
                  std::to_string(Place.Client.cx) + " " + std::to_string(Place.Client.cy) + "\n");
}

std::optional<TPoint> PlaceOnScreens(const TRect& Outer, const std::vector<TRect>& WorkAreas) {
    const TRect* nearest = nullptr;
    for (const TRect& area : WorkAreas) {
        // Skipping areas that are too small also keeps the upper bounds of the clamps below from
        // falling under the lower ones.
        if (Outer.Width() > area.Width() || Outer.Height() > area.Height())
            continue;
        if (Outer.Left >= area.Left && Outer.Top >= area.Top && Outer.Right <= area.Right &&
            Outer.Bottom <= area.Bottom)
            return Outer.TopLeft();
        // On a full tie the earlier area stays.
        if (!nearest || overlap(Outer, area) > overlap(Outer, *nearest) ||
            (overlap(Outer, area) == overlap(Outer, *nearest) &&
             distance(Outer, area) < distance(Outer, *nearest)))
            nearest = &area;
    }
    if (!nearest)
        return std::nullopt;
    // A window 400 wide at 1800 on an area from 0 to 1920 moves to 1520.
    return TPoint{std::clamp(Outer.Left, nearest->Left, nearest->Right - Outer.Width()),
                  std::clamp(Outer.Top, nearest->Top, nearest->Bottom - Outer.Height())};
}
