/*
 * Keeps a font's five stored fields and announces a real change through Changed, which raises
 * OnChange. The setters and Assign compare first, so taking over a value the font already has
 * raises nothing. The point size is not stored: Size and SetSize convert from and to the pixel
 * height. BackendFont copies what the drawing backend needs into a plain value.
 */
#include "platform/ui/graphics/TFont.h"

#include <algorithm>
#include <cmath>
#include <limits>

WZ_REGISTER(TFont) {
    Published.Property("Charset", &TFont::Charset, &TFont::SetCharset).Type(CharsetTypeInfo());
    Published.Property("Color", &TFont::Color, &TFont::SetColor).Type(ColorTypeInfo());
    Published.Property("Height", &TFont::Height, &TFont::SetHeight);
    Published.Property("Name", &TFont::Name, &TFont::SetName);
    // Not written to a stream, since it is worked out from Height, which is.
    Published.Property("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    Published.Property("Style", &TFont::Style, &TFont::SetStyle);
}

const TTypeInfo* CharsetTypeInfo() {
    static const TTypeInfo* info =
        MakeIntegerTypeInfo("TFontCharset", {{ANSI_CHARSET, "ANSI_CHARSET"},
                                             {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
                                             {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
                                             {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
                                             {OEM_CHARSET, "OEM_CHARSET"}});
    return info;
}

TFont::TFont() = default;

void TFont::Assign(const TPersistent* Source) {
    if (auto* font = dynamic_cast<const TFont*>(Source)) {
        // The comparison decides whether anything is copied or raised, so a field added to the
        // font belongs in operator== as well as in the copies below.
        if (*font == *this)
            return;
        FName = font->FName;
        FHeight = font->FHeight;
        FCharset = font->FCharset;
        FColor = font->FColor;
        FStyle = font->FStyle;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

bool TFont::operator==(const TFont& Other) const {
    return FName == Other.FName && FHeight == Other.FHeight && FCharset == Other.FCharset &&
           FColor == Other.FColor && FStyle == Other.FStyle;
}

void TFont::SetName(const String& Value) {
    // An empty name is ignored, so the font keeps the face it had.
    if (Value.empty() || Value == FName)
        return;
    FName = Value;
    Changed();
}

void TFont::SetHeight(int Value) {
    if (Value == FHeight)
        return;
    FHeight = Value;
    Changed();
}

namespace {

// Rounded as MulDiv rounds (halves away from zero), held inside the range of int, whose
// negation must fit too: a size or height from a stream may be anything.
int roundedToInt(double value) {
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::round(value), -limit, limit));
}

} // namespace

// Points from pixels and back at 96 pixels per inch.
int TFont::Size() const {
    // The minus turns a negative character height into a positive size: -11 gives -8.25, rounded
    // to -8, so 8 points.
    return -roundedToInt(FHeight * 72.0 / PixelsPerInch());
}

void TFont::SetSize(int Value) {
    // 8 points give 10.67 pixels, rounded to 11 and passed on as -11; SetHeight drops an unchanged
    // value.
    SetHeight(-roundedToInt(Value * static_cast<double>(PixelsPerInch()) / 72.0));
}

void TFont::SetCharset(TFontCharset Value) {
    if (Value == FCharset)
        return;
    FCharset = Value;
    Changed();
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

// Colour and character set are not passed on.
TBackendFont TFont::BackendFont() const {
    TBackendFont f;
    f.Name = FName;
    f.Height = FHeight;
    f.Bold = FStyle.Contains(fsBold);
    f.Italic = FStyle.Contains(fsItalic);
    f.Underline = FStyle.Contains(fsUnderline);
    f.StrikeOut = FStyle.Contains(fsStrikeOut);
    return f;
}
