#pragma once
// Globs, as fontconfig's <acceptfont> and <rejectfont> read them, that take some of the font
// files it knows and none of the others: few of them, since fontconfig tries each on every file
// it lists.

#include <string>
#include <vector>

struct TFontFile {
    std::string Path;
    bool Taken = false;
};

// Globs that match the path of every taken file of Files and of no other file of Files: a
// shared beginning and "*" for a run of taken files that no other file starts the same way,
// else the whole path. Files is sorted by path, each path once.
std::vector<std::string> GlobsTaking(const std::vector<TFontFile>& Files);
