#pragma once
// A font: face name, height in pixels (negative: character height), character set, colour and
// style. Size is the height in points at 96 pixels per inch.

#include "platform/ui/base/TBackendFont.h"
#include "platform/ui/graphics/TColor.h"
#include "platform/ui/graphics/TGraphicsObject.h"

WZ_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;

using TFontCharset = int;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset OEM_CHARSET = 255;
const TTypeInfo* CharsetTypeInfo();

class TFont : public TGraphicsObject {
    WZ_CLASS(TFont, TGraphicsObject)

public:
    TFont();

    void Assign(const TPersistent* Source) override;

    const String& Name() const { return FName; }
    void SetName(const String& Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int Size() const;
    void SetSize(int Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    int PixelsPerInch() const { return 96; }

    // What the backend is asked for.
    TBackendFont BackendFont() const;
    bool operator==(const TFont& Other) const;

private:
    String FName = "Tahoma";
    int FHeight = -11;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
};
