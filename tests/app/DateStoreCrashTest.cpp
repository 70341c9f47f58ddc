// A save killed at any moment leaves the old dates or the new ones, whole: a child saves in a
// loop and is killed with SIGKILL at random moments, and after each kill the file must read as
// one whole generation of the child's dates, no older than before the child started.
// WZ_CRASH_KILLS sets the number of kills (default 300).

#include "app/DateStore.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/TDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

String dateText(int day) {
    return FormatDateTime("yyyy年MM月dd日", EncodeDate(2000, 1, 1) + day);
}

// Generation G: 1 + G % 40 rows, each naming G, so that a mix of two generations shows.
TDateRows generation(int g) {
    TDateRows rows;
    for (int row = 0; row <= g % 40; ++row)
        rows.push_back({dateText(g), dateText(g + row)});
    return rows;
}

// The generation Rows are, or -1 when they are none.
int generationOf(const TDateRows& rows) {
    if (rows.empty())
        return 0;
    for (int g = 0; g < 3000000; ++g)
        if (rows.front().Start == dateText(g))
            return rows == generation(g) ? g : -1;
    return -1;
}

// Saves one generation after the other, and says so on Done after each.
[[noreturn]] void saveForever(const String& path, int done) {
    TDateStore store(path);
    for (int g = generationOf(store.Rows()) + 1;; ++g) {
        store.Save(generation(g));
        [[maybe_unused]] const ssize_t n = ::write(done, "s", 1);
    }
}

// Waits for Count saves of the child; false when none came for a long while.
bool awaitSaves(int done, int count) {
    for (char byte; count > 0; --count) {
        pollfd ready{done, POLLIN, 0};
        if (::poll(&ready, 1, 10000) != 1 || ::read(done, &byte, 1) != 1)
            return false;
    }
    return true;
}

} // namespace

TEST(DateStoreCrash, AKilledSaveLeavesTheOldOrTheNewDatesWhole) {
    const fs::path folder =
        fs::path(testing::TempDir()) / ("wz-datestore-crash-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const String path = (folder / "dates.tsv").string();
    TDateStore(path).Save(generation(0));

    const char* setting = std::getenv("WZ_CRASH_KILLS");
    const int kills = setting ? std::atoi(setting) : 300;
    std::mt19937 random(12345);
    // A kill some saves after the child started, and then anywhere within a save or two.
    std::uniform_int_distribution<int> savesBefore(0, 2);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);
    int last = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int done[2];
        ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            ::fcntl(done[1], F_SETFL, O_NONBLOCK);
            saveForever(path, done[1]);
        }
        ::close(done[1]);
        const int saves = savesBefore(random);
        const bool saved = awaitSaves(done[0], saves);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        ::close(done[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
        ASSERT_TRUE(saved) << "the child did not save";

        TDateStore store(path);
        ASSERT_EQ(store.Notice(), "") << "after kill " << kill;
        const int now = generationOf(store.Rows());
        ASSERT_GE(now, last) << "after kill " << kill << ": a mix, or older dates than before";
        if (saves > 0) {
            ASSERT_GE(now, last + saves) << "after kill " << kill << ": a finished save was lost";
        }
        last = now;
    }
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        leftovers +=
            entry.path().filename() != "dates.tsv" && entry.path().filename() != ".dates.tsv.lock";
    EXPECT_LE(leftovers, 1) << "each start removes what a killed save left";
    fs::remove_all(folder);
}
