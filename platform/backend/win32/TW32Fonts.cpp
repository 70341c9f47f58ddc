#include "platform/backend/win32/TW32Fonts.h"
#include "platform/os/WideText.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Faces with Japanese glyphs, best first: Windows' own, then those a Linux desktop lends Wine.
constexpr std::initializer_list<const wchar_t*> japaneseUiFaces = {
    L"Yu Gothic UI", L"Meiryo UI",  L"Meiryo",    L"MS UI Gothic",
    L"MS PGothic",   L"IPAPGothic", L"IPAGothic", L"Noto Sans CJK JP"};
constexpr std::initializer_list<const wchar_t*> japaneseFixedFaces = {
    L"MS Gothic", L"IPAGothic", L"Noto Sans Mono CJK JP", L"MS UI Gothic"};

// The layer's Japanese face names, in the full-width spelling the forms use.
bool namesFixedJapaneseFace(const String& name) {
    return name == "ＭＳ ゴシック" || name == "MS Gothic" || name == "ＭＳ 明朝" ||
           name == "MS Mincho";
}

int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM Found) {
    *reinterpret_cast<bool*>(Found) = true;
    return 0;
}

} // namespace

TW32Fonts::TW32Fonts() : FMeasure(CreateCompatibleDC(nullptr)) {}

TW32Fonts::~TW32Fonts() {
    for (const auto& [key, font] : FFonts)
        DeleteObject(font);
    DeleteDC(FMeasure);
}

bool TW32Fonts::Installed(const std::wstring& Face) {
    if (const auto known = FInstalled.find(Face); known != FInstalled.end())
        return known->second;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    Face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(FMeasure, &wanted, noteFace, reinterpret_cast<LPARAM>(&found), 0);
    return FInstalled[Face] = found;
}

// NOTE: a Latin face (Tahoma, the forms' default) is kept where it is installed only if it is
// one of the Japanese ones too: the system's font linking, which would lend it the Japanese
// glyphs, is not set up under Wine, and the program's texts are Japanese.
std::wstring TW32Fonts::FaceFor(const String& Name) {
    if (const auto known = FFaces.find(Name); known != FFaces.end())
        return known->second;
    const auto& faces = namesFixedJapaneseFace(Name) ? japaneseFixedFaces : japaneseUiFaces;
    std::wstring face = WideText(Name);
    const bool japanese = std::find_if(faces.begin(), faces.end(),
                                       [&](const wchar_t* f) { return face == f; }) != faces.end();
    if (!japanese || !Installed(face)) {
        const auto installed = std::find_if(faces.begin(), faces.end(),
                                            [this](const wchar_t* f) { return Installed(f); });
        face = installed != faces.end() ? *installed : L"MS Shell Dlg 2";
    }
    return FFaces[Name] = face;
}

HFONT TW32Fonts::FontOf(const TW32Font& Font) {
    const TKey key{Font.Name, Font.Height, Font.Bold, Font.Italic, Font.Underline, Font.StrikeOut};
    if (const auto known = FFonts.find(key); known != FFonts.end())
        return known->second;
    LOGFONTW font{};
    font.lfHeight = Font.Height;
    font.lfWeight = Font.Bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = Font.Italic;
    font.lfUnderline = Font.Underline;
    font.lfStrikeOut = Font.StrikeOut;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    FaceFor(Font.Name).copy(font.lfFaceName, LF_FACESIZE - 1);
    return FFonts[key] = CreateFontIndirectW(&font);
}

void TW32Fonts::TextExtent(const TW32Font& Font, const String& Text, int& Width, int& Height) {
    const std::wstring text = WideText(Text);
    const HGDIOBJ old = SelectObject(FMeasure, FontOf(Font));
    SIZE size{};
    GetTextExtentPoint32W(FMeasure, text.c_str(), static_cast<int>(text.size()), &size);
    if (text.empty()) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(FMeasure, &metrics);
        size.cy = metrics.tmHeight;
    }
    SelectObject(FMeasure, old);
    Width = size.cx;
    Height = size.cy;
}

std::vector<int> TW32Fonts::CaretPositions(const TW32Font& Font, std::u32string_view Chars) {
    std::wstring text;
    std::vector<std::size_t> lastUnit; // the UTF-16 unit each code point ends with
    for (const char32_t c : Chars) {
        const std::u16string units = Utf8ToUtf16(CodePointToUtf8(c));
        text.append(units.begin(), units.end());
        lastUnit.push_back(text.size() - 1);
    }
    std::vector<int> extents(text.size());
    const HGDIOBJ old = SelectObject(FMeasure, FontOf(Font));
    SIZE size{};
    int fitted = 0;
    GetTextExtentExPointW(FMeasure, text.c_str(), static_cast<int>(text.size()), 0, &fitted,
                          extents.data(), &size);
    SelectObject(FMeasure, old);
    std::vector<int> positions{0};
    for (const std::size_t unit : lastUnit)
        positions.push_back(extents[unit] * 64);
    return positions;
}
