#include "tests/fuzz/ReaderFuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Replays every input of the reader's fuzz corpus without libFuzzer: each must either read or
// raise EReadError, and leave nothing half-read behind.
TEST(ReaderCorpus, EveryInputReadsOrFailsCleanly) {
    const std::filesystem::path dir = WZ_READER_CORPUS_DIR;
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.'))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::string problem;
        try {
            problem =
                RunReaderOnce(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        } catch (const std::exception& e) {
            problem = std::string("escaped: ") + e.what();
        }
        EXPECT_EQ(problem, "") << entry.path();
        ++count;
    }
    EXPECT_GT(count, 0);
}
