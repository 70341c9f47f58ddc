#include "platform/backend/qt/QtFontUniverse.h"

#if WZ_HAVE_FONTCONFIG

#include "platform/backend/qt/FontFileGlobs.h"
#include "platform/backend/qt/FontSelectionStore.h"
#include "platform/backend/qt/QtFontMap.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Besides the families the font map names, every font with glyphs for these: Japanese, which
// the program writes (and which must show where none of the named families is installed), and
// emoji, which an input method may offer while composing.
constexpr std::array coveredLanguages{"ja", "und-zsye"};

// NOTE: narrowing costs fontconfig a second pass over its fonts, about what Qt spends on a
// hundred fonts (measured: no gain with 110 left out of 130): with fewer to leave out, the
// whole list is the cheaper one.
constexpr int worthLeavingOut = 200;

using TFamilies = std::unordered_set<std::string>;
// A font as fontconfig tells them apart: its file and its index in the file.
using TFontId = std::pair<std::string, int>;
using TFontIds = std::multiset<TFontId>;

// A family name as fontconfig compares them, case and blanks aside.
std::string folded(const char* Family) {
    std::string result;
    for (const char* c = Family; *c != '\0'; ++c) {
        if (*c == ' ')
            continue;
        result += *c >= 'A' && *c <= 'Z' ? static_cast<char>(*c - 'A' + 'a') : *c;
    }
    return result;
}

const char* text(const FcChar8* Value) {
    return reinterpret_cast<const char*>(Value);
}

// The families the program may draw with, folded: those the font map names, and those the
// configuration's rules (the user's aliases among them) put in their place or beside them: Qt
// looks a name up as the first family fontconfig puts in its place.
// NOTE: the names go through the rules together, as one substitution costs about as much as one
// for each name. What comes out before a mark put after the names holds what each name alone
// would come out as (the generic families the rules add go after the mark), but for rules that
// look at the first family only.
TFamilies drawnFamilies(FcConfig* Config) {
    static constexpr const char* endOfNames = "wz-end-of-names";
    FcPattern* pattern = FcPatternCreate();
    for (const QString& family : QtMappedFamilies())
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(endOfNames));
    FcConfigSubstitute(Config, pattern, FcMatchPattern);
    TFamilies families;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (std::string_view(text(family)) == endOfNames)
            break;
        families.insert(folded(text(family)));
    }
    FcPatternDestroy(pattern);
    return families;
}

bool covers(FcPattern* Font, const char* Language) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(Font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(Language)) == FcLangEqual;
}

bool drawnWith(FcPattern* Font, const TFamilies& Families) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(Font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (Families.count(folded(text(family))) != 0)
            return true;
    }
    return std::any_of(coveredLanguages.begin(), coveredLanguages.end(),
                       [Font](const char* language) { return covers(Font, language); });
}

std::string fileOf(FcPattern* Font) {
    FcChar8* file = nullptr;
    return FcPatternGetString(Font, FC_FILE, 0, &file) == FcResultMatch ? text(file) : "";
}

int indexOf(FcPattern* Font) {
    int index = 0;
    FcPatternGetInteger(Font, FC_INDEX, 0, &index);
    return index;
}

