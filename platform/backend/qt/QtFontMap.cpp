#include "platform/backend/qt/QtFontMap.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

#if WZ_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace {

struct FontAlias {
    const char* Name;
    std::initializer_list<const char*> Families;
};

// Windows names in their Japanese and their ASCII spelling; the installed candidates in order.
const std::array<FontAlias, 10> fontAliases{{
    {"ＭＳ ゴシック", {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP", "VL Gothic"}},
    {"MS Gothic", {"IPAGothic", "IPAゴシック", "Noto Sans Mono CJK JP", "VL Gothic"}},
    {"ＭＳ Ｐゴシック", {"IPAPGothic", "IPAPゴシック", "Noto Sans CJK JP", "VL PGothic"}},
    {"MS PGothic", {"IPAPGothic", "IPAPゴシック", "Noto Sans CJK JP", "VL PGothic"}},
    {"MS UI Gothic", {"IPAPGothic", "IPAPゴシック", "Noto Sans CJK JP", "VL PGothic"}},
    {"ＭＳ 明朝", {"IPAMincho", "IPA明朝", "Noto Serif CJK JP"}},
    {"ＭＳ Ｐ明朝", {"IPAPMincho", "IPAP明朝", "Noto Serif CJK JP"}},
    {"Tahoma", {"DejaVu Sans", "Liberation Sans", "Noto Sans"}},
    {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans", "Noto Sans"}},
    {"Courier New", {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono"}},
}};

// Families with Japanese glyphs, in the order we would like them, before whatever else the
// font database knows that can write Japanese.
constexpr std::array japaneseFallbacks{"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "VL PGothic",
                                       "TakaoPGothic"};

// The family a name without a known counterpart falls back to.
constexpr const char* lastResort = "DejaVu Sans";

// The family fontconfig puts first in Family's place: Family itself, or what a rule of the
// user's (or the system's) replaces it with by name. Qt follows no such rule for a family it
// has, so the map asks for the replacement itself.
QString chosenFamily(const QString& Family) {
#if WZ_HAVE_FONTCONFIG
    static QHash<QString, QString> chosen;
    const auto it = chosen.constFind(Family);
    if (it != chosen.constEnd())
        return *it;
    QString result = Family;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = Family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcChar8* first = nullptr;
    if (FcConfigSubstitute(nullptr, pattern, FcMatchPattern) &&
        FcPatternGetString(pattern, FC_FAMILY, 0, &first) == FcResultMatch)
        result = QString::fromUtf8(reinterpret_cast<const char*>(first));
    FcPatternDestroy(pattern);
    return *chosen.insert(Family, result);
#else
    return Family;
#endif
}

// Whether Qt has the family, asked once for each, as QFontDatabase::hasFamily tells: whether
// the family fontconfig puts first in its place is one of Qt's, case aside. Qt's own answer
// costs a substitution through the rules of its own (about as much as a paint) on top of the
// one chosenFamily makes for the same name; the program adds no fonts while it runs.
bool installed(const QString& Family) {
    static QHash<QString, bool> known;
    const auto it = known.constFind(Family);
    if (it != known.constEnd())
        return *it;
#if WZ_HAVE_FONTCONFIG
    const bool has = QFontDatabase::families().contains(chosenFamily(Family), Qt::CaseInsensitive);
#else
    const bool has = QFontDatabase::hasFamily(Family);
#endif
    return *known.insert(Family, has);
}

const QString& japaneseFallback() {
    static const QString family = [] {
        for (const char* candidate : japaneseFallbacks) {
            if (installed(QString::fromUtf8(candidate)))
                return QString::fromUtf8(candidate);
        }
        const QStringList any = QFontDatabase::families(QFontDatabase::Japanese);
        return any.isEmpty() ? QString() : any.front();
    }();
    return family;
}

} // namespace

QStringList QtFontFamiliesFor(const String& Name) {
    QStringList families;
    const auto add = [&families](const QString& family) {
        if (!family.isEmpty() && !families.contains(family) && installed(family))
            families.append(family);
    };
    for (const FontAlias& alias : fontAliases) {
        if (Name == alias.Name || SameText(Name, alias.Name)) {
            for (const char* family : alias.Families)
                add(chosenFamily(QString::fromUtf8(family)));
            break;
        }
    }
    add(QString::fromStdString(Name));
    if (families.isEmpty())
        add(chosenFamily(QString::fromUtf8(lastResort)));
    add(japaneseFallback());
    return families;
}

std::vector<QStringList> QtMappedCandidateLists() {
    std::vector<QStringList> lists;
    const auto add = [&lists](QStringList List) {
        if (std::find(lists.begin(), lists.end(), List) == lists.end())
            lists.push_back(std::move(List));
    };
    for (const FontAlias& alias : fontAliases) {
        QStringList list;
        for (const char* family : alias.Families)
            list.append(QString::fromUtf8(family));
        add(list);
    }
    QStringList japanese;
    for (const char* family : japaneseFallbacks)
        japanese.append(QString::fromUtf8(family));
    add(japanese);
    add({QString::fromUtf8(lastResort)});
    return lists;
}

QStringList QtMappedFamilies() {
    QStringList families;
    const auto add = [&families](const char* family) {
        const QString name = QString::fromUtf8(family);
        if (!families.contains(name))
            families.append(name);
    };
    for (const FontAlias& alias : fontAliases) {
        add(alias.Name);
        for (const char* family : alias.Families)
            add(family);
    }
    for (const char* family : japaneseFallbacks)
        add(family);
    add(lastResort);
    return families;
}

QFont QtFontFor(const String& Name, int Height, bool Bold, bool Italic, bool Underline,
                bool StrikeOut) {
    QFont font;
    font.setFamilies(QtFontFamiliesFor(Name));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    if (Height < 0) {
        font.setPixelSize(-Height);
    } else if (Height > 0) {
        // The cell height includes the leading above the characters: the largest character
        // height whose ascent plus descent still fit in Height.
        const auto cellOf = [&font](int pixels) {
            font.setPixelSize(pixels);
            const QFontMetrics metrics(font);
            return metrics.ascent() + metrics.descent();
        };
        int pixels = Height;
        const int cell = cellOf(pixels);
        if (cell > Height) {
            pixels = std::max(
                1, static_cast<int>(std::lround(static_cast<double>(Height) * Height / cell)));
            while (pixels > 1 && cellOf(pixels) > Height)
                --pixels;
            cellOf(pixels);
        }
    } else {
        font.setPixelSize(13);
    }
    return font;
}
