#include "platform/backend/qt/FontSelectionStore.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The user's cache folder, in a folder of the test's own.
class FontSelectionStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FCache.isValid());
        qputenv("XDG_CACHE_HOME", FCache.path().toUtf8());
    }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }

    QString StoreFile() const {
        return FCache.path() + QStringLiteral("/wz-platform/font-selection");
    }

private:
    QTemporaryDir FCache;
};

} // namespace

TEST_F(FontSelectionStore, ReadsBackWhatWasKeptUnderTheSameFingerprintOnly) {
    EXPECT_FALSE(ReadFontSelection(1).has_value());
    const std::set<std::string> files{"/f/a b.ttf", "/f/é.otf", "/g/c.ttc"};
    WriteFontSelection(0x1234abcd, files);
    EXPECT_EQ(ReadFontSelection(0x1234abcd), files);
    EXPECT_FALSE(ReadFontSelection(0x1234abce).has_value());
    // "Not worth narrowing" is kept too, as no file at all.
    WriteFontSelection(7, {});
    EXPECT_EQ(ReadFontSelection(7), std::set<std::string>());
    EXPECT_FALSE(ReadFontSelection(0x1234abcd).has_value());
}

TEST_F(FontSelectionStore, AFileCutShortOrUnwritablePathsAreNotTaken) {
    WriteFontSelection(5, {"/f/a.ttf", "/f/b.ttf"});
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    ASSERT_TRUE(file.resize(whole.indexOf("/f/b.ttf")));
    file.close();
    EXPECT_FALSE(ReadFontSelection(5).has_value());
    // A path a line cannot hold leaves nothing kept rather than a wrong list.
    WriteFontSelection(6, {"/f/a\nb.ttf"});
    EXPECT_FALSE(ReadFontSelection(6).has_value());
}