// A pattern for Family as Qt asks fontconfig for its fallbacks, through the rules.
FcPattern* substituted(FcConfig* Config, const char* Family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family));
    FcConfigSubstitute(Config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

TFontId idOf(FcPattern* Font) {
    return {fileOf(Font), indexOf(Font)};
}

// How far a face is from the upright, regular, normal-width one, which fontconfig sorts first
// within its family for a plain request.
std::tuple<int, int, int> distanceFromRegular(FcPattern* Font) {
    int slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL, weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(Font, FC_SLANT, 0, &slant);
    FcPatternGetInteger(Font, FC_WIDTH, 0, &width);
    FcPatternGetInteger(Font, FC_WEIGHT, 0, &weight);
    return {slant != FC_SLANT_ROMAN, std::abs(width - FC_WIDTH_NORMAL),
            std::abs(weight - FC_WEIGHT_REGULAR)};
}

// The regular face of each family of Fonts (the family its first name), for sorting families:
// fontconfig orders the faces of a family together, and their glyphs are alike.
FcFontSet* familyFaces(const FcFontSet& Fonts) {
    std::unordered_map<std::string, FcPattern*> regular;
    std::vector<std::string> order;
    for (int i = 0; i < Fonts.nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(Fonts.fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        auto [it, added] = regular.try_emplace(folded(text(family)), Fonts.fonts[i]);
        if (added)
            order.push_back(it->first);
        else if (distanceFromRegular(Fonts.fonts[i]) < distanceFromRegular(it->second))
            it->second = Fonts.fonts[i];
    }
    FcFontSet* faces = FcFontSetCreate();
    for (const std::string& family : order) {
        FcPatternReference(regular[family]);
        FcFontSetAdd(faces, regular[family]);
    }
    return faces;
}

// Where Qt falls back to for what the mapped families cannot draw (a pasted word of another
// script): it asks fontconfig to sort the fonts for the family it drew with, and takes the first
// family with the glyph. For the first family of each of the map's candidate lists (or the
// family a rule puts in its place, which the map asks for then), a font of each family
// fontconfig keeps when it sorts them so, leaving out each that adds no glyph to those before
// it: at least one font for every script, of fontconfig's own choice.
std::set<TFontId> fallbackFonts(FcConfig* Config, const FcFontSet& Fonts) {
    std::set<TFontId> fonts;
    FcFontSet* faces = familyFaces(Fonts);
    std::set<QString> firsts;
    for (const QStringList& candidates : QtMappedCandidateLists()) {
        // Lists that start alike fall back alike.
        if (!firsts.insert(candidates.front()).second)
            continue;
        const QByteArray name = candidates.front().toUtf8();
        FcPattern* pattern = substituted(Config, name.constData());
        FcChar8* chosen = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, 0, &chosen) == FcResultMatch &&
            name != text(chosen)) {
            FcPattern* replaced = substituted(Config, text(chosen));
            FcPatternDestroy(pattern);
            pattern = replaced;
        }
        FcResult result = FcResultNoMatch;
        if (FcFontSet* sorted =
                FcFontSetSort(Config, &faces, 1, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < sorted->nfont; ++i)
                fonts.insert(idOf(sorted->fonts[i]));
            FcFontSetDestroy(sorted);
        }
        FcPatternDestroy(pattern);
    }
    FcFontSetDestroy(faces);
    return fonts;
}

// Each file of Fonts once, in order, taken when the program may draw with one of its fonts: one
// of Families, or one of the fallbacks.
std::vector<TFontFile> fontFiles(const FcFontSet& Fonts, const TFamilies& Families,
                                 const std::set<TFontId>& Fallbacks) {
    std::map<std::string, bool> taken;
    for (int i = 0; i < Fonts.nfont; ++i) {
        const std::string file = fileOf(Fonts.fonts[i]);
        if (file.empty())
            continue;
        bool& take = taken[file];
        take = take || drawnWith(Fonts.fonts[i], Families) ||
               Fallbacks.count(idOf(Fonts.fonts[i])) != 0;
    }
    std::vector<TFontFile> files;
    for (const auto& [path, take] : taken)
        files.push_back({path, take});
    return files;
}

// The fonts of Fonts in the taken files, or all of them.
TFontIds fontIds(const FcFontSet& Fonts, const std::set<std::string>* Taken = nullptr) {
    TFontIds ids;
    for (int i = 0; i < Fonts.nfont; ++i) {
        std::string file = fileOf(Fonts.fonts[i]);
        if (Taken == nullptr || Taken->count(file) != 0)
            ids.emplace(std::move(file), indexOf(Fonts.fonts[i]));
    }
    return ids;
}

