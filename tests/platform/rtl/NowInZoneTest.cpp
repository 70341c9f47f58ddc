// Now in the time zones that TZ names: POSIX only, where the C library reads TZ at tzset.

#include "platform/rtl/Clock.h"
#include "platform/rtl/TDateTime.h"
#include "tests/TableCases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

// Now on a clock of the test's own, in a time zone of its own, for instants where a clock
// counted in fewer bits ends: 32-bit seconds in 2038, 64-bit nanoseconds in 2262.
class NowOnAClock : public ::testing::Test {
protected:
    static inline TClockTime Reading;
    static TClockTime ReadingNow() { return Reading; }

    NowOnAClock() : FSaved(SetClock(&ReadingNow)) {
        if (const char* tz = std::getenv("TZ"))
            FSavedZone = tz;
    }
    ~NowOnAClock() override {
        SetClock(FSaved);
        if (FSavedZone)
            setenv("TZ", FSavedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void InZone(const char* Zone) {
        setenv("TZ", Zone, 1);
        tzset();
    }
    // Now as "yyyy-mm-dd hh:nn:ss.zzz", or what it raised.
    static std::string NowText() {
        try {
            const TDateTime now = Now();
            std::uint16_t y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
            DecodeDate(now, y, m, d);
            DecodeTime(now, h, n, s, z);
            char text[64];
            std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u", y, m, d, h, n, s,
                          z);
            return text;
        } catch (const std::exception& e) {
            return std::string("raised: ") + e.what();
        }
    }

private:
    TClock FSaved;
    std::optional<std::string> FSavedZone;
};

TEST_F(NowOnAClock, ReadsEveryInstantOfTheYearsOneTo9999AndHoldsTheLastOnePast) {
    struct TCase {
        const char* Zone;
        std::int64_t Seconds;
        std::int32_t Nanoseconds;
        const char* Expected;
    };
    constexpr std::int64_t day = 86400;
    constexpr std::int64_t lastSecondUtc = 253402300799; // 9999-12-31 23:59:59 UTC
    const TCase cases[] = {
        {"UTC0", 0, 0, "1970-01-01 00:00:00.000"},
        {"UTC0", -1, 500000000, "1969-12-31 23:59:59.500"},
        {"UTC0", 2147483647, 999999999, "2038-01-19 03:14:07.999"}, // 32-bit seconds end
        {"UTC0", 2147483648, 0, "2038-01-19 03:14:08.000"},
        {"UTC0", 9223372036, 854775807, "2262-04-11 23:47:16.854"}, // 64-bit nanoseconds end
        {"UTC0", 9223372037, 0, "2262-04-11 23:47:17.000"},
        {"UTC0", 9223372036 + day, 0, "2262-04-12 23:47:16.000"},
        {"UTC0", lastSecondUtc, 0, "9999-12-31 23:59:59.000"},
        {"UTC0", lastSecondUtc, 999999999, "9999-12-31 23:59:59.999"},
        {"JST-9", lastSecondUtc - 9 * 3600, 999000000, "9999-12-31 23:59:59.999"},
        {"JST-9", 9223372036, 854775807, "2262-04-12 08:47:16.854"},
        {"JST-9", -9 * 3600, 0, "1970-01-01 00:00:00.000"},
        {"EST5", 0, 0, "1969-12-31 19:00:00.000"},
        // Past the last moment the dates express the clock holds it: midnight after 9999-12-31
        // in the zone, and much later.
        {"UTC0", lastSecondUtc + 1, 0, "9999-12-31 23:59:59.999"},
        {"JST-9", lastSecondUtc - 9 * 3600 + 1, 0, "9999-12-31 23:59:59.999"},
        {"UTC0", std::numeric_limits<std::int64_t>::max(), 0, "9999-12-31 23:59:59.999"},
        // Before the first one it holds that: the dates start at 0001-01-01 00:00.
        {"UTC0", -62135596800, 0, "0001-01-01 00:00:00.000"},
        {"UTC0", -62135596801, 0, "0001-01-01 00:00:00.000"},
        {"UTC0", std::numeric_limits<std::int64_t>::min(), 0, "0001-01-01 00:00:00.000"},
    };
    ForEachCase(cases, [](const TCase& c) {
        InZone(c.Zone);
        Reading = {c.Seconds, c.Nanoseconds};
        EXPECT_EQ(NowText(), c.Expected);
    });
}

} // namespace
