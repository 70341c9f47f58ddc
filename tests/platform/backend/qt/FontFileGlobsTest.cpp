/*
 * Checks that the globs made from a list of font files match exactly the files marked as taken,
 * using a small matcher of its own in place of Fontconfig. Each case goes through GlobsTaking, and
 * each file is then tried against the globs that came back. A limit on their number keeps a plain
 * list of the taken paths from passing where a wildcard would do.
 */
#include "platform/backend/qt/FontFileGlobs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fontconfig's glob: "*" for any run of characters, every other character itself.
bool globMatches(const char* Glob, const char* Path) {
    // A used-up glob matches only a used-up path, so a match covers the whole path and not just
    // its beginning.
    if (*Glob == '\0')
        return *Path == '\0';
    // The star either stands for nothing more, or takes one character and stays in force.
    if (*Glob == '*')
        return globMatches(Glob + 1, Path) || (*Path != '\0' && globMatches(Glob, Path + 1));
    return *Glob == *Path && globMatches(Glob + 1, Path + 1);
}

// The files, taken ones marked with a leading "+", in order.
std::vector<TFontFile> files(std::initializer_list<std::string> Paths) {
    // A path must not be empty, as its first character is looked at.
    std::vector<TFontFile> result;
    for (const std::string& path : Paths)
        result.push_back(path[0] == '+' ? TFontFile{path.substr(1), true} : TFontFile{path, false});
    return result;
}

} // namespace

TEST(FontFileGlobs, TakeTheTakenFilesAndNoOther) {
    struct Case {
        const char* What;
        std::vector<TFontFile> Files;
        std::size_t MostGlobs;
    };
    const std::vector<Case> cases{
        {"nothing taken", files({"/f/a.ttf", "/f/b.ttf"}), 0},
        {"everything taken", files({"+/f/a.ttf", "+/f/b.ttf", "+/g/c.ttf"}), 1},
        {"a directory of its own", files({"/f/a.ttf", "+/g/a.ttf", "+/g/b.ttf", "/h/a.ttf"}), 1},
        {"a run inside a directory",
         files({"/n/Serif.ttf", "+/n/Sans-Bold.ttf", "+/n/Sans-Regular.ttf", "/n/SansArabic.ttf"}),
         1},
        {"a neighbour shares the run's beginning",
         files({"+/n/Sans-Bold.ttf", "+/n/Sans-Italic.ttf", "/n/Sans-Thin.ttf"}), 2},
        {"runs apart", files({"+/a/x.ttf", "/b/x.ttf", "+/c/x.ttf", "/d/x.ttf", "+/e/x.ttf"}), 3},
        {"one file the beginning of another", files({"+/f/a.ttf", "/f/a.ttf.bak"}), 1},
        {"a wildcard in a name", files({"+/f/a*1.ttf", "+/f/a*2.ttf", "/f/ab.ttf"}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<std::string> globs = GlobsTaking(c.Files);
        EXPECT_LE(globs.size(), c.MostGlobs);
        for (const TFontFile& file : c.Files) {
            bool matched = false;
            for (const std::string& glob : globs)
                matched = matched || globMatches(glob.c_str(), file.Path.c_str());
            EXPECT_EQ(matched, file.Taken) << file.Path;
        }
    }
}
