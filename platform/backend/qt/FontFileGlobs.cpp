#include "platform/backend/qt/FontFileGlobs.h"

#include <algorithm>
#include <cstddef>

namespace {

std::string sharedBeginning(const std::string& A, const std::string& B) {
    const auto ends = std::mismatch(A.begin(), A.end(), B.begin(), B.end());
    return std::string(A.begin(), ends.first);
}

bool startsWith(const std::string& Text, const std::string& Beginning) {
    return Text.compare(0, Beginning.size(), Beginning) == 0;
}

// Globs for the taken files First..Last, which lie side by side in Files. The paths that start
// with a given text lie side by side in sorted order too, so the run's shared beginning takes no
// other file when neither neighbour of the run starts with it.
void addGlobs(const std::vector<TFontFile>& Files, std::size_t First, std::size_t Last,
              std::vector<std::string>& Globs) {
    if (First == Last) {
        Globs.push_back(Files[First].Path);
        return;
    }
    const std::string beginning = sharedBeginning(Files[First].Path, Files[Last].Path);
    const bool wildcards = beginning.find_first_of("*?") != std::string::npos;
    const bool before = First > 0 && startsWith(Files[First - 1].Path, beginning);
    const bool after = Last + 1 < Files.size() && startsWith(Files[Last + 1].Path, beginning);
    if (!wildcards && !before && !after) {
        Globs.push_back(beginning + "*");
        return;
    }
    // Apart where neighbours share the least: each part then shares a longer beginning.
    std::size_t split = First;
    std::size_t least = std::string::npos;
    for (std::size_t i = First; i < Last; ++i) {
        const std::size_t shared = sharedBeginning(Files[i].Path, Files[i + 1].Path).size();
        if (shared < least) {
            least = shared;
            split = i;
        }
    }
    addGlobs(Files, First, split, Globs);
    addGlobs(Files, split + 1, Last, Globs);
}

} // namespace

std::vector<std::string> GlobsTaking(const std::vector<TFontFile>& Files) {
    std::vector<std::string> globs;
    for (std::size_t first = 0; first < Files.size();) {
        if (!Files[first].Taken) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last + 1 < Files.size() && Files[last + 1].Taken)
            ++last;
        addGlobs(Files, first, last, globs);
        first = last + 1;
    }
    return globs;
}
