#pragma once
// Where the main window was and how large, kept between runs in the user's state folder
// (UserStateFolder: $XDG_STATE_HOME/wz-date-entry/window, ~/.local/state when it is unset): one
// line "left top width height": the client area's place on the desktop and its size. The client
// area, not the frame: the window system draws the frame, and it may differ from one run (or
// window manager) to the next.

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"

#include <optional>
#include <vector>

struct TWindowPlace {
    TPoint TopLeft;
    TSize Client;
    bool operator==(const TWindowPlace&) const = default;
};

// The kept file's path; raises EFileError when there is no state folder.
String WindowPlacePath();
// The place kept at Path; nothing when there is no file, or it holds no sensible place.
std::optional<TWindowPlace> ReadWindowPlace(const String& Path);
// Keeps Place at Path, making its folder; raises EFileError.
void WriteWindowPlace(const String& Path, const TWindowPlace& Place);

// Where a window of the Outer rectangle comes back on screens of these work areas: where it
// was when it lies whole in one of them; moved into the one nearest to it (the most of it
// inside, else the closest) when it fits there; nothing when it fits in none.
std::optional<TPoint> PlaceOnScreens(const TRect& Outer, const std::vector<TRect>& WorkAreas);
