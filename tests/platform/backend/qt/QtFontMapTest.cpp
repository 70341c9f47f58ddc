#include "platform/backend/qt/QtFontMap.h"

#include "QtTestApp.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

bool writesJapanese(const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
}

} // namespace

TEST(QtFontMap, WindowsNamesMapToTheirInstalledCounterparts) {
    QtTestApp();
    struct Case {
        const char* Name;
        const char* Family;
    };
    for (const Case& c : {Case{"ＭＳ ゴシック", "IPAGothic"}, Case{"ＭＳ Ｐゴシック", "IPAPGothic"},
                          Case{"Tahoma", "DejaVu Sans"}, Case{"tahoma", "DejaVu Sans"},
                          Case{"MS Gothic", "IPAGothic"}}) {
        SCOPED_TRACE(c.Name);
        const QStringList families = QtFontFamiliesFor(c.Name);
        ASSERT_FALSE(families.isEmpty());
        EXPECT_EQ(families.front(), QString::fromUtf8(c.Family));
        // What Qt actually picks for the font is the mapped family, not a substitute.
        EXPECT_EQ(QFontInfo(QtFontFor(c.Name, -13, false, false, false, false)).family(),
                  QString::fromUtf8(c.Family));
    }
}

TEST(QtFontMap, EveryFontCanWriteJapanese) {
    QtTestApp();
    for (const char* name : {"Tahoma", "ＭＳ ゴシック", "No Such Font", ""}) {
        SCOPED_TRACE(name);
        const QStringList families = QtFontFamiliesFor(name);
        ASSERT_FALSE(families.isEmpty());
        EXPECT_TRUE(writesJapanese(families.back())) << families.back().toStdString();
        // "年" is drawn from a real glyph (through the fallback when the first family has none).
        const QFont font = QtFontFor(name, -13, false, false, false, false);
        const QFontMetrics metrics(font);
        EXPECT_GT(metrics.horizontalAdvance(QString::fromUtf8("年")), 0);
    }
    EXPECT_EQ(QtFontFamiliesFor("No Such Font").front(), QStringLiteral("DejaVu Sans"));
}

TEST(QtFontMap, HeightIsCharacterOrCellHeight) {
    QtTestApp();
    // Negative: the character height in pixels, as the forms' -11 and -13 mean it.
    EXPECT_EQ(QtFontFor("Tahoma", -11, false, false, false, false).pixelSize(), 11);
    EXPECT_EQ(QtFontFor("ＭＳ ゴシック", -13, false, false, false, false).pixelSize(), 13);
    // Positive: the whole cell, leading included, fits in that many pixels.
    for (int height : {12, 16, 24}) {
        const QFontMetrics metrics(QtFontFor("Tahoma", height, false, false, false, false));
        EXPECT_LE(metrics.ascent() + metrics.descent(), height) << height;
        EXPECT_GE(metrics.ascent() + metrics.descent(), height - 2) << height;
    }
    const QFont styled = QtFontFor("Tahoma", -11, true, true, true, true);
    EXPECT_TRUE(styled.bold() && styled.italic() && styled.underline() && styled.strikeOut());
}
