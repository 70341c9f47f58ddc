#pragma once
// The layer's fonts as GDI fonts: Windows' Japanese faces where they are installed, else the
// first installed face of a list with Japanese glyphs (IPA's under Wine, from fontconfig), and
// the text measured in them. System's side of the Win32 backend (includes <windows.h>).

#include "platform/backend/win32/Win32System.h"

#include <windows.h>

#include <map>
#include <tuple>

class TW32Fonts {
public:
    TW32Fonts();
    ~TW32Fonts();
    TW32Fonts(const TW32Fonts&) = delete;
    TW32Fonts& operator=(const TW32Fonts&) = delete;

    // The GDI font for Font, made once; owned here.
    HFONT FontOf(const TW32Font& Font);
    // The installed face the layer's face name is drawn in.
    std::wstring FaceFor(const String& Name);

    void TextExtent(const TW32Font& Font, const String& Text, int& Width, int& Height);
    std::vector<int> CaretPositions(const TW32Font& Font, std::u32string_view Chars);

private:
    bool Installed(const std::wstring& Face);

    HDC FMeasure; // a memory DC the texts are measured in
    using TKey = std::tuple<String, int, bool, bool, bool, bool>;
    std::map<TKey, HFONT> FFonts;
    std::map<String, std::wstring> FFaces;
    std::map<std::wstring, bool> FInstalled;
};
