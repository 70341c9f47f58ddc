#pragma once
// The Qt fonts made for the layer's fonts, each with the extents of the texts measured in it: a
// repaint measures the same day numbers, captions and cells again and again. Shared by the
// backend's measuring and its painters.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/TBackendFont.h"

#include <QFont>

#include <unordered_map>
#include <vector>

class TQtFontCache {
public:
    const QFont& FontOf(const TBackendFont& Font);
    // The advance and height of Text drawn in Font.
    TSize TextExtent(const TBackendFont& Font, const String& Text);
    void Clear() { FFonts.clear(); }

private:
    struct TEntry {
        TBackendFont Key;
        QFont Font;
        std::unordered_map<String, TSize> Extents;
    };
    TEntry& EntryOf(const TBackendFont& Font);

    std::vector<TEntry> FFonts;
};