bool writesLatin(const FcFontSet& Fonts, const std::set<std::string>& Taken) {
    for (int i = 0; i < Fonts.nfont; ++i) {
        if (Taken.count(fileOf(Fonts.fonts[i])) != 0 && covers(Fonts.fonts[i], "en"))
            return true;
    }
    return false;
}

std::string xmlText(const std::string& Text) {
    std::string result;
    for (const char c : Text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

// The configuration's addition: every file of Files rejected but the taken ones. Fontconfig
// tries the globs on the path of every font it lists, the accepting ones before the rejecting
// ones, until one matches, and that is most of the cost of building the list again: files it
// rejects stop at their glob, where with the taken files accepted (and all others rejected by
// kind) every other file would try them all.
std::string selection(const std::vector<TFontFile>& Files) {
    std::vector<TFontFile> others = Files;
    for (TFontFile& file : others)
        file.Taken = !file.Taken;
    std::string globs;
    for (const std::string& glob : GlobsTaking(others))
        globs += "<glob>" + xmlText(glob) + "</glob>";
    return "<fontconfig><selectfont><rejectfont>" + globs +
           "</rejectfont></selectfont></fontconfig>";
}

// What became of a configuration's font list.
enum class TNarrowing {
    Whole,    // left as it was: not worth narrowing, or not to be
    Narrowed, // to the fonts of the files the program may draw with
    Spoiled,  // the narrowed list came out other than those fonts of the whole one
};

// FNV-1a over 64 bits: the fingerprint of what a choice of files followed from.
class TFingerprint {
public:
    void Add(std::string_view Bytes) {
        for (const char c : Bytes) {
            FValue ^= static_cast<unsigned char>(c);
            FValue *= 0x100000001b3u;
        }
        // Each part ends, so that "ab" + "c" and "a" + "bc" differ.
        FValue ^= 0xffu;
        FValue *= 0x100000001b3u;
    }
    void Add(std::uint64_t Number) { Add(std::to_string(Number)); }
    std::uint64_t Value() const { return FValue; }

private:
    std::uint64_t FValue = 0xcbf29ce484222325u;
};

void addFiles(TFingerprint& Print, FcStrList* Files) {
    for (FcChar8* file = FcStrListNext(Files); file != nullptr; file = FcStrListNext(Files)) {
        Print.Add(text(file));
        std::error_code error;
        const std::filesystem::path path(text(file));
        Print.Add(static_cast<std::uint64_t>(
            std::filesystem::last_write_time(path, error).time_since_epoch().count()));
        Print.Add(static_cast<std::uint64_t>(std::filesystem::file_size(path, error)));
    }
    FcStrListDone(Files);
}

// Everything the choice of files follows from: the code that chooses, each font as fontconfig
// describes it, the configuration files its rules come from (by time and size), the languages
// it sorts for, and the families of the font map.
std::uint64_t fingerprintOf(FcConfig* Config, const FcFontSet& Fonts) {
    TFingerprint print;
    // This code's build: a program that chooses otherwise chooses afresh.
    print.Add(__DATE__ " " __TIME__);
    print.Add(static_cast<std::uint64_t>(worthLeavingOut));
    for (const char* language : coveredLanguages)
        print.Add(language);
    for (const QString& family : QtMappedFamilies())
        print.Add(family.toStdString());
    for (const QStringList& candidates : QtMappedCandidateLists())
        print.Add(candidates.join(QLatin1Char(',')).toStdString());
    for (int i = 0; i < Fonts.nfont; ++i) {
        print.Add(fileOf(Fonts.fonts[i]));
        print.Add(static_cast<std::uint64_t>(indexOf(Fonts.fonts[i])));
        print.Add(static_cast<std::uint64_t>(FcPatternHash(Fonts.fonts[i])));
    }
    print.Add("rules");
    addFiles(print, FcConfigGetConfigFiles(Config));
    print.Add("languages");
    if (FcStrSet* languages = FcGetDefaultLangs()) {
        if (FcStrList* list = FcStrListCreate(languages)) {
            for (FcChar8* language = FcStrListNext(list); language != nullptr;
                 language = FcStrListNext(list))
                print.Add(text(language));
            FcStrListDone(list);
        }
        FcStrSetDestroy(languages);
    }
    return print.Value();
}

// The files of Fonts the program may draw with, chosen afresh; none when too few fonts would
// be left out, or the taken ones would lack Latin glyphs.
std::set<std::string> chosenFiles(FcConfig* Config, const FcFontSet& Fonts) {
    std::set<std::string> taken;
    for (const TFontFile& file :
         fontFiles(Fonts, drawnFamilies(Config), fallbackFonts(Config, Fonts))) {
        if (file.Taken)
            taken.insert(file.Path);
    }
    if (Fonts.nfont - static_cast<int>(fontIds(Fonts, &taken).size()) < worthLeavingOut ||
        !writesLatin(Fonts, taken))
        return {};
    return taken;
}

// The chosen files; read back where they were chosen before from all that they follow from as
// it is now, since the choice sorts the fonts several times over.
std::set<std::string> takenFiles(FcConfig* Config, const FcFontSet& Fonts) {
    const std::uint64_t fingerprint = fingerprintOf(Config, Fonts);
    if (std::optional<std::set<std::string>> kept = ReadFontSelection(fingerprint))
        return *kept;
    std::set<std::string> taken = chosenFiles(Config, Fonts);
    WriteFontSelection(fingerprint, taken);
    return taken;
}

// Each file of Fonts once, in order, taken when it is one of Taken.
std::vector<TFontFile> filesOf(const FcFontSet& Fonts, const std::set<std::string>& Taken) {
    std::set<std::string> paths;
    for (int i = 0; i < Fonts.nfont; ++i) {
        if (std::string file = fileOf(Fonts.fonts[i]); !file.empty())
            paths.insert(std::move(file));
    }
    std::vector<TFontFile> files;
    for (const std::string& path : paths)
        files.push_back({path, Taken.count(path) != 0});
    return files;
}

TNarrowing narrow(FcConfig* Config) {
    const FcFontSet* whole = FcConfigGetFonts(Config, FcSetSystem);
    if (whole == nullptr || whole->nfont < worthLeavingOut)
        return TNarrowing::Whole;
    const std::set<std::string> taken = takenFiles(Config, *whole);
    if (taken.empty())
        return TNarrowing::Whole;
    const TFontIds wanted = fontIds(*whole, &taken);
    const std::string addition = selection(filesOf(*whole, taken));
    if (!FcConfigParseAndLoadFromMemory(Config, reinterpret_cast<const FcChar8*>(addition.c_str()),
                                        FcFalse) ||
        !FcConfigBuildFonts(Config))
        return TNarrowing::Spoiled;
    const FcFontSet* narrowed = FcConfigGetFonts(Config, FcSetSystem);
    return narrowed != nullptr && fontIds(*narrowed) == wanted ? TNarrowing::Narrowed
                                                               : TNarrowing::Spoiled;
}

} // namespace

void InstallQtFontUniverse() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr)
        return;
    switch (narrow(config)) {
    case TNarrowing::Narrowed:
        // NOTE: Qt reads the list once. A rescan, after fonts were installed, would put a whole
        // new configuration in place of this one behind Qt's back.
        FcConfigSetRescanInterval(config, 0);
        [[fallthrough]];
    case TNarrowing::Whole:
        // Whole, it is the configuration Qt would load: loaded once.
        FcConfigSetCurrent(config);
        break;
    case TNarrowing::Spoiled:
        break; // Qt loads fontconfig's own, as it always does
    }
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
}

#else

void InstallQtFontUniverse() {}

#endif
