// What the program's text looks like through Qt, for font-universe.sh to compare with and without
// the program's narrowed font list:
//   font-universe-probe whole | narrowed
// For every font the program's forms use (and the layer's default font), one block: the families
// the font map gives Qt, then the families that draw each character of the Japanese character
// set JIS X 0213 and of ASCII, and a word of each of the other scripts a user may paste, in runs
// of cells alike ("none" where a character has no glyph), and a digest of the pixels of some of
// them, which the rendering settings (hinting, antialiasing) show in. On standard error: how
// many families Qt knows.

#include "app/TForm1.h"
#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/backend/qt/QtFontMap.h"
#include "platform/backend/qt/QtFontUniverse.h"
#include "platform/ui/controls/TControl.h"
#include "platform/ui/forms/TApplication.h"
#include "tests/platform/backend/headless/ResetApplication.h"

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Each cell of JIS X 0213's two planes that names a character, the halfwidth katakana and
// printable ASCII, as text (some cells are a letter and a combining mark).
std::vector<QString> repertoire() {
    std::vector<QString> cells;
    for (char c = ' '; c <= '~'; ++c)
        cells.push_back(QString(QLatin1Char(c)));
    iconv_t decoder = iconv_open("UTF-8", "EUC-JISX0213");
    const auto decode = [&](std::string bytes) {
        char out[16];
        char* in = bytes.data();
        char* at = out;
        std::size_t inLeft = bytes.size(), outLeft = sizeof out;
        iconv(decoder, nullptr, nullptr, nullptr, nullptr);
        if (iconv(decoder, &in, &inLeft, &at, &outLeft) != static_cast<std::size_t>(-1) &&
            inLeft == 0)
            cells.push_back(QString::fromUtf8(out, at - out));
    };
    for (int kana = 0xA1; kana <= 0xDF; ++kana)
        decode({'\x8E', static_cast<char>(kana)});
    for (const std::string& plane : {std::string(), std::string("\x8F")}) {
        for (int row = 0xA1; row <= 0xFE; ++row) {
            for (int cell = 0xA1; cell <= 0xFE; ++cell)
                decode(plane + static_cast<char>(row) + static_cast<char>(cell));
        }
    }
    iconv_close(decoder);
    // Words of other scripts, as a paste may bring them.
    for (const char* word :
         {"ไทย",      "हिन्दी",   "العربية", "한국어", "😀",      "👍🏽",  "עברית",
          "Ελληνικά", "Русский", "বাংলা",   "தமிழ்",   "ગુજરાતી", "ਪੰਜਾਬੀ",     "ಕನ್ನಡ",
          "മലയാളം",   "తెలుగు",   "සිංහල",    "ລາວ",    "ខ្មែរ",   "မြန်မာ",     "ქართული",
          "Հայերեն",  "አማርኛ",    "ᏣᎳᎩ",     "ꦗꦮ",     "中文",   "Tiếng Việt"})
        cells.push_back(QString::fromUtf8(word));
    return cells;
}

using TFontKey = std::tuple<String, int, bool, bool>;

void collectFonts(const TComponent* Component, std::set<TFontKey>& Fonts) {
    if (const auto* control = dynamic_cast<const TControl*>(Component)) {
        const TBackendFont font = control->Font()->BackendFont();
        Fonts.emplace(font.Name, font.Height, font.Bold, font.Italic);
    }
    for (int i = 0; i < Component->ComponentCount(); ++i)
        collectFonts(Component->Components(i), Fonts);
}

// The fonts of the program's forms, as Application.CreateForm makes them, and the default one
// (hints, menus).
std::set<TFontKey> programFonts() {
    THeadlessBackend& backend = THeadlessBackend::Install();
    Application->Initialize();
    Application->CreateForm(Form1);
    std::set<TFontKey> fonts;
    collectFonts(Application, fonts);
    const TBackendFont standard = TFont().BackendFont();
    fonts.emplace(standard.Name, standard.Height, standard.Bold, standard.Italic);
    ResetApplication(backend);
    return fonts;
}

// The families that draw each of Cells, "+" between them; "none" where a glyph is missing. One
// layout holds them all, a line each.
QStringList familiesOf(const std::vector<QString>& Cells, const QFont& Font) {
    QString text;
    for (const QString& cell : Cells)
        text += cell + QChar(QChar::LineSeparator);
    QTextLayout layout(text, Font);
    layout.beginLayout();
    for (std::size_t i = 0; i < Cells.size(); ++i)
        layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    QStringList result;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QStringList families;
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns()) {
            // A run of a script that no font has is drawn in boxes, by no font file (no cmap).
            const QRawFont font = run.rawFont();
            const bool missing = !font.isValid() || font.fontTable("cmap").isEmpty() ||
                                 run.glyphIndexes().contains(0);
            families.append(missing ? QStringLiteral("none") : font.familyName());
        }
        result.append(families.join(QLatin1Char('+')));
    }
    return result;
}

// A digest of the pixels of every eighth of Cells, drawn in lines of 64.
QByteArray pixelDigest(const std::vector<QString>& Cells, const QFont& Font) {
    constexpr std::size_t every = 8, perLine = 64;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    QImage line(static_cast<int>(perLine) * 2 * Font.pixelSize(), 2 * Font.pixelSize(),
                QImage::Format_RGB32);
    QString text;
    const auto draw = [&] {
        line.fill(Qt::white);
        QPainter painter(&line);
        painter.setFont(Font);
        painter.drawText(QPoint(0, Font.pixelSize() * 3 / 2), text);
        painter.end();
        digest.addData(QByteArrayView(line.constBits(), line.sizeInBytes()));
        text.clear();
    };
    for (std::size_t i = 0; i < Cells.size(); i += every) {
        text += Cells[i];
        if (text.size() >= static_cast<qsizetype>(perLine))
            draw();
    }
    draw();
    return digest.result().toHex();
}

void printFont(const TFontKey& Key, const std::vector<QString>& Cells) {
    const auto& [name, height, bold, italic] = Key;
    const QFont font = QtFontFor(name, height, bold, italic, false, false);
    std::printf("font %s %d%s%s: %s\n", name.c_str(), height, bold ? " bold" : "",
                italic ? " italic" : "", qPrintable(QtFontFamiliesFor(name).join(", ")));
    QString runFamilies;
    QString runFirst, runLast;
    const auto endRun = [&] {
        if (!runFirst.isEmpty())
            std::printf("  %s .. %s: %s\n", qPrintable(runFirst), qPrintable(runLast),
                        qPrintable(runFamilies));
    };
    const QStringList families = familiesOf(Cells, font);
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (families[i] != runFamilies || runFirst.isEmpty()) {
            endRun();
            runFamilies = families[i];
            runFirst = Cells[i];
        }
        runLast = Cells[i];
    }
    endRun();
    std::printf("  pixels %s\n", pixelDigest(Cells, font).constData());
}

} // namespace

int main(int argc, char** argv) {
    const bool narrowed = argc == 2 && std::strcmp(argv[1], "narrowed") == 0;
    if (argc != 2 || (!narrowed && std::strcmp(argv[1], "whole") != 0)) {
        std::fputs("usage: font-universe-probe whole | narrowed\n", stderr);
        return 2;
    }
    const std::set<TFontKey> fonts = programFonts();
    if (narrowed)
        InstallQtFontUniverse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // How many families Qt knows, for the script to see that the list was narrowed.
    std::fprintf(stderr, "families %lld\n",
                 static_cast<long long>(QFontDatabase::families().size()));
    const std::vector<QString> cells = repertoire();
    for (const TFontKey& font : fonts)
        printFont(font, cells);
    return 0;
}
