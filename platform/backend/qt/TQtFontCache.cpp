/*
 * Finds a font by a linear search over the keys and remembers, per font, the size of each text
 * measured. Both caches stay bounded by being emptied whole when full.
 */
#include "platform/backend/qt/TQtFontCache.h"

#include "platform/backend/qt/QtFontMap.h"

#include <QFontMetrics>

namespace {

constexpr std::size_t fontCacheSize = 64;
constexpr std::size_t textExtentCacheSize = 4096; // per font

} // namespace

TQtFontCache::TEntry& TQtFontCache::EntryOf(const TBackendFont& Font) {
    for (TEntry& entry : FFonts) {
        if (entry.Key == Font)
            return entry;
    }
    // Emptying or growing the vector invalidates its entries: a reference from FontOf holds at
    // most until the next call with a font not yet cached.
    if (FFonts.size() >= fontCacheSize)
        FFonts.clear();
    FFonts.push_back(
        {Font,
         QtFontFor(Font.Name, Font.Height, Font.Bold, Font.Italic, Font.Underline, Font.StrikeOut),
         {}});
    return FFonts.back();
}

const QFont& TQtFontCache::FontOf(const TBackendFont& Font) {
    return EntryOf(Font).Font;
}

TSize TQtFontCache::TextExtent(const TBackendFont& Font, const String& Text) {
    TEntry& entry = EntryOf(Font);
    const auto known = entry.Extents.find(Text);
    if (known != entry.Extents.end())
        return known->second;
    if (entry.Extents.size() >= textExtentCacheSize)
        entry.Extents.clear();
    const QFontMetrics metrics(entry.Font);
    // The height is the font's, not the text's: an empty text measures 0 wide but a full line
    // high.
    const TSize extent{metrics.horizontalAdvance(QString::fromStdString(Text)), metrics.height()};
    entry.Extents.emplace(Text, extent);
    return extent;
}
