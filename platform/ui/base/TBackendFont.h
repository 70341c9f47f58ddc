#pragma once
// A font as the layer asks a backend for it: what graphics/TFont hands down and the backend's
// painting and text measuring take.

#include "platform/rtl/String.h"

// The backend maps Windows face names to installed fonts.
struct TBackendFont {
    String Name;
    int Height = -11; // pixels; negative: character height without internal leading
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    friend bool operator==(const TBackendFont&, const TBackendFont&) = default;
};
